#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/audio/LogCapture.h"
#include "platform/core/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiLayout.h"

namespace {

// The default reference size is process-wide: each test puts back the one it found.
class CanvasReferenceTest : public ::testing::Test {
protected:
    void TearDown() override { Canvas::SetDefaultReferenceResolution(before); }

    const glm::vec2 before = Canvas::DefaultReferenceResolution();
    World world;
};

// What a game sets at start-up is the size new canvases lay out on, and the size an element
// outside any canvas is placed in; a canvas made before keeps its own.
TEST_F(CanvasReferenceTest, NewCanvasesAndLooseElementsTakeTheDefaultSize) {
    Canvas* earlier = world.CreateObject("Earlier")->AddComponent<Canvas>();
    Canvas::SetDefaultReferenceResolution({480.0f, 800.0f});
    EXPECT_EQ(world.CreateObject("Screen")->AddComponent<Canvas>()->ReferenceSize(),
              glm::vec2(480.0f, 800.0f));
    EXPECT_EQ(earlier->ReferenceSize(), before);

    auto* loose = world.CreateObject("Loose")->AddComponent<RectTransform>();
    loose->anchorMin = {0.0f, 0.0f};
    loose->anchorMax = {1.0f, 1.0f};
    loose->sizeDelta = {0.0f, 0.0f};
    EXPECT_EQ(loose->CanvasRect().Size(), glm::vec2(480.0f, 800.0f));
    EXPECT_EQ(UiLayout::CurrentSize(*loose), glm::vec2(480.0f, 800.0f));
}

TEST_F(CanvasReferenceTest, ASizeThatIsNotASizeIsLoggedAndIgnored) {
    Canvas::SetDefaultReferenceResolution({480.0f, 800.0f});
    const float infinity = std::numeric_limits<float>::infinity();
    for (glm::vec2 bad : {glm::vec2(0.0f, 800.0f), glm::vec2(480.0f, -1.0f),
                          glm::vec2(std::nanf(""), 800.0f), glm::vec2(infinity, 800.0f)}) {
        LogCapture log;
        Canvas::SetDefaultReferenceResolution(bad);
        EXPECT_TRUE(log.Contains("is not a size; keeping 480x800")) << bad.x << "x" << bad.y;
        EXPECT_EQ(Canvas::DefaultReferenceResolution(), glm::vec2(480.0f, 800.0f));
    }
}

}  // namespace
