#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/widgets/Canvas.h"
#include "state/GameSetup.h"

namespace {

// The numbers matter beyond the names: cameras' culling masks in scripts and scenes count on
// the hero being layer 8 and the effects layer 14.
TEST(GameSetupTest, ConfigureEngineNamesTheGamesLayersAndItsScreenSize) {
    GameSetup::ConfigureEngine();
    struct LayerCase {
        const char* name;
        int layer;
    };
    for (LayerCase expected :
         {LayerCase{"Default", 0}, LayerCase{"UI", 5}, LayerCase{"RQX-Hero", 8},
          LayerCase{"RQX-Barrier", 9}, LayerCase{"RQX-Terrain", 10}, LayerCase{"RQX-Night", 11},
          LayerCase{"RQX-Item", 12}, LayerCase{"RQX-Enemy", 13}, LayerCase{"RQX-Effect", 14}}) {
        EXPECT_EQ(Layers::NameToLayer(expected.name), expected.layer) << expected.name;
    }
    EXPECT_EQ(Layers::LayerToName(15), "");
    EXPECT_EQ(Canvas::DefaultReferenceResolution(), glm::vec2(480.0f, 800.0f));
}

// The runner must still meet everything on the street; the street's own layers need not meet
// each other, and the engine's layers keep meeting all.
TEST(GameSetupTest, ConfigurePhysicsLetsOnlyTheRunnerMeetTheTrack) {
    GameSetup::ConfigureEngine();
    World world;
    GameSetup::ConfigurePhysics(world);
    const PhysicsWorld& physics = PhysicsWorld::Of(world);
    struct MeetCase {
        const char* a;
        const char* b;
        bool meet;
    };
    for (MeetCase expected :
         {MeetCase{"RQX-Hero", "RQX-Item", true}, MeetCase{"RQX-Hero", "RQX-Barrier", true},
          MeetCase{"RQX-Hero", "RQX-Hero", true}, MeetCase{"RQX-Enemy", "RQX-Hero", true},
          MeetCase{"Default", "RQX-Terrain", true}, MeetCase{"RQX-Item", "RQX-Item", false},
          MeetCase{"RQX-Item", "RQX-Terrain", false}, MeetCase{"RQX-Barrier", "RQX-Terrain", false},
          MeetCase{"RQX-Effect", "RQX-Enemy", false}}) {
        EXPECT_EQ(
            physics.LayersCollide(Layers::NameToLayer(expected.a), Layers::NameToLayer(expected.b)),
            expected.meet)
            << expected.a << " / " << expected.b;
    }
}

}  // namespace
