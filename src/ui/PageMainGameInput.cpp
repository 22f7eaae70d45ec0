// The main screen's input: swipes and double taps on the touch area (the mouse is the finger on
// the desktop), the keyboard and gamepad actions, the back key and the window's focus.
//
// Swipe thresholds are in pixels of the 480x800 reference screen (SwipeThresholds, shifted by
// the sensitivity setting) and scaled to the real screen: horizontal distances by its width,
// vertical ones by its height.
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/TouchArea.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "ui/PageMainGame.h"
#include "ui/SwipeThresholds.h"

namespace {

constexpr glm::vec2 noTap{-1000.0f, -1000.0f};

const char* DirectionWord(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::left:
            return "left";
        case SwipeDirection::right:
            return "right";
        case SwipeDirection::up:
            return "up";
        case SwipeDirection::down:
            return "down";
        case SwipeDirection::none:
            break;
    }
    return "";
}

}  // namespace

SwipeDirection PageMainGame::JudgeSwipe(glm::vec2 start, glm::vec2 p, glm::vec2 screen,
                                        float minSwipeX, float minSwipeY) {
    const float dx = std::abs(p.x - start.x);
    const float dy = std::abs(p.y - start.y);
    const glm::vec2 reference = Modules::KTCScenes;
    if (dx > dy) {
        if (dx <= minSwipeX * screen.x / reference.x) return SwipeDirection::none;
        return p.x - start.x > 0 ? SwipeDirection::right : SwipeDirection::left;
    }
    // A tie is vertical. A press that has not moved is no swipe (dy 0 is never past a threshold).
    if (dy <= minSwipeY * screen.y / reference.y) return SwipeDirection::none;
    return p.y - start.y > 0 ? SwipeDirection::up : SwipeDirection::down;
}

float PageMainGame::DoubleTapRadius(glm::vec2 screen) {
    return screen.x / Modules::KTCScenes.x * doubleTapReference;
}

SwipeThresholds* PageMainGame::Thresholds() const {
    if (auto* own = GetGameObject().GetComponent<SwipeThresholds>()) return own;
    GameObject* input = Modules::swipeInput.Get();
    return input ? input->GetComponent<SwipeThresholds>() : nullptr;
}

glm::vec2 PageMainGame::ScreenSize() const {
    return glm::vec2(GetWorld().Services().Get<Input>().ScreenSize());
}

glm::vec2 PageMainGame::PointerPosition() const {
    if (const TouchArea* area = touchArea.Get()) return area->ScreenPosition();
    const Input& input = GetWorld().Services().Get<Input>();
    return input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
}

void PageMainGame::InputButtonDown() {
    PressAt(PointerPosition());
}

void PageMainGame::InputButtonStay() {
    HoldAt(PointerPosition());
}

