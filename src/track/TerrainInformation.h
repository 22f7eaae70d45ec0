#pragma once
// One track segment: its code, its length along the track, the codes that may replace it, and
// the content it carries (gathered once when the pool builds it). Each time the track lays the
// segment out, Restart puts every barrier, coin and pickup back where the content placed it and
// starts it again: at once, or a few objects a frame so a segment full of coins costs no frame
// more than any other.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TerrainInformation : public Component<TerrainInformation> {
public:
    static constexpr const char* className = "TerrainInformation";

    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;  // extent along z; the segment's position is its middle
    std::vector<std::string> listTerrainRan;  // codes that may stand here instead
    int percentRan = 0;                       // chance in percent that one is tried
    bool supportMenu = true;                  // the menu may stand the runner on it
    Ref<GameObject> objectTwoSide;            // decoration left out at the lowest effects level
    Ref<GameObject> containDisplays;          // children: content shown by default
    Ref<GameObject> containInsteads;          // children: replacement content, hidden by default
    Ref<GameObject> coinDisplays;             // children: coin groups shown by default
    Ref<GameObject> coinInsteads;             // children: replacement coin groups
    std::vector<Ref<GameObject>> listObjectChilds;  // each a barrier or pickup, or a group of them
    std::vector<Ref<GameObject>> listDisplays;
    std::vector<Ref<GameObject>> listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays;
    std::vector<glm::vec3> listOriginPointInsteads;
    int runReset = 0;         // next object of a spread-out reset
    int typeReset = 0;        // its phase: 0 replacements, 1 displays
    bool startReset = false;  // a spread-out reset is under way
    int handelPerTime = 10;   // objects a frame during a spread-out reset

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<TerrainInformation>& table);

    // Gathers the segment's content lists and their home positions; run once, at pool build.
    void GetStart();
    // Lays the content out again: over the next frames with handleSafe, else at once.
    void Restart(bool handleSafe);

protected:
    void Update() override;

private:
    void ResetInstead(int index);
    void ResetDisplay(int index);
    // One step of a spread-out reset; false when it finished the reset.
    bool ResetStep();
};
