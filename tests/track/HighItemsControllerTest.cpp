/*
 * Checks the coins and power-ups laid high above the track during a rocket flight or a trampoline
 * jump, and the effects shown on pickup. The fixture gives the controller 40 inactive coins and
 * one track segment that stands still unless a test moves it. Step brings the segment nearer by
 * one coin spacing and runs one physics step, which is what makes the next coin due. Tests then
 * read the controller's counters and the positions of the pickups it switched on.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "state/Modules.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/PickupEffect.h"
#include "track/TerrainController.h"

namespace {

class HighItemsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        // Line lengths and lane changes are drawn at random; the seed makes a run repeatable, and
        // the tests read the drawn values back instead of assuming them.
        Random::InitState(5);
        camera = world.CreateObject("MainCamera");
        track = camera->AddComponent<TerrainController>();
        track->numEditSpeed = 0.0f;    // the tests move the track themselves
        track->destanShowMore = 1e9f;  // and keep its one segment
        segment = world.CreateObject("Segment");
        track->listShowTerrain.emplace_back(segment);
        others = world.CreateObject("PoolOthers");
        high = others->AddComponent<HighItemsController>();
        for (int i = 0; i < 40; ++i) high->listCoins.emplace_back(Pickup("Coin", TypeItems::coin));
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    GameObject* Pickup(const std::string& name, TypeItems type) {
        GameObject* pickup = world.CreateObject(name, others);
        auto* item = pickup->AddComponent<ItemInformation>();
        item->typeItem = type;
        item->heightItem = true;
        world.CreateObject("Body", pickup);
        pickup->SetActive(false);
        return pickup;
    }
    // One physics step, after the track moved by one coin spacing.
    void Step() {
        // The track comes towards the runner, so its z falls. The move has to come before the
        // frame, which compares the last coin's place with the spacing.
        glm::vec3 at = segment->GetTransform().LocalPosition();
        segment->GetTransform().SetLocalPosition(at - glm::vec3(0, 0, high->distance));
        world.RunFrame(GameTime::fixedDeltaTime);
    }
    // The x of each coin placed, in order of placing (a coin placed again counts again).
    std::vector<float> PlacedXs(int steps) {
        std::vector<float> xs;
        for (int i = 0; i < steps; ++i) {
            int before = high->oldIndexCoins;
            bool wasActive = high->listCoins[before]->ActiveInHierarchy();
            Step();
            GameObject* last = high->listCoins[high->oldIndexCoins].Get();
            // A changed index means a new coin. An unchanged one counts just when that coin was
            // inactive before the step, which is how a first coin in the slot already named by the
            // index is caught.
            if (high->oldIndexCoins != before || !wasActive) {
                xs.push_back(last->GetTransform().Position().x);
            }
        }
        return xs;
    }
    std::vector<GameObject*> ActiveItems() const {
        std::vector<GameObject*> active;
        for (const auto& item : high->listItems) {
            // An item counts only if its parents are active too.
            if (item->ActiveInHierarchy()) active.push_back(item.Get());
        }
        return active;
    }

    World world;
    GameObject* camera = nullptr;
    TerrainController* track = nullptr;
    GameObject* segment = nullptr;
    GameObject* others = nullptr;
    HighItemsController* high = nullptr;
};

TEST_F(HighItemsControllerTest, AFlightLaysCoinLinesHighUpLaneByLane) {
    Modules::useRocket = true;
    Step();
    GameObject* first = high->listCoins[0].Get();
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), segment);  // it travels with the track
    glm::vec3 at = first->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.y, 27.0f);
    EXPECT_FLOAT_EQ(at.z, 50.0f);
    EXPECT_EQ(high->runCoinLane, 1);
    EXPECT_GE(high->totalCoinLane, 15);
    EXPECT_LT(high->totalCoinLane, 30);
    int firstRun = high->totalCoinLane;
    // The first coin is already down, so with a length of 15 these 18 steps give xs[0] to xs[13]
    // in the middle, xs[14] at 2.5 to one side and xs[15] at 5 on that side. At the longest
    // length, 29, the test uses 33 coins, so none of the 40 is needed twice.
    std::vector<float> xs = PlacedXs(firstRun + 3);
    // The first line runs down the middle until its length; then one coin halfway to the new
    // lane marks the change.
    for (int i = 0; i < firstRun - 1; ++i) EXPECT_FLOAT_EQ(xs[i], 0.0f) << i;
    ASSERT_GT(xs.size(), static_cast<size_t>(firstRun));
    float side = xs[firstRun - 1];
    EXPECT_FLOAT_EQ(std::abs(side), 2.5f);
    EXPECT_FLOAT_EQ(xs[firstRun], side * 2.0f);
    // Four coins have been laid since the change, the halfway one included, yet the counter reads
    // 5: after a change it runs one ahead of the coins.
    EXPECT_EQ(high->runCoinLane, 5);
    // The flight ends: everything high goes, once.
    Modules::useRocket = false;
    world.RunFrame(GameTime::fixedDeltaTime);
    EXPECT_TRUE(high->lockAllItem);
    for (const auto& coin : high->listCoins) EXPECT_FALSE(coin->ActiveSelf());
}

TEST_F(HighItemsControllerTest, ItemsComeBesideTheLineOnItsSeventhCoinAfterAChange) {
    Modules::useRocket = true;
    // Makes the draw for items certain, so only the counter decides when they come.
    high->percentItems = 100;
    GameObject* magnet = Pickup("Magnet", TypeItems::magnet);
    GameObject* key = Pickup("Key", TypeItems::key);
    GameObject* jetpack = Pickup("Jetpack", TypeItems::jetpack);
    high->listItems = {magnet, jetpack, key};
    Step();  // the first coin: counter 1
    for (int placed = 2; placed < 8; ++placed) {
        Step();
        EXPECT_TRUE(ActiveItems().empty()) << placed;
    }
    // Items are due at counter 8. In this first line that is the eighth coin; after a lane change,
    // where the counter runs one ahead, it is the seventh.
    Step();  // counter 8
    std::vector<GameObject*> items = ActiveItems();
    ASSERT_FALSE(items.empty());
    EXPECT_FALSE(jetpack->ActiveSelf());  // no second flight power-up while flying
    for (GameObject* item : items) {
        glm::vec3 at = item->GetTransform().Position();
        EXPECT_NE(at.x, 0.0f);  // beside the middle line, never on it
        EXPECT_FLOAT_EQ(std::abs(at.x), 5.0f);
        EXPECT_FLOAT_EQ(at.y, 27.0f);
        EXPECT_TRUE(item->GetComponent<ItemInformation>()->startNow);
    }
}

TEST_F(HighItemsControllerTest, TwoItemsNeedTwoFreeCandidates) {
    Modules::useJumper = true;  // on a trampoline every draw places two, of any kind
    struct Case {
        int items;
        size_t placed;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.items);
        // Each pass starts clean: items of the pass before are put away and dropped from the list,
        // so ActiveItems sees just this pass's.
        high->ResetAllItems();
        high->listItems.clear();
        for (int i = 0; i < c.items; ++i)
            high->listItems.emplace_back(Pickup("Item", TypeItems::jetpack));
        // Sets up the middle of a line by hand: seven coins counted out of 20, in lane 1, so the
        // next coin brings the counter to 8 without a lane change.
        high->runCoinLane = 7;
        high->totalCoinLane = 20;
        high->indexLane = 1;
        high->oldLane = 1;
        high->oldIndexCoins = 0;
        high->listCoins[0]->SetActive(true);
        // Lane 1 is at x 5. At z 40 the last coin is 10 nearer than the 50 where a flight's first
        // coin appears, so the next one is due without moving the track.
        high->listCoins[0]->GetTransform().SetPosition({5, 27, 40});
        world.RunFrame(GameTime::fixedDeltaTime);
        std::vector<GameObject*> items = ActiveItems();
        // With a single candidate nothing is placed at all, rather than one item of the pair.
        ASSERT_EQ(items.size(), c.placed);
        if (c.placed == 2) {
            // Lane 1's line: the items on lanes 0 and -1.
            std::vector<float> xs{items[0]->GetTransform().Position().x,
                                  items[1]->GetTransform().Position().x};
            // Either item may take either lane, so the order in the list says nothing.
            std::sort(xs.begin(), xs.end());
            EXPECT_EQ(xs, (std::vector<float>{-5.0f, 0.0f}));
        }
    }
}

TEST_F(HighItemsControllerTest, EffectsComeFromTheirPoolsAndBusyPoolsShowNothing) {
    GameObject* effect = world.CreateObject("Eat", others);
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->burst = 4;
    particles->lifetime = 1.0f;
    effect->AddComponent<PickupEffect>();
    high->listParEatCoins = {effect};
    world.RunFrame(0.0f);
    high->PlayEffectEatCoins({5, 1, 20});
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FLOAT_EQ(effect->GetTransform().Position().z, 20.0f);
    high->PlayEffectEatCoins({0, 1, 30});  // the only one is busy
    EXPECT_FLOAT_EQ(effect->GetTransform().Position().z, 20.0f);
    high->PlayEffectEatItems({0, 1, 30});  // an empty pool
    // The 200 frames cover 10 seconds against a particle lifetime of 1, so an effect that did not
    // end would fail the check below instead of hanging the test.
    for (int i = 0; i < 200 && particles->IsPlaying(); ++i) world.RunFrame(0.05f);
    high->PlayEffectEatCoins({0, 1, 30});
    EXPECT_FLOAT_EQ(effect->GetTransform().Position().z, 30.0f);

    GameObject* sparkle = world.CreateObject("Sparkle", others);
    sparkle->AddComponent<ParticleSystem>()->burst = 2;
    high->listParCoins = {sparkle};
    GameObject* coin = high->listCoins[3].Get();
    high->PlayEffectCoin(coin);
    // The sparkle becomes the coin's child at its centre, so it moves along with the coin.
    EXPECT_EQ(sparkle->Parent(), coin);
    EXPECT_FLOAT_EQ(sparkle->GetTransform().LocalPosition().z, 0.0f);
}

}  // namespace