void PageMainGame::PressAt(glm::vec2 p) {
    if (glm::length(p - oldTap) > DoubleTapRadius(ScreenSize())) {
        oldTap = p;
        Invoke("ResetDoubleTap", doubleTapSeconds);
    } else {
        UseSkis();
        oldTap = noTap;  // the pending timer still runs, and clears whatever tap is armed then
    }
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::HoldAt(glm::vec2 p) {
    if (!firstSwipe) return;
    const SwipeThresholds* thresholds = Thresholds();
    const float minX = thresholds ? thresholds->minSwipeDistX : 50.0f;
    const float minY = thresholds ? thresholds->minSwipeDistY : 50.0f;
    SwipeDirection direction = JudgeSwipe(startPos, p, ScreenSize(), minX, minY);
    if (direction == SwipeDirection::none) return;
    // A second finger that presses while the first has already swiped does not buffer its move.
    const bool checkMoreMove = oldSwipe.empty();
    oldSwipe = DirectionWord(direction);
    Swipe(direction, checkMoreMove);
    firstSwipe = false;
}

void PageMainGame::InputButtonUp() {
    oldSwipe.clear();
    firstSwipe = false;
}

void PageMainGame::ResetDoubleTap() {
    oldTap = noTap;
}

void PageMainGame::Swipe(SwipeDirection direction, bool checkMoreMove) {
    HeroController* hero = Runner();
    if (!hero) return;
    switch (direction) {
        case SwipeDirection::left:
            hero->MoveLeft(checkMoreMove);
            break;
        case SwipeDirection::right:
            hero->MoveRight(checkMoreMove);
            break;
        case SwipeDirection::up:
            hero->MoveUp(checkMoreMove);
            break;
        case SwipeDirection::down:
            hero->MoveDown(checkMoreMove);
            break;
        case SwipeDirection::none:
            break;
    }
}

void PageMainGame::UseSkis() {
    // The runner decides: the board, and the tutorial's board step with it.
    if (GameObject* runner = Modules::mainCharacter.Get()) {
        runner->SendMessage("UseSkis", {}, /*requireReceiver=*/false);
    }
}

void PageMainGame::ReadKeysAndPad() {
    const Input& input = GetWorld().Services().Get<Input>();
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::menu) {
        // Any steering key or pad button (and the pad's start) starts the run from the menu, as
        // a tap does.
        const bool start =
            input.GetActionDown(InputAction::moveLeft) ||
            input.GetActionDown(InputAction::moveRight) || input.GetActionDown(InputAction::jump) ||
            input.GetActionDown(InputAction::roll) ||
            input.GetActionDown(InputAction::hoverboard) ||
            input.GetActionDown(InputAction::pause) || input.GetKeyDown(KeyCode::enter);
        const GameObject* menu = containUIMenu.Get();
        if (start && menu && menu->ActiveInHierarchy() && CheckNoMessageShow()) ClickPlayGame(true);
        return;
    }
    if (status != StatusGame::play) return;
    if (input.GetActionDown(InputAction::pause) && CheckNoMessageShow()) ButtonPauseGameClick();
    // Keys are swipes made one at a time: each may be buffered.
    if (input.GetActionDown(InputAction::moveLeft)) Swipe(SwipeDirection::left, true);
    if (input.GetActionDown(InputAction::moveRight)) Swipe(SwipeDirection::right, true);
    if (input.GetActionDown(InputAction::jump)) Swipe(SwipeDirection::up, true);
    if (input.GetActionDown(InputAction::roll)) Swipe(SwipeDirection::down, true);
    if (input.GetActionDown(InputAction::hoverboard)) UseSkis();
}

void PageMainGame::BackKey() {
    const Input& input = GetWorld().Services().Get<Input>();
    if (!input.GetActionDown(InputAction::back)) return;
    // A dialog open now, or closed by this same press earlier in the frame, keeps the key.
    if (!CheckNoMessageShow() || dialogShownLastFrame) return;
    if (Modules::statusGame == StatusGame::play) {
        ButtonPauseGameClick();
    } else if (Modules::statusGame == StatusGame::menu) {
        const GameObject* menu = containUIMenu.Get();
        if (menu && menu->ActiveInHierarchy()) ButtonSettingClick();
    }
}

void PageMainGame::ResumeStandInPause() {
    const Input& input = GetWorld().Services().Get<Input>();
    if (Modules::statusGame != StatusGame::pause || mesPauseGame) return;
    if (input.GetActionDown(InputAction::pause) || input.GetActionDown(InputAction::back) ||
        input.GetMouseButtonDown(0)) {
        spdlog::info("main screen: the run goes on");
        GetWorld().Time().timeScale = 1.0f;
        Modules::statusGame = StatusGame::play;
    }
}

void PageMainGame::CheckFocus() {
    const Input& input = GetWorld().Services().Get<Input>();
    if (!input.FocusLost() || Modules::statusGame != StatusGame::play) return;
    // A run is never lost to another window: it pauses and the music goes quiet.
    spdlog::info("main screen: the window lost the focus; the run pauses");
    pausedByFocus = true;
    SetMusicMuted(true);
    ButtonPauseGameClick();
}
