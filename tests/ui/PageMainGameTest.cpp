// The main screen's touch input and its focus and back-key rules, on a bare world: swipe
// thresholds scaled to the screen and shifted by the sensitivity, the stronger axis, one swipe a
// press, the double tap's radius and timer, and the pause (and quiet music) on a lost focus.
#include "ui/PageMainGame.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/SystemRegistration.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "state/Modules.h"
#include "ui/SwipeThresholds.h"

namespace {

constexpr glm::vec2 portrait{480, 800};
constexpr glm::vec2 tall{1080, 1920};

// The thresholds of the sensitivity setting, with the scene's base of 50 reference pixels.
float Threshold(int sensitivity) {
    Modules::valueSensitivity = sensitivity;
    return 50.0f + static_cast<float>(Modules::SensitivityOffset());
}

TEST(SwipeThresholdTest, AStrictlyLongerDragThanTheScaledThresholdIsASwipe) {
    Modules::ResetToDefaults();
    struct Case {
        glm::vec2 screen;
        int sensitivity;
        glm::vec2 drag;  // pixels, from (100, 100)
        SwipeDirection expected;
    };
    const float defaultThreshold = Threshold(60);  // 48 reference pixels
    ASSERT_EQ(defaultThreshold, 48.0f);
    for (const Case& c : {
             // 480x800, default sensitivity: 48 pixels is not enough, 49 is.
             Case{portrait, 60, {48, 0}, SwipeDirection::none},
             Case{portrait, 60, {49, 0}, SwipeDirection::right},
             Case{portrait, 60, {-49, 0}, SwipeDirection::left},
             Case{portrait, 60, {0, 48}, SwipeDirection::none},
             Case{portrait, 60, {0, 49}, SwipeDirection::up},
             Case{portrait, 60, {0, -49}, SwipeDirection::down},
             // 1080x1920: 108 pixels across, 115.2 up and down.
             Case{tall, 60, {108, 0}, SwipeDirection::none},
             Case{tall, 60, {108.5f, 0}, SwipeDirection::right},
             Case{tall, 60, {0, -115.2f}, SwipeDirection::none},
             Case{tall, 60, {0, -115.5f}, SwipeDirection::down},
             // Sensitivity 100 takes 40 reference pixels, 0 takes 60.
             Case{portrait, 100, {41, 0}, SwipeDirection::right},
             Case{portrait, 100, {40, 0}, SwipeDirection::none},
             Case{portrait, 0, {60, 0}, SwipeDirection::none},
             Case{portrait, 0, {61, 0}, SwipeDirection::right},
             // A diagonal with equal distances is vertical; the stronger axis decides.
             Case{portrait, 60, {60, 60}, SwipeDirection::up},
             Case{portrait, 60, {-70, 60}, SwipeDirection::left},
             Case{portrait, 60, {45, -60}, SwipeDirection::down},
         }) {
        const float threshold = Threshold(c.sensitivity);
        glm::vec2 start{100, 100};
        EXPECT_EQ(PageMainGame::JudgeSwipe(start, start + c.drag, c.screen, threshold, threshold),
                  c.expected)
            << c.screen.x << "x" << c.screen.y << " sensitivity " << c.sensitivity << " drag "
            << c.drag.x << "," << c.drag.y;
    }
    Modules::ResetToDefaults();
}

TEST(SwipeThresholdTest, TheDoubleTapRadiusIsTenReferencePixelsOfTheWidth) {
    EXPECT_FLOAT_EQ(PageMainGame::DoubleTapRadius(portrait), 10.0f);
    EXPECT_FLOAT_EQ(PageMainGame::DoubleTapRadius(tall), 22.5f);
}

class PageMainGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        input().SetScreenSize({480, 800});
        GameObject* camera = world.CreateObject("MainCamera");
        camera->AddComponent<SwipeThresholds>();
        music = camera->AddComponent<AudioSource>();
        music->volume = 0.8f;
        page = camera->AddComponent<PageMainGame>();
        world.RunFrame(1.0f / 60.0f);
    }
    void TearDown() override { Modules::ResetToDefaults(); }
    Input& input() { return world.Services().Get<Input>(); }
    void RunSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame)
            world.RunFrame(1.0f / 60.0f);
    }

    World world;
    InputSystem inputSystem;
    SystemRegistration inputRegistration = world.AddSystem(inputSystem);
    AudioSource* music = nullptr;
    PageMainGame* page = nullptr;
};

