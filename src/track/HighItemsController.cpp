/*
 * Lays lines of coins, and now and then items, high ahead of a flying runner, and plays pickup
 * effects from pools. While a flight flag is set during play, FixedUpdate watches the coin placed
 * last and, once it has come one spacing closer, has PlaceNextCoin reuse a switched-off coin.
 * runCoinLane counts towards totalCoinLane, at which ChangeLane picks the next lane; part of the
 * way there MaybePlaceItems may fill other lanes. Coins and items both go through Place, which
 * hangs them on the newest segment.
 */
#include "track/HighItemsController.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "state/Modules.h"
#include "track/ItemInformation.h"
#include "track/PickupEffect.h"
#include "track/TerrainController.h"

void HighItemsController::Reflect(FieldVisitor& v) {
    v.Field("heighItems", heighItems);
    v.Field("farMaxItems", farMaxItems);
    v.Field("rangeChange", rangeChange);
    v.Field("percentItems", percentItems, FieldRange{0, 100});
    v.Field("listCoins", listCoins);
    v.Field("listItems", listItems);
    v.Field("listParCoins", listParCoins);
    v.Field("listParEatCoins", listParEatCoins);
    v.Field("listParEatItems", listParEatItems);
    v.Field("lockAllItem", lockAllItem);
    v.Field("oldIndexCoins", oldIndexCoins, FieldRange{0, 1000000});
    v.Field("runCoinLane", runCoinLane);
    v.Field("totalCoinLane", totalCoinLane);
    v.Field("indexLane", indexLane, FieldRange{-1, 1});
    v.Field("oldLane", oldLane, FieldRange{-1, 1});
    v.Field("distance", distance);
}

void HighItemsController::DeclareMethods(MethodTable<HighItemsController>& table) {
    table.Add("ResetAllItems", &HighItemsController::ResetAllItems);
}

