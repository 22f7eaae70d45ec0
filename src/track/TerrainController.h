#pragma once
// The endless track. The runner stays near the origin facing +z; the track is a row of pooled
// segments laid end to end along z that this component slides toward the runner every frame, at
// a speed that rises in steps. Each next segment comes from the current scene's code list, now
// and then as one of its alternatives; passed segments go back to the pool, one a frame. It also
// switches scenes (a new one after a balloon ride, the bonus road played in reverse and back),
// turns the distance covered into score, plays the short recoil at a run's end, and records
// where the track stood so the menu lays out the same stretch next time. One, on the main camera.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class CreatePoolTerrains;
class TerrainInformation;

class TerrainController : public Component<TerrainController> {
public:
    static constexpr const char* className = "TerrainController";

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;  // scenes of normal running (two or more)
    std::vector<int> listIndexScenesBonus;   // scenes of the bonus road
    int maxShowTerrainFront = 4;             // segments laid out running forward
    int maxShowTerrainBack = 4;              // segments laid out when the bonus road starts
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    int runFront = 1;                              // +1 forward, -1 the reversed bonus road
    std::vector<Ref<GameObject>> listShowTerrain;  // laid out, oldest first
    int runCodeTerrain = 0;                        // code-list position of the next segment
    float pointCodeTerrain = 0.0f;                 // z of the first segment of an empty track
    std::string listCodeTerrain;                   // recorded codes still to replay, "P;Q;R"
    float numEditSpeed = 0.75f;                    // track units a second per unit of speed
    float pointBySpeed = 1.0f;                     // score per track unit
    float timeChangeSpeed = 3.0f;                  // seconds between speed steps
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15.0f;         // how far behind the runner a segment is recycled
    Ref<GameObject> effectAvatar;         // template of the rival-passed effect
    Ref<GameObject> containEffectAvatar;  // its parent
    Ref<CreatePoolTerrains> poolTerrains;
    float oldSpeedGame = 1.0f;   // speed kept while the bonus road runs in reverse
    int oldIndexScenesNow = -1;  // scene to come back to after the bonus road
    float pointFirst = 0.0f;     // z of the first segment when the recoil began
    float distanEffect = 3.0f;   // length of the recoil
    float speedEffect = 0.25f;   // recoil step a frame
    float oldTimeEffect = 0.0f;
    float oldTimeLoad = 0.0f;

    // Score texts are padded with zeros to this many digits.
    static constexpr int scoreDigits = 7;
    // Turning around the reversed bonus road.
    static constexpr float speedBackStep = 0.75f;
    static constexpr float speedBackMax = 10.0f;
    static constexpr float speedBackRepeat = 0.25f;
    // The rival-passed effect and avatar downloads, at most one each this often.
    static constexpr float rivalEffectSpacing = 0.2f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<TerrainController>& table);

    // Lays the track out for the menu and the next run where the last run left it.
    void ResetTerrain();
    // Clears the track and lays out a scene; < 0: a random normal scene other than this one,
    // or, leaving the bonus road, the scene before it.
    void SetNewScene(int indexScene);
    // Clears the track and lays out a random bonus scene backwards.
    void SetBonusScene();
    // Adds one segment at the open end; handleSafe spreads its content reset over frames.
    void AddNewTerrain(bool handleSafe);
    // Appends the codes of the laid-out segments, oldest first, to listCodeTerrain.
    void GetListCodeTerrainNow();
    // Where the track stands: (scene, code position of the oldest segment, its z, the runner's
    // ground height). A negative position means there is nothing worth recording.
    glm::vec4 GetPointRunTerrain();
    // Records GetPointRunTerrain and the code list in the saved track progress, unless the
    // position is negative, in which case the previous record stays.
    void SaveRunPosition();
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    // The short rival-passed effect: the rival's picture and name rising over the run.
    void CreateEffectAvatar(SpriteRef newSprite, const std::string& newName);

    // The score as the run shows it: nearest integer (halves to even), at least 7 digits.
    // Writes into `out` (at least 24 chars) and returns the length.
    static int FormatScore(float score, char* out);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    const std::vector<Ref<GameObject>>* ScenePool(int scene) const;
    static TerrainInformation* Information(const GameObject* segment);
    // The instance to lay out at code position i: a free alternative, else the default.
    GameObject* ChooseInstance(int i);
    int ChooseAlternative(const TerrainInformation& information);
    GameObject* FreeInstanceOf(const std::string& code, int i) const;
    void Place(GameObject& segment, bool handleSafe);
    void TurnAround(bool handleSafe);
    void ClearTrack();
    int DrawNormalScene(int other) const;
    void Recoil();
    void Recycle();
    void CountScore(float move);
    void UpdateRivalPanel();
    // Checks the recorded track against the content; false (with one log line) when it no
    // longer fits, and the fresh start that replaces it is then set.
    bool AcceptSnapshot();
    // Takes the published pool, once there is one, and checks the scene lists against it:
    // scene numbers the pool does not have are dropped, one log line each.
    void FindPool();

    char scoreText[32] = {};  // what the score label shows, so it is only set on a change
    bool warnedEmptyScene = false;
    bool warnedNoPool = false;
    bool poolChecked = false;
};