TEST_F(PageMainGameTest, APressSwipesOnceUntilItIsReleased) {
    page->PressAt({100, 100});
    page->HoldAt({140, 100});  // 40 of 48: not yet
    EXPECT_TRUE(page->firstSwipe);
    EXPECT_EQ(page->oldSwipe, "");
    page->HoldAt({200, 100});  // past it: a right swipe
    EXPECT_FALSE(page->firstSwipe);
    EXPECT_EQ(page->oldSwipe, "right");
    page->HoldAt({100, 100});  // back to the start and on to the left: nothing more
    page->HoldAt({0, 100});
    EXPECT_EQ(page->oldSwipe, "right");
    page->InputButtonUp();
    EXPECT_EQ(page->oldSwipe, "");
    EXPECT_FALSE(page->firstSwipe);
    page->HoldAt({0, 300});  // no press, no swipe
    EXPECT_EQ(page->oldSwipe, "");
}

TEST_F(PageMainGameTest, TwoTapsCloseInPlaceAndTimeAreADoubleTap) {
    struct Case {
        const char* what;
        float secondsBetween;
        glm::vec2 second;
        bool doubleTap;
    };
    for (const Case& c : {
             Case{"0.2 s apart at the same spot", 0.2f, {100, 100}, true},
             Case{"0.3 s apart", 0.3f, {100, 100}, false},
             Case{"11 reference pixels apart", 0.2f, {111, 100}, false},
         }) {
        page->ResetDoubleTap();
        page->PressAt({100, 100});
        page->InputButtonUp();
        RunSeconds(c.secondsBetween);
        page->PressAt(c.second);
        page->InputButtonUp();
        // A double tap consumes the first tap; otherwise the second is the one remembered.
        const bool consumed = page->oldTap == glm::vec2(-1000, -1000);
        EXPECT_EQ(consumed, c.doubleTap) << c.what;
        RunSeconds(0.3f);
    }
}

TEST_F(PageMainGameTest, TheFirstTapsTimerClearsATapArmedAfterADoubleTap) {
    page->PressAt({100, 100});
    RunSeconds(0.1f);
    page->PressAt({100, 100});  // the double tap
    RunSeconds(0.05f);
    page->PressAt({100, 100});  // arms a new one, 0.15 s after the first tap
    EXPECT_EQ(page->oldTap, glm::vec2(100, 100));
    RunSeconds(0.12f);  // the first tap's timer fires
    EXPECT_EQ(page->oldTap, glm::vec2(-1000, -1000));
}

TEST_F(PageMainGameTest, LosingTheFocusPausesARunAndNothingElse) {
    input().QueueFocus(false);
    RunSeconds(0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "the menu is not a run";
    input().QueueFocus(true);
    Modules::statusGame = StatusGame::play;
    RunSeconds(0.05f);
    input().QueueFocus(false);
    RunSeconds(0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::pause);
    EXPECT_EQ(world.Time().timeScale, 0.0f);
    EXPECT_TRUE(page->pausedByFocus);
    EXPECT_EQ(music->volume, 0.0f) << "the music goes quiet";
    // Without the pause dialog the pause key resumes it.
    input().QueueFocus(true);
    input().QueueKey(KeyCode::p, true);
    input().QueueKey(KeyCode::p, false);
    RunSeconds(0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(world.Time().timeScale, 1.0f);
    RunSeconds(0.05f);
    EXPECT_FALSE(page->pausedByFocus);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
}

TEST_F(PageMainGameTest, ATimeScaleOfZeroReleasesAHeldPressEveryFrame) {
    page->PressAt({100, 100});
    world.Time().timeScale = 0.0f;
    RunSeconds(0.05f);
    EXPECT_FALSE(page->firstSwipe);
    world.Time().timeScale = 1.0f;
    page->HoldAt({300, 100});
    EXPECT_EQ(page->oldSwipe, "") << "a finger held through a pause makes no swipe";
}

TEST_F(PageMainGameTest, AKeyOrAPadButtonStartsTheRunFromTheMenuUnlessADialogIsOpen) {
    GameObject* menu = world.CreateObject("UIMenu");
    GameObject* dialog = world.CreateObject("Dialog");
    page->containUIMenu = menu;
    page->comingSoonBox = dialog;
    // A camera without its start animation goes straight to the run (no runner: no walk-in).
    input().QueueControllerButton(ControllerButton::a, true);
    RunSeconds(0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "a dialog is open";
    dialog->SetActive(false);
    input().QueueControllerButton(ControllerButton::a, false);
    RunSeconds(0.05f);
    input().QueueControllerButton(ControllerButton::a, true);
    RunSeconds(0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(menu->ActiveSelf());

    Modules::statusGame = StatusGame::menu;
    menu->SetActive(true);
    input().QueueKey(KeyCode::enter, true);
    RunSeconds(0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
