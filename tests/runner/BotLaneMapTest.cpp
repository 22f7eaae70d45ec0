// What the bot reads from each obstacle prefab standing 20 ahead in the middle lane.
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "runner/BotLaneMap.h"
#include "state/Modules.h"
#include "support/GameContent.h"
#include "track/BarrierController.h"

namespace {

using Ground = BotLaneMap::Ground;

TEST(BotLaneMapTest, EachObstacleReadsAsTheMoveItAsksFor) {
    struct Case {
        const char* prefab;
        Ground ground;  // in the middle lane at the obstacle's middle
        bool raised;
    };
    for (const Case& c : {
             Case{"BarrierLow", Ground::jump, false},
             Case{"BarrierHigh", Ground::roll, false},
             Case{"BlockFull", Ground::solid, false},
             Case{"ConesSlow", Ground::slow, false},
             Case{"TrainRamp", Ground::open, true},
             Case{"TrainCar", Ground::solid, true},
             Case{"TrainLong", Ground::solid, true},
         }) {
        World world;
        ContentLibrary content(world);
        LoadGameContent(content);
        GameObject* obstacle = world.Instantiate(*content.Prefab(c.prefab));
        obstacle->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        std::vector<Collider*> colliders;
        obstacle->GetComponentsInChildren(colliders);
        BotLaneMap map;
        map.Clear();
        for (Collider* collider : colliders) map.Add(*collider, 30.0f);
        const int at = BotLaneMap::CellOf(20.0f);
        EXPECT_EQ(map.GroundAt(1, at), c.ground) << c.prefab << "\n" << map.Picture();
        EXPECT_EQ(map.Raised(1, at), c.raised) << c.prefab << "\n" << map.Picture();
        EXPECT_EQ(map.GroundAt(0, at), Ground::open) << c.prefab << ": one lane only";
        EXPECT_EQ(map.GroundAt(1, BotLaneMap::CellOf(0.0f)), Ground::open) << c.prefab;
    }
}

TEST(BotLaneMapTest, WallsStandBetweenLanesAndAMovingTrainIsMetNearer) {
    World world;
    ContentLibrary content(world);
    LoadGameContent(content);
    Modules::speedGame = 1.0f;
    BotLaneMap map;
    map.Clear();
    for (const char* prefab : {"WallLeft", "TrainMoving"}) {
        GameObject* obstacle = world.Instantiate(*content.Prefab(prefab));
        obstacle->GetTransform().SetPosition({prefab[0] == 'W' ? 0.0f : 5.0f, 0.0f, 50.0f});
        if (prefab[0] == 'T') {
            // Its segment gives it the drive: 0.3 a physics step, 15 a second at speed 1.
            auto* drive = obstacle->GetComponent<BarrierController>();
            if (!drive) drive = obstacle->AddComponent<BarrierController>();
            drive->speedMove = -0.3f;
        }
        std::vector<Collider*> colliders;
        obstacle->GetComponentsInChildren(colliders);
        for (Collider* collider : colliders) map.Add(*collider, 30.0f);
    }
    EXPECT_TRUE(map.WallBetween(0, BotLaneMap::CellOf(50.0f))) << map.Picture();
    EXPECT_FALSE(map.WallBetween(1, BotLaneMap::CellOf(50.0f))) << map.Picture();
    // Its near end 37.5 ahead, coming at the runner as well: met well before that.
    // At 30 + 15 a second it is met at 2/3 of its distance: from 25 on.
    EXPECT_EQ(map.GroundAt(2, BotLaneMap::CellOf(26.0f)), Ground::solid) << map.Picture();
    EXPECT_EQ(map.GroundAt(2, BotLaneMap::CellOf(60.0f)), Ground::open) << map.Picture();
    Modules::ResetToDefaults();
}

}  // namespace

namespace {

// Between queries the map moves along with the track, by whole cells, the rest carried.
TEST(BotLaneMapTest, AdvancingMovesEverythingTowardTheRunner) {
    World world;
    ContentLibrary content(world);
    LoadGameContent(content);
    GameObject* barrier = world.Instantiate(*content.Prefab("BarrierLow"));
    barrier->GetTransform().SetPosition({-5.0f, 0.0f, 20.0f});
    std::vector<Collider*> colliders;
    barrier->GetComponentsInChildren(colliders);
    BotLaneMap map;
    map.Clear();
    for (Collider* collider : colliders) map.Add(*collider, 30.0f);
    const int before = BotLaneMap::CellOf(20.0f);
    ASSERT_EQ(map.GroundAt(0, before), Ground::jump);
    for (int i = 0; i < 10; ++i) map.Advance(0.3f);  // 3 in all: six cells
    EXPECT_EQ(map.GroundAt(0, before - 6), Ground::jump) << map.Picture();
    EXPECT_EQ(map.GroundAt(0, before + 1), Ground::open) << map.Picture();
    EXPECT_EQ(map.GroundAt(0, BotLaneMap::cells - 1), Ground::open) << map.Picture();
    map.Advance(1000.0f);  // the whole map passed: open street
    EXPECT_EQ(map.GroundAt(0, before - 6), Ground::open) << map.Picture();
}

}  // namespace
