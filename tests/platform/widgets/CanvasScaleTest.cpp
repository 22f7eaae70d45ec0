// The canvas on the window sizes the game must be whole at: the 480x800 portrait reference fits
// whole and centred, edges and corners stay at the window's, backdrops cover it all.
#include <cmath>

#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

struct WindowCase {
    glm::ivec2 window;
    float scale;           // pixels per reference unit
    glm::vec2 canvasSize;  // the canvas's rect, reference units
};

const WindowCase windows[] = {
    {{480, 800}, 1.0f, {480.0f, 800.0f}},        // the reference itself
    {{540, 960}, 1.125f, {480.0f, 853.333f}},    // taller: room above and below
    {{1280, 720}, 0.9f, {1422.222f, 800.0f}},    // landscape: room at the sides
    {{1366, 768}, 0.96f, {1422.917f, 800.0f}},   //
    {{1920, 1080}, 1.35f, {1422.222f, 800.0f}},  //
};

class CanvasScale : public widgettest::WidgetWorld {
protected:
    // An element anchored (and pivoted) at `anchor` of the canvas, `offset` from it.
    GameObject* Anchored(const char* name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        GameObject* object = world.CreateObject(name, canvas);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
        rect->anchoredPosition = offset;
        rect->sizeDelta = size;
        object->AddComponent<Image>();
        return object;
    }
    const Canvas& Layout() const { return *canvas->GetComponent<Canvas>(); }
    glm::vec2 Screen(glm::vec2 canvasPoint, glm::vec2 screen) const {
        return Layout().CanvasToScreen(canvasPoint, screen);
    }
};

TEST_F(CanvasScale, TheReferenceAreaFitsWholeAndCentredInEveryWindow) {
    for (const WindowCase& c : windows) {
        SCOPED_TRACE(::testing::PrintToString(c.window));
        glm::vec2 screen(c.window);
        EXPECT_NEAR(Layout().ScaleFactor(screen), c.scale, 1e-4f);
        EXPECT_NEAR(Layout().Size(screen).x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(Layout().Size(screen).y, c.canvasSize.y, 0.01f);
        UiRect area = Layout().ReferenceArea(screen);
        EXPECT_EQ(area.Size(), glm::vec2(480.0f, 800.0f));
        glm::vec2 low = Screen(area.min, screen);
        glm::vec2 high = Screen(area.max, screen);
        // Inside the window, with the same margin on either side of each axis.
        EXPECT_GE(low.x, -0.01f);
        EXPECT_GE(low.y, -0.01f);
        EXPECT_LE(high.x, screen.x + 0.01f);
        EXPECT_LE(high.y, screen.y + 0.01f);
        EXPECT_NEAR(low.x, screen.x - high.x, 0.01f);
        EXPECT_NEAR(low.y, screen.y - high.y, 0.01f);
        // One axis is filled exactly.
        EXPECT_TRUE(std::abs(high.x - low.x - screen.x) < 0.01f ||
                    std::abs(high.y - low.y - screen.y) < 0.01f);
    }
}

TEST_F(CanvasScale, EdgesCornersCentreAndBackdropsFollowTheWindow) {
    GameObject* backdrop = world.CreateObject("Backdrop", canvas);
    auto* stretch = backdrop->AddComponent<RectTransform>();
    stretch->anchorMin = {0, 0};
    stretch->anchorMax = {1, 1};
    stretch->sizeDelta = {0, 0};
    GameObject* topLeft = Anchored("TopLeft", {0, 1}, {10, -10}, {100, 44});
    GameObject* bottomRight = Anchored("BottomRight", {1, 0}, {-10, 10}, {100, 44});
    GameObject* dialog = Anchored("Dialog", {0.5f, 0.5f}, {0, 0}, {380, 700});
    dialog->AddComponent<Button>()->onClick.push_back(widgettest::Call(receiver, "Mark", "dialog"));

    for (const WindowCase& c : windows) {
        SCOPED_TRACE(::testing::PrintToString(c.window));
        WorldInput().SetScreenSize(c.window);
        glm::vec2 screen(c.window);
        UiRect covered = RectOf(backdrop);
        EXPECT_NEAR(Screen(covered.min, screen).x, 0.0f, 0.01f);
        EXPECT_NEAR(Screen(covered.min, screen).y, 0.0f, 0.01f);
        EXPECT_NEAR(Screen(covered.max, screen).x, screen.x, 0.01f);
        EXPECT_NEAR(Screen(covered.max, screen).y, screen.y, 0.01f);
        // Corner panels keep 10 units (scaled) from the window's corners.
        glm::vec2 corner = Screen({RectOf(topLeft).min.x, RectOf(topLeft).max.y}, screen);
        EXPECT_NEAR(corner.x, 10 * c.scale, 0.01f);
        EXPECT_NEAR(corner.y, screen.y - 10 * c.scale, 0.01f);
        corner = Screen({RectOf(bottomRight).max.x, RectOf(bottomRight).min.y}, screen);
        EXPECT_NEAR(corner.x, screen.x - 10 * c.scale, 0.01f);
        EXPECT_NEAR(corner.y, 10 * c.scale, 0.01f);
        // The tall dialog is whole, in the middle, at its reference size scaled.
        UiRect box = RectOf(dialog);
        glm::vec2 low = Screen(box.min, screen);
        glm::vec2 high = Screen(box.max, screen);
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.y, screen.y);
        EXPECT_NEAR((low.x + high.x) / 2, screen.x / 2, 0.01f);
        EXPECT_NEAR((low.y + high.y) / 2, screen.y / 2, 0.01f);
        EXPECT_NEAR(high.y - low.y, 700 * c.scale, 0.01f);
        // And a press where it is drawn lands on it: near its top edge.
        Tap({screen.x / 2, high.y - 5});
    }
    EXPECT_EQ(log->calls.size(), std::size(windows));
}

TEST_F(CanvasScale, AWindowWithoutAreaGivesAnEmptyCanvasNotNaN) {
    for (glm::vec2 screen : {glm::vec2(0, 0), glm::vec2(0, 800), glm::vec2(1280, 0)}) {
        EXPECT_EQ(Layout().ScaleFactor(screen), 0.0f);
        EXPECT_EQ(Layout().Size(screen), glm::vec2(0.0f));
        EXPECT_EQ(Layout().ScreenToCanvas({10, 10}, screen), glm::vec2(0.0f));
    }
}

}  // namespace