void HighItemsController::Awake() {
    if (!GetGameObject().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
    candidates.reserve(listItems.size());
}

HighItemsController* HighItemsController::Shared() {
    GameObject* pool = Modules::poolOthers.Get();
    return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::ResetAllItems() {
    for (const Ref<GameObject>& coin : listCoins) {
        if (coin) coin->SetActive(false);
    }
    for (const Ref<GameObject>& item : listItems) {
        if (item) item->SetActive(false);
    }
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!Modules::useJumper && !Modules::useRocket && !Modules::useCable) {
        // Clears once when no flight flag is set any more; lockAllItem then spares later steps the
        // walk through both pools.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    // Reflect allows values up to 1000000, so the index is brought back inside the pool before
    // use.
    if (oldIndexCoins >= static_cast<int>(listCoins.size())) oldIndexCoins = 0;
    GameObject* last = listCoins[oldIndexCoins].Get();
    if (!last) return;
    if (!last->ActiveInHierarchy()) {
        // The first step of a flight, or the last coin was taken: a fresh line.
        Place(*last, static_cast<float>(indexLane) * laneWidth);
        NewLaneRun();
        return;
    }
    // The spacing comes from the coin's own travel: with farMaxItems 50 and distance 5, the next
    // coin is due once the last is at z 45 or nearer.
    if (last->GetTransform().Position().z > farMaxItems - distance) return;
    PlaceNextCoin();
}

void HighItemsController::PlaceNextCoin() {
    int free = -1;
    // The first switched-off coin is taken, so pool order says nothing about order on the track;
    // oldIndexCoins has to record which coin is newest.
    for (int i = 0; i < static_cast<int>(listCoins.size()); ++i) {
        if (listCoins[i] && !listCoins[i]->ActiveInHierarchy()) {
            free = i;
            break;
        }
    }
    if (free < 0) return;  // every coin is out: wait for one to come back
    float x = static_cast<float>(indexLane) * laneWidth;
    // ChangeLane moves between the centre and a side, so one of the two lanes is 0 and the other
    // gives the sign: from 0 to 1 the coin sits at x 2.5, from -1 to 0 at -2.5.
    if (oldLane != indexLane) {
        // One coin halfway between the lanes marks the change.
        x = 0.5f * laneWidth * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        // With both lanes equal again, the next coin sits on the new lane itself.
        oldLane = indexLane;
    }
    Place(*listCoins[free], x);
    oldIndexCoins = free;
    ++runCoinLane;
    MaybePlaceItems();
    if (runCoinLane >= totalCoinLane) ChangeLane();
}

void HighItemsController::MaybePlaceItems() {
    // The count passes this value once in a run, so items get one chance per run: with
    // rangeChange.x at 15, when the count is 8.
    if (runCoinLane != Mathf::RoundToInt(rangeChange.x * 0.5)) return;
    // useJumper overrides this roll and the later one between one item and two.
    if (Random::Range(0, 100) >= percentItems && !Modules::useJumper) return;
    candidates.clear();
    for (int i = 0; i < static_cast<int>(listItems.size()); ++i) {
        GameObject* item = listItems[i].Get();
        if (!item || item->ActiveInHierarchy()) continue;
        if (!Modules::useJumper) {
            // Flying already: no second flight power-up.
            auto* information = item->GetComponent<ItemInformation>();
            if (information && (information->typeItem == TypeItems::jetpack ||
                                information->typeItem == TypeItems::hoverbike)) {
                continue;
            }
        }
        candidates.push_back(i);
    }
    bool two = Random::Range(0, 2) == 1 || Modules::useJumper;
    int lanes[2] = {0, 0};
    int count = 0;
    if (two) {
        // When two are due but fewer than two are free, none is placed.
        if (candidates.size() < 2) return;
        count = 2;
        // Picks the two lanes without coins: coins in lane 0 leave -1 and 1, coins in lane 1 leave
        // 0 and -1.
        lanes[0] = indexLane == 0 ? -1 : 0;
        lanes[1] = indexLane == 0 ? 1 : -indexLane;
    } else {
        if (candidates.empty()) return;
        count = 1;
        lanes[0] = indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? -1 : 1);
    }
    for (int n = 0; n < count; ++n) {
        int pick = Random::Range(0, static_cast<int>(candidates.size()));
        Place(*listItems[candidates[pick]], static_cast<float>(lanes[n]) * laneWidth);
        // Removed so that the second draw cannot pick the same object.
        candidates.erase(candidates.begin() + pick);
    }
}

// A side lane leads back to the centre and the centre to a random side, so the line shifts one
// lane at a time. oldLane keeps the lane just left for the halfway coin.
void HighItemsController::ChangeLane() {
    oldLane = indexLane;
    indexLane = indexLane != 0 ? 0 : (Random::Range(0, 2) == 0 ? -1 : 1);
    NewLaneRun();
}

// The count starts at 1 for the coin FixedUpdate has just placed when it begins a fresh line. The
// upper bound is not drawn: 15 and 30 give lengths from 15 to 29.
void HighItemsController::NewLaneRun() {
    totalCoinLane =
        Random::Range(Mathf::RoundToInt(rangeChange.x), Mathf::RoundToInt(rangeChange.y));
    runCoinLane = 1;
}

// A lookup that fails is tried again at the next call. Without a segment the result is nullptr,
// and Place then leaves the object under its present parent.
GameObject* HighItemsController::NewestSegment() {
    if (!terrain) {
        GameObject* camera = GetWorld().FindObject("MainCamera");
        terrain = camera ? camera->GetComponent<TerrainController>() : nullptr;
    }
    if (!terrain || terrain->listShowTerrain.empty()) return nullptr;
    return terrain->listShowTerrain.back().Get();
}

void HighItemsController::Place(GameObject& object, float x) {
    object.SetActive(true);
    // On the newest segment, so it travels with the track and goes when the segment does.
    if (GameObject* segment = NewestSegment()) object.SetParent(segment, true);
    // Set after the parent and in world space, so the spot does not depend on where the segment
    // stands.
    object.GetTransform().SetPosition({x, heighItems, farMaxItems});
    // Comes last, because CallStart reads the position and may switch the object off again.
    if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
}

// Plays the first idle effect of the pool. Busy ones are passed over, so an effect still playing
// is not pulled away to the new point.
void HighItemsController::PlayEat(const std::vector<Ref<GameObject>>& pool, glm::vec3 at,
                                  bool typeCoin) {
    for (const Ref<GameObject>& entry : pool) {
        auto* effect = entry ? entry->GetComponent<PickupEffect>() : nullptr;
        if (!effect || effect->IsPlaying()) continue;
        entry->GetTransform().SetPosition(at);
        effect->Play(typeCoin);
        return;
    }
}

void HighItemsController::PlayEffectEatCoins(glm::vec3 pointShow) {
    PlayEat(listParEatCoins, pointShow, true);
}

void HighItemsController::PlayEffectEatItems(glm::vec3 pointShow) {
    PlayEat(listParEatItems, pointShow, false);
}

// The sparkle becomes a child at the pickup's origin and so moves with it, while PlayEat sets a
// world position and leaves the parent alone.
void HighItemsController::PlayEffectCoin(GameObject* parent) {
    if (!parent) return;
    for (const Ref<GameObject>& entry : listParCoins) {
        if (!entry) continue;
        auto* sparkle = entry->GetComponentInChildren<ParticleSystem>(true);
        if (!sparkle || sparkle->IsPlaying()) continue;
        entry->SetParent(parent, false);
        entry->GetTransform().SetLocalPosition({0, 0, 0});
        entry->SetActive(true);
        sparkle->Play();
        return;
    }
}
