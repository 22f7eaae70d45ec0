/*
 * Checks which canvases count as root screens and which of them lies on top, with overlapping
 * full-screen boxes as probes. Each test changes a canvas's state, sorting order or parent, then
 * compares two results: the registry's list of roots, ordered from bottom to top, and the box hit
 * by a ray at the centre of the screen. The two must agree, as the last root in the list is the
 * one whose tree takes the hit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "platform/widgets/CanvasRegistry.h"

namespace {

// Screens the world knows about: the fixture's canvas plus a second one at the same sorting
// order, each with a full-screen box, so a hit tells which canvas is on top.
class WidgetCanvases : public widgettest::WidgetWorld {
protected:
    void SetUp() override {
        WidgetWorld::SetUp();
        lowerBox = Box(canvas, "LowerBox", {0, 0}, {480, 800});
        upper = world.CreateObject("Upper");
        upperCanvas = upper->AddComponent<Canvas>();
        upperBox = Box(upper, "UpperBox", {0, 0}, {480, 800});
    }
    std::vector<Canvas*> Roots() {
        std::vector<Canvas*> roots;
        world.Services().Get<CanvasRegistry>().CollectRoots(roots);
        return roots;
    }
    GameObject* HitAtCentre() { return events.Raycast(world, {240, 400}); }

    GameObject* lowerBox = nullptr;
    GameObject* upper = nullptr;
    Canvas* upperCanvas = nullptr;
    GameObject* upperBox = nullptr;
};

TEST_F(WidgetCanvases, AHiddenOrDisabledCanvasIsNeitherDrawnNorHitUntilItComesBack) {
    struct Case {
        const char* what;
        // Gets both the object and its canvas, as one case switches the component and the other
        // the whole object.
        void (*hide)(GameObject& upper, Canvas& canvas, bool hidden);
    };
    const Case cases[] = {
        {"canvas disabled", [](GameObject&, Canvas& c, bool hidden) { c.SetEnabled(!hidden); }},
        {"object hidden", [](GameObject& o, Canvas&, bool hidden) { o.SetActive(!hidden); }},
    };
    Canvas* lowerCanvas = canvas->GetComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From the second case on, this also proves that the case before put the upper canvas back
        // on top.
        ASSERT_EQ(HitAtCentre(), upperBox);
        c.hide(*upper, *upperCanvas, true);
        EXPECT_EQ(Roots(), std::vector<Canvas*>{lowerCanvas});
        EXPECT_EQ(HitAtCentre(), lowerBox);
        c.hide(*upper, *upperCanvas, false);
        EXPECT_EQ(Roots(), (std::vector<Canvas*>{lowerCanvas, upperCanvas}));
        EXPECT_EQ(HitAtCentre(), upperBox);
    }
    world.Destroy(upper);
    // The checks come a frame after Destroy, so the canvas need not leave the list at once.
    Frames(1);
    EXPECT_EQ(Roots(), std::vector<Canvas*>{lowerCanvas});
    EXPECT_EQ(HitAtCentre(), lowerBox);
}

TEST_F(WidgetCanvases, SortingOrderFirstThenTheCanvasEnabledLastIsOnTop) {
    Canvas* lowerCanvas = canvas->GetComponent<Canvas>();
    // Shown again, the first screen comes to the front of its equals.
    lowerCanvas->SetEnabled(false);
    lowerCanvas->SetEnabled(true);
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{upperCanvas, lowerCanvas}));
    EXPECT_EQ(HitAtCentre(), lowerBox);
    // A lower sorting order stays below whenever it was enabled.
    lowerCanvas->sortingOrder = -1;
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{lowerCanvas, upperCanvas}));
    EXPECT_EQ(HitAtCentre(), upperBox);
}

TEST_F(WidgetCanvases, ACanvasInsideAnotherIsPartOfTheOuterTree) {
    GameObject* inner = world.CreateObject("Inner", upper);
    // An order of 100 has no say among the roots: the nested canvas is registered, making three
    // items, but it isn't listed as a root. Its box takes the hit inside Upper's tree.
    inner->AddComponent<Canvas>()->sortingOrder = 100;
    GameObject* innerBox = Box(inner, "InnerBox", {0, 0}, {480, 800});
    Canvas* lowerCanvas = canvas->GetComponent<Canvas>();
    EXPECT_EQ(Roots(), (std::vector<Canvas*>{lowerCanvas, upperCanvas}));
    EXPECT_EQ(world.Services().Get<CanvasRegistry>().Items().size(), 3u);
    EXPECT_EQ(HitAtCentre(), innerBox);
}

}  // namespace
