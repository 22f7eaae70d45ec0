/*
 * Drives a slider, a scrolling list and a settling panel with simulated drags, pushes and frames,
 * then reads back values, anchors and positions. The slider test follows a pointer x to the value,
 * the logged callback and the anchors of the fill and handle. The scroll tests share a fixture
 * whose layout must run for a frame before the content has its height, and they watch the
 * content's vertical offset during and after a drag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTestSupport.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/SettleMotion.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/UiLayout.h"
#include "platform/widgets/VerticalLayoutGroup.h"

namespace {

using widgettest::Call;

class WidgetControls : public widgettest::WidgetWorld {};

TEST_F(WidgetControls, DraggingASliderMapsThePointerOntoItsRange) {
    // The track runs from x 100 to 300; the fill and the handle live in it.
    GameObject* sliderObject = Box(canvas, "Slider", {90, 380}, {310, 420});
    // Offsets are within the slider, which starts at x 90, so the track begins at 90 + 10 = 100
    // and is 200 long. A pointer at 150 is a quarter of the way.
    GameObject* track = Box(sliderObject, "Track", {10, 0}, {210, 40}, false);
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->fillRect = Box(track, "Fill", {0, 0}, {0, 40})->GetComponent<RectTransform>();
    slider->handleRect = Box(track, "Handle", {0, 0}, {20, 40})->GetComponent<RectTransform>();
    slider->onValueChanged.push_back(Call(receiver, "Take"));

    const struct {
        float minValue, maxValue;
        bool wholeNumbers;
        float pressX, dragX;
        float expected;
    } cases[] = {
        {0, 1, false, 150, 250, 0.75f}, {0, 100, false, 120, 150, 25.0f},
        {0, 10, true, 150, 163, 3.0f},  {0, 10, true, 150, 168, 3.0f},   // 3.15 and 3.4
        {0, 1, false, 200, 500, 1.0f},  {-5, 5, false, 200, 20, -5.0f},  // past the ends
    };
    for (const auto& c : cases) {
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.wholeNumbers;
        // Starts at the low end with an empty log, so the values read below come from the drag.
        // The last case ends at -5 where it began, yet must report, as the drag passes other
        // values first.
        slider->SetValueWithoutNotify(c.minValue);
        log->values.clear();
        Drag({c.pressX, 400}, {c.dragX, 400}, 3);
        EXPECT_FLOAT_EQ(slider->value, c.expected) << c.pressX << "->" << c.dragX;
        ASSERT_FALSE(log->values.empty());
        EXPECT_FLOAT_EQ(log->values.back(), c.expected);
        // The anchors follow the rounded value, not the pointer: 3 in 0 to 10 gives 0.3 although
        // the pointer stood at 0.315.
        float fraction = (c.expected - c.minValue) / (c.maxValue - c.minValue);
        EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, fraction);
        EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, fraction);
    }
}

// A list of ten 100-high rows in a 300-high masked viewport; the content grows to fit them.
class WidgetScroll : public widgettest::WidgetWorld {
protected:
    void SetUp() override {
        WidgetWorld::SetUp();
        GameObject* view = Box(canvas, "View", {0, 100}, {480, 400});
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* list = Box(view, "Content", {0, 0}, {480, 0}, false);
        content = list->GetComponent<RectTransform>();
        // Hangs the content from the viewport's top edge, with its pivot on its own top edge, so
        // it grows downwards and an anchored y of 0 shows the first row.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->anchoredPosition = {0, 0};
        content->sizeDelta = {0, 0};
        auto* column = list->AddComponent<VerticalLayoutGroup>();
        column->controlChildWidth = column->childForceExpandWidth = true;
        list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::preferredSize;
        for (int i = 0; i < 10; ++i) {
            Box(list, "Row" + std::to_string(i), {0, 0}, {100, 100});
        }
        scroll->content = content;
        // The column and the fitter need this frame to turn ten rows into a height of 1000.
        Frames(1);
    }
    // How far the content has moved up: at 1000 - 300 = 700 the last row sits on the viewport's
    // bottom edge.
    float Top() const { return content->anchoredPosition.y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(WidgetScroll, ContentGrowsWithItsRowsAndFollowsADrag) {
    EXPECT_EQ(UiLayout::CurrentSize(*content), glm::vec2(480, 1000));
    EXPECT_EQ(RectOf(content->GetGameObject().Children()[0]).max, glm::vec2(480, 400));
    // Without inertia the offset at release must still hold 30 frames later.
    scroll->inertia = false;
    Drag({240, 150}, {240, 350}, 4);
    // The drag begins past the threshold and catches up with the pointer from where it pressed.
    EXPECT_NEAR(Top(), 200.0f, 0.01f);
    Frames(30);
    EXPECT_NEAR(Top(), 200.0f, 0.01f);
}

TEST_F(WidgetScroll, ALetGoListCoastsAndSlowsDown) {
    Drag({240, 110}, {240, 290}, 6);
    float atRelease = Top();
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100.0f);
    Frames(10);
    float coasted = Top();
    EXPECT_GT(coasted, atRelease);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frames(600);
    // Compared exactly: the speed has to end at zero, not merely shrink towards it.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_LE(Top(), 700.0f + 0.01f);  // never beyond the last row for long
}

TEST_F(WidgetScroll, PulledPastAnEdgeItResistsAndSpringsBack) {
    Drag({240, 350}, {240, 150}, 4);  // pulls the top row down, past the top edge
    EXPECT_LT(Top(), 0.0f);
    EXPECT_GT(Top(), -190.0f);  // resisted: it did not follow the full 200
    Frames(120);
    EXPECT_NEAR(Top(), 0.0f, 0.01f);

    scroll->movementType = MovementType::clamped;
    // The same pull in clamped mode may not leave the edge, so no frames are run for a return.
    Drag({240, 350}, {240, 150}, 4);
    EXPECT_NEAR(Top(), 0.0f, 0.01f);
}

TEST_F(WidgetControls, APushedPanelSettlesBackToRestOrIntoItsNewPlace) {
    GameObject* panel = Box(canvas, "Panel", {100, 100}, {200, 200});
    auto* motion = panel->AddComponent<SettleMotion>();
    auto* rect = panel->GetComponent<RectTransform>();
    motion->AddForce({0, 20000});  // 400 units per second for a body of mass 1
    Frames(5);
    EXPECT_GT(rect->anchoredPosition.y, 105.0f);
    // After these frames the panel must be on its rest position exactly, as the comparison has no
    // tolerance.
    Frames(240);
    EXPECT_FALSE(motion->Moving());
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(100, 100));

    // A row lower: it starts where it was and comes to rest 60 units down.
    motion->MoveRest({0, -60});
    motion->AddForce({1, -7000});
    // The rest is now at 100 - 60 = 40, but after one frame the panel must still be above it:
    // moving the rest doesn't make it jump.
    Frames(1);
    EXPECT_GT(rect->anchoredPosition.y, 40.0f);
    Frames(240);
    EXPECT_FALSE(motion->Moving());
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(100, 40));
}

}  // namespace
