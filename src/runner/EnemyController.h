#pragma once
// The chaser: the guard and his dog who run behind the runner. It retraces the runner's path a
// few physics steps late (a delay line of the runner's positions and states), mirrors its
// running, jumping and falling, and stands at one of two depths behind it by the shared
// distance Modules.distanceEnemy: 1 near (shown, its siren heard as it closes in), 2 far
// (hidden once it has fallen back), 0 caught (it seizes the runner). One object per run, copied
// by the main screen; its direct children are its body, shown and hidden together, while the
// object itself stays active and keeps following. Main thread only.
#include <glm/vec3.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "runner/RingList.h"
#include "runner/StatusHero.h"

class ClipPlayer;
class HeroController;
class World;

class EnemyController : public Component<EnemyController> {
public:
    static constexpr const char* className = "EnemyController";
    using ClipRef = AssetRef<AnimationClip>;

    Ref<ClipPlayer> aniEnemy;                   // plays the clips below
    ClipRef aniRun, aniJump, aniFall;           // mirroring the runner
    ClipRef aniStan;                            // standing stunned after the runner crashed
    ClipRef aniAttack;                          // seizing the runner after a catch
    ClipRef aniIdleStart;                       // waiting before the run starts
    float numEditSpeed = 0.75f;                 // base animation speed
    StatusHero mesRunAniNow = StatusHero::run;  // the runner state mirrored now
    StatusHero mesRunAniOld = StatusHero::run;  // the mirrored state whose clip started last
    glm::vec3 detalPoint{0.0f};     // runner position minus chaser position, taken at restart
    int timeDelayFollow = 10;       // length of the follow delay line, in physics steps
    bool playAudio = true;          // play the near and far sounds
    RingList<glm::vec3> stepHero;   // runner positions of the last physics steps, oldest first
    RingList<StatusHero> aniHero;   // runner states of the same steps
    int speedMoveNearFar = 15;      // speed of a near/far move per unit of Modules.speedGame
    float pointZNear = 0.0f;        // z of the near place
    float pointZFar = 0.0f;         // z of the far place, farther behind than pointZNear
    float pointX = 0.0f;            // x taken at restart
    int oldDistanceEnemy = 1;       // the distance state last acted on
    bool mesMoveNearFar = false;    // a near/far move is under way
    bool overGame = false;          // the end-of-run clip has been started
    Ref<HeroController> myHero;     // the runner followed
    glm::vec3 pointNewEnemy{0.0f};  // x and y the chaser is drawn toward
    float speedMove = 1.0f;         // speed (units a second) of the current near/far move
    float pointFinalMove = 1.0f;    // z target of the current near/far move
    int sightCheckMove = 1;         // its direction: +1 toward near, -1 toward far

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<EnemyController>& table);

    // The chaser held by the main screen (PageMainGame.createEnemyLeft), or nullptr.
    static EnemyController* OfMainScreen(World& world);

    // Ready for play: the delay line emptied, placed at the depth of the distance state, the
    // offset to the runner taken; unless `firstStart`, running.
    void ReStart(bool firstStart);
    // At once at the depth of the distance state (near below 2, else far), at the runner's
    // height, at pointX when `newPointX` else where it is across; shown near, hidden far.
    void SetNearFarPoint(bool newPointX);
    // The body's parts (every direct child) shown, except on the bonus road; or hidden.
    void ShowMesh();
    void HideMesh();
    // Whether the body shows (every direct child active).
    bool IsShown() const;
    // Plays a clip at numEditSpeed x speedMore + speedAdd, capped at maxSpeed unless it is -1,
    // from its start, looping or once; mesRunAniNow = typeAni. Nothing without player or clip.
    void CallAniNew(const ClipRef& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    // Plays a clip at `speedAni` for the menu and the start scene; its length in seconds at
    // that speed (0 without player or clip).
    float CallAniMenu(const ClipRef& aniClip, float speedAni);
    // The distance state changed to near or far: the sound, the target depth, the move begins.
    void MoveNearFarFollow();
    // One frame of the near/far move; on arrival at far the body hides.
    void RunMoveNearFarFollow();
    // The clip of the mirrored state: falling and jumping once, running looped.
    void PlayAnimation();
    // Back to the mirrored running or jumping once a clip has ended (not while over).
    void ReturnRunBasic();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool Resting() const;  // time stands still, or the game is in the menu, start or pause
    void AddClipsToPlayer();
    void ReserveDelayLine();
    void PlayEndOfRun();
    void PlayRunning();
    void PlayOnce(const ClipRef& clip, StatusHero type);
};
