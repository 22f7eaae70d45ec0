/*
 * Checks how a track segment gathers its pickups, barriers and replacements, and how it restores
 * them for another use. GetStart fills the lists of objects and their home positions, and must run
 * before Restart, which works through those lists. Restart(false) finishes within the call, while
 * Restart(true) spreads the work over world frames and holds startReset until it is done.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "state/Modules.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"
#include "track/TerrainInformation.h"

namespace {

// Supplies a segment with the coin containers set but still empty. Each test adds its content
// first and calls GetStart afterwards, because objects added later would not be in the gathered
// lists.
class TerrainInformationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        segment = world.CreateObject("Segment");
        information = segment->AddComponent<TerrainInformation>();
        displays = world.CreateObject("Displays", segment);
        insteads = world.CreateObject("Insteads", segment);
        coins = world.CreateObject("Coins", segment);
        coinInsteads = world.CreateObject("CoinInsteads", segment);
        information->coinDisplays = coins;
        information->coinInsteads = coinInsteads;
    }
    // Modules is static and outlives the test, so it is put back for whichever test runs next.
    void TearDown() override { Modules::ResetToDefaults(); }

    // The z given here is the pickup's home position. Tests use different values so that a
    // position read back tells which object it belongs to.
    GameObject* Pickup(const std::string& name, GameObject* parent, float z) {
        GameObject* pickup = world.CreateObject(name, parent);
        pickup->AddComponent<ItemInformation>();
        pickup->GetTransform().SetLocalPosition({0, 1, z});
        world.CreateObject("Body", pickup);
        return pickup;
    }
    // Counts each object's own active flag, regardless of whether its parents are active.
    int ActiveDisplays() const {
        int count = 0;
        for (const auto& display : information->listDisplays) count += display->ActiveSelf();
        return count;
    }

    World world;
    GameObject* segment = nullptr;
    TerrainInformation* information = nullptr;
    GameObject* displays = nullptr;
    GameObject* insteads = nullptr;
    GameObject* coins = nullptr;
    GameObject* coinInsteads = nullptr;
};

// Displays come first from containDisplays, then from the coin lines, then from listObjectChilds.
// Replacements follow the same pattern, with containInsteads before the spare coins.
TEST_F(TerrainInformationTest, GathersContentInDiscoveryOrderWithHomePositions) {
    information->containDisplays = displays;
    information->containInsteads = insteads;
    GameObject* shown = Pickup("Shown", displays, 10);
    GameObject* instead = Pickup("Instead", insteads, 11);
    GameObject* line = world.CreateObject("Line", coins);
    GameObject* coin = Pickup("Coin", line, 12);
    GameObject* spare = world.CreateObject("Spare", coinInsteads);
    GameObject* spareCoin = Pickup("SpareCoin", spare, 13);
    GameObject* barrier = world.CreateObject("Barrier", segment);
    barrier->AddComponent<BarrierController>();
    GameObject* group = world.CreateObject("Group", segment);
    GameObject* inGroup = Pickup("InGroup", group, 14);
    // The barrier is itself an entry, while the plain group is not and contributes the pickup
    // inside it.
    information->listObjectChilds = {barrier, group};
    information->GetStart();
    std::vector<GameObject*> expectDisplays{shown, coin, barrier, inGroup};
    ASSERT_EQ(information->listDisplays.size(), expectDisplays.size());
    for (size_t i = 0; i < expectDisplays.size(); ++i) {
        EXPECT_EQ(information->listDisplays[i].Get(), expectDisplays[i]) << i;
    }
    ASSERT_EQ(information->listInsteads.size(), 2u);
    EXPECT_EQ(information->listInsteads[0].Get(), instead);
    EXPECT_EQ(information->listInsteads[1].Get(), spareCoin);
    // Positions share their index with the objects: entry 1 is the coin at 12 among the displays
    // and the spare coin at 13 among the replacements.
    EXPECT_FLOAT_EQ(information->listOriginPointDisplays[1].z, 12.0f);
    EXPECT_FLOAT_EQ(information->listOriginPointInsteads[1].z, 13.0f);
}

TEST_F(TerrainInformationTest, ASpreadOutResetTakesTenObjectsAFrame) {
    GameObject* line = world.CreateObject("Line", coins);
    for (int i = 0; i < 25; ++i) Pickup("Coin" + std::to_string(i), line, 5.0f * i);
    information->GetStart();
    // Switched off first, so the number of active coins afterwards is the progress of the reset.
    for (const auto& display : information->listDisplays) display->SetActive(false);
    // Ten steps a frame, less one for the change of phase, give 9 coins, then 19. The remaining 6
    // fit in the third frame, and startReset drops in that same frame.
    information->Restart(true);
    // The first step of the first frame is the change of phase (no replacements here).
    const int expected[] = {9, 19, 25};
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFrame(0.02f);
        EXPECT_EQ(ActiveDisplays(), expected[frame]) << frame;
        EXPECT_EQ(information->startReset, frame < 2) << frame;
    }
}

// Runs the same damage and the same checks through both kinds of reset, so they must end in the
// same state. Both the coin and its spare are moved away and have their active flags reversed
// beforehand.
TEST_F(TerrainInformationTest, ResetsPutContentBackAndStartItAgain) {
    GameObject* line = world.CreateObject("Line", coins);
    GameObject* coin = Pickup("Coin", line, 40);
    GameObject* spareLine = world.CreateObject("Spare", coinInsteads);
    GameObject* spare = Pickup("SpareCoin", spareLine, 45);
    GameObject* decoration = world.CreateObject("Trees", segment);
    information->objectTwoSide = decoration;
    information->GetStart();
    struct Case {
        bool handleSafe;
        int reducedEffect;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 2}}) {
        SCOPED_TRACE(c.handleSafe);
        Modules::reducedEffect = c.reducedEffect;
        coin->GetTransform().SetLocalPosition({3, 3, 3});
        coin->SetActive(false);
        spare->SetActive(true);
        spare->GetTransform().SetLocalPosition({4, 4, 4});
        information->Restart(c.handleSafe);
        if (c.handleSafe) {
            // Started over mid-way: a second restart begins again at its first phase.
            world.RunFrame(0.02f);
            information->handelPerTime = 1;
            // The three frames that follow suffice even at one step a frame: the spare, the change
            // of phase and the coin.
            information->Restart(true);
            EXPECT_EQ(information->typeReset, 0);
            for (int i = 0; i < 3; ++i) world.RunFrame(0.02f);
        }
        EXPECT_TRUE(coin->ActiveSelf());
        EXPECT_FLOAT_EQ(coin->GetTransform().LocalPosition().z, 40.0f);
        // Being visible again is not enough; the pickup must also be told to start anew.
        EXPECT_TRUE(coin->GetComponent<ItemInformation>()->startNow);
        EXPECT_FALSE(spare->ActiveSelf());
        EXPECT_FLOAT_EQ(spare->GetTransform().LocalPosition().z, 45.0f);
        // Decorations stay hidden at reducedEffect 2, so the reset applies the setting and does
        // not simply switch them on.
        EXPECT_EQ(decoration->ActiveSelf(), c.reducedEffect != 2);
        EXPECT_FALSE(information->startReset);
    }
}

}  // namespace
