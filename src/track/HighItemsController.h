#pragma once
// Content high above the lanes while the runner flies (trampoline, jetpack, hoverbike): lines of
// coins 27 up, lane by lane with one coin halfway at each change, now and then items beside
// them, all from fixed pools and carried by the newest segment. Also the small pools of pickup
// effects. One, on the persistent object Modules::poolOthers.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TerrainController;

class HighItemsController : public Component<HighItemsController> {
public:
    static constexpr const char* className = "HighItemsController";

    float heighItems = 27.0f;             // y of high coins and items
    float farMaxItems = 50.0f;            // z where they are placed
    glm::vec2 rangeChange{15.0f, 30.0f};  // coins in one lane run: from x, below y
    int percentItems = 5;                 // chance in percent of items beside a lane run
    std::vector<Ref<GameObject>> listCoins;
    std::vector<Ref<GameObject>> listItems;
    std::vector<Ref<GameObject>> listParCoins;     // sparkles on pickups (ParticleSystem)
    std::vector<Ref<GameObject>> listParEatCoins;  // coin pickup effects (PickupEffect)
    std::vector<Ref<GameObject>> listParEatItems;  // item pickup effects (PickupEffect)
    bool lockAllItem = true;                       // cleared and idle
    int oldIndexCoins = 0;                         // the coin placed last
    int runCoinLane = 0;                           // coins placed in this lane run
    int totalCoinLane = 15;                        // length of this lane run
    int indexLane = 0;                             // lane of this run: -1, 0, 1
    int oldLane = 0;                               // lane of the run before
    float distance = 5.0f;                         // spacing of high coins along z

    static constexpr float laneWidth = 5.0f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<HighItemsController>& table);

    // The one on Modules::poolOthers, or nullptr (a scene without the pool shows no effects).
    static HighItemsController* Shared();

    // Switches off every high coin, then every high item.
    void ResetAllItems();
    // Pickup effects from their pools; nothing shows when every one is busy.
    void PlayEffectEatCoins(glm::vec3 pointShow);
    void PlayEffectEatItems(glm::vec3 pointShow);
    void PlayEffectCoin(GameObject* parent);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // Lights an entry at (x, heighItems, farMaxItems) on the newest segment and starts it.
    void Place(GameObject& object, float x);
    void NewLaneRun();
    void PlaceNextCoin();
    void MaybePlaceItems();
    void ChangeLane();
    GameObject* NewestSegment();
    static void PlayEat(const std::vector<Ref<GameObject>>& pool, glm::vec3 at, bool typeCoin);

    Ref<TerrainController> terrain;  // found on the main camera, once
    std::vector<int> candidates;     // sized once, so a flight never allocates
};
