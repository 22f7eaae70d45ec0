#include <gtest/gtest.h>

#include "platform/core/Layers.h"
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

}  // namespace
