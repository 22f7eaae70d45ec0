/*
 * Sends taps, presses and touches through the world's input and checks which element answers and
 * what its callbacks log. The callbacks call methods of a receiver by name, so the logged strings
 * show both who was reached and in which order. The tests go from picking the topmost element,
 * through the press and release rules, the pressed look and masks, to raw touches, and end with
 * callbacks loaded from JSON and copied along with their tree.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/core/Reflection.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/TouchArea.h"

namespace {

using widgettest::Call;

class WidgetEvents : public widgettest::WidgetWorld {
protected:
    // The callback logs the button's own name, so log->calls tells which button took a click.
    Button* MakeButton(GameObject* parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
        Button* button = Box(parent, name, min, max)->AddComponent<Button>();
        button->onClick.push_back(Call(receiver, "Mark", name));
        return button;
    }
};

TEST_F(WidgetEvents, AClickReachesTheTopmostElementAndNothingUnderIt) {
    // Back covers the left half; Front, a later sibling, overlaps its right part; Front's label
    // (a graphic without a handler) passes its clicks to Front. A second canvas created first
    // but sorted above holds Top; an inactive button over everything takes nothing.
    MakeButton(canvas, "Back", {0, 0}, {240, 800});
    Button* front = MakeButton(canvas, "Front", {200, 0}, {400, 400});
    Box(&front->GetGameObject(), "Label", {10, 10}, {190, 100});
    GameObject* upper = world.CreateObject("Upper");
    upper->AddComponent<Canvas>()->sortingOrder = 5;
    MakeButton(upper, "Top", {0, 700}, {100, 800});
    // As the canvas's last child it would cover Back and Front if inactive elements took hits.
    MakeButton(canvas, "Hidden", {0, 0}, {480, 800})->GetGameObject().SetActive(false);

    const struct {
        // (220, 300) lies in both Back and Front, and (250, 50) is on the label. (150, 750) is
        // right of Top, which ends at x 100, so Back gets it.
        glm::vec2 point;
        const char* expected;  // nullptr: nothing clicks
    } cases[] = {
        {{100, 300}, "Back"}, {{220, 300}, "Front"}, {{250, 50}, "Front"},
        {{50, 750}, "Top"},   {{150, 750}, "Back"},  {{450, 600}, nullptr},
    };
    for (const auto& c : cases) {
        log->calls.clear();
        Tap(c.point);
        std::vector<std::string> expected;
        if (c.expected) expected.push_back(c.expected);
        EXPECT_EQ(log->calls, expected) << c.point.x << "," << c.point.y;
    }
}

TEST_F(WidgetEvents, OnlyAPressReleasedOverAnInteractableButtonClicksIt) {
    Button* button = MakeButton(canvas, "Play", {100, 100}, {300, 200});
    const struct {
        glm::vec2 press, release;
        bool interactable;
        bool clicks;
    } cases[] = {
        {{150, 150}, {160, 150}, true, true},   // a small wobble is still a tap
        {{150, 150}, {400, 500}, true, false},  // slid off
        {{400, 500}, {150, 150}, true, false},  // began elsewhere
        {{150, 150}, {150, 150}, false, false},
    };
    for (const auto& c : cases) {
        log->calls.clear();
        button->interactable = c.interactable;
        Press(c.press);
        MoveTo(c.release);
        // Lets go in the cases without a click too, so the next case begins with nothing held.
        Release(c.release);
        EXPECT_EQ(log->calls.size(), c.clicks ? 1u : 0u)
            << c.press.x << "->" << c.release.x << " interactable " << c.interactable;
    }
}

TEST_F(WidgetEvents, AButtonLooksPressedOnlyWhilePressedAndOverIt) {
    Button* button = MakeButton(canvas, "Play", {100, 100}, {300, 200});
    button->pressedScale = 0.9f;
    auto* image = button->GetGameObject().GetComponent<Image>();
    auto* rect = button->GetGameObject().GetComponent<RectTransform>();
    // A green of 0.5 shows that the tint is multiplied into the image's own colour; with 1,
    // replacing the colour would give the same result.
    image->color = Color{1, 0.5f, 1, 1};
    Frames(1);
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 1}));

    Press({150, 150});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FLOAT_EQ(image->color.g, 0.5f * button->pressedColor.g);
    EXPECT_FLOAT_EQ(rect->localScale.x, 0.9f);
    // Still held, but off the button: the pressed look has to go before the release.
    MoveTo({400, 500});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
    Release({400, 500});
    // The image's own colour must come back exactly, with nothing left of the tint.
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 1}));

    button->interactable = false;
    Frames(1);
    EXPECT_FLOAT_EQ(image->color.a, button->disabledColor.a);
}

TEST_F(WidgetEvents, ElementsOutsideTheirMaskAreNotHit) {
    // A viewport masks a list whose second row hangs below it, over a button outside.
    MakeButton(canvas, "Below", {0, 0}, {480, 800});
    GameObject* viewport = Box(canvas, "Viewport", {0, 400}, {480, 600});
    viewport->AddComponent<Mask>();
    // Covers the same area as Row0 but isn't its parent, so its mask doesn't clip the rows, and
    // Row1 can be hit at y 450, below it.
    GameObject* inner = Box(viewport, "Inner", {0, 100}, {480, 200});
    inner->AddComponent<Mask>();
    MakeButton(viewport, "Row0", {0, 100}, {480, 200});
    MakeButton(viewport, "Row1", {0, -100}, {480, 100});

    const struct {
        // Row1 runs from y 300 to 500 on the canvas, and the viewport starts at 400. The point at
        // 350 is within Row1's rectangle but outside the mask, so it falls through to Below.
        glm::vec2 point;
        const char* expected;
    } cases[] = {{{240, 550}, "Row0"}, {{240, 450}, "Row1"}, {{240, 350}, "Below"}};
    for (const auto& c : cases) {
        log->calls.clear();
        Tap(c.point);
        EXPECT_EQ(log->calls, std::vector<std::string>{c.expected}) << c.point.y;
    }

    UiRect clip;
    // Inner's lower edge is at 400 + 100 = 500 in canvas units. The canvas object has no mask on
    // it, hence the false result further down.
    ASSERT_TRUE(Mask::EffectiveClip(*inner, clip));
    EXPECT_EQ(clip.min, glm::vec2(0, 500));
    EXPECT_EQ(clip.max, glm::vec2(480, 600));
    EXPECT_FALSE(Mask::EffectiveClip(*canvas, clip));
}

TEST_F(WidgetEvents, ATouchAreaReportsDownEveryHeldFrameAndUpWithCanvasPositions) {
    // A screen twice the reference size: canvas units are half the pixels.
    WorldInput().SetScreenSize({960, 1600});
    GameObject* areaObject = Box(canvas, "Area", {0, 0}, {480, 800}, false);
    auto* area = areaObject->AddComponent<TouchArea>();
    area->onDown.push_back(Call(receiver, "Mark", "down"));
    area->onStay.push_back(Call(receiver, "Mark", "stay"));
    area->onUp.push_back(Call(receiver, "Mark", "up"));

    WorldInput().QueueTouch(4, TouchPhase::began, {200, 300});
    Frames(1);
    EXPECT_TRUE(area->Pressed());
    EXPECT_EQ(area->PointerPosition(), glm::vec2(100, 150));
    WorldInput().QueueTouch(4, TouchPhase::moved, {260, 500});
    Frames(1);
    EXPECT_EQ(area->PointerPosition(), glm::vec2(130, 250));
    // The press position keeps the point where the touch began while the pointer position moves
    // on.
    EXPECT_EQ(area->PressPosition(), glm::vec2(100, 150));
    Frames(1);  // held still: still reported
    WorldInput().QueueTouch(4, TouchPhase::ended, {300, 520});
    Frames(1);
    EXPECT_FALSE(area->Pressed());
    EXPECT_EQ(area->PointerPosition(), glm::vec2(150, 260));
    // Nothing more may be reported after the release. The frames of the press and the release give
    // down and up without a stay, so the two stays come from the frames between them.
    Frames(2);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "stay", "stay", "up"}));
}

TEST_F(WidgetEvents, AQuickTapOfAFingerBetweenTwoFramesStillClicks) {
    Button* button = Box(canvas, "Ok", {100, 100}, {200, 200})->AddComponent<Button>();
    button->onClick.push_back(Call(receiver, "Mark", "click"));
    // Two fingers, each down and up again before the next frame.
    for (int finger : {2, 3}) {
        WorldInput().QueueTouch(finger, TouchPhase::began, {150, 150});
        WorldInput().QueueTouch(finger, TouchPhase::ended, {152, 149});
    }
    // Both events of a finger are already waiting when the first frame starts, so the later one
    // must not replace the earlier. Four frames leave room for two taps.
    Frames(4);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"click", "click"}));
}

TEST_F(WidgetEvents, ButtonCallsLoadFromDataAndFollowACopyOfTheirTree) {
    GameObject* panel = Box(canvas, "Panel", {0, 0}, {480, 400}, false);
    auto* inner = panel->AddComponent<widgettest::CallLog>();
    Button* button = Box(panel, "Ok", {100, 100}, {200, 200})->AddComponent<Button>();
    std::string error;
    ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*button),
                                     nlohmann::json::parse(R"({"pressedScale": 0.9,
            "onClick": [{"method": "Mark", "argument": "ok"}, {"method": "Take", "argument": "7"}]})"),
                                     nullptr, error))
        << error;
    ASSERT_EQ(button->onClick.size(), 2u);
    // The data names no target, so both calls are pointed at the original panel here. Instantiate
    // must then redirect them to the copy, or the original's log would fill up.
    for (UiCall& call : button->onClick) call.target = panel;

    GameObject* copy = world.Instantiate(*panel, canvas);
    // Puts the copied button at y 500 to 600, clear of the original at 100 to 200, so the tap can
    // reach just the copy.
    copy->GetComponent<RectTransform>()->anchoredPosition = {0, 400};
    Tap({150, 550});
    auto* copied = copy->GetComponent<widgettest::CallLog>();
    EXPECT_EQ(copied->calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(copied->values, std::vector<float>{7.0f});
    EXPECT_TRUE(inner->calls.empty());
}

}  // namespace
