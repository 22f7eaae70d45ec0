/*
 * SDL events are filled in by hand and given to SdlInput::Queue, which translates them into
 * Input's own events; BeginFrame then makes them readable. Queue's result tells whether the event
 * is used up: false leaves it to the window as well, even if something was queued. Keys are
 * translated by scancode, and positions are turned into pixels counted from the lower left with
 * the help of `screen`.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace {

// SDL events as the window would poll them, made by hand: no window or display needed.
class SdlInputTest : public ::testing::Test {
protected:
    // `letter` is what the layout prints on the key; the scancode is where the key sits.
    void Key(SDL_Scancode scancode, SDL_Keycode letter, bool down) {
        // SDL_Event is a union, and `type` tells which member is to be read, so it has to match
        // the `key` member filled in below.
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = letter;
        EXPECT_TRUE(SdlInput::Queue(event, input, screen));
    }
    Input input;
    // The size is in pixels; pixelsPerPoint turns the window points of mouse events into the same
    // pixels.
    SdlInput::Screen screen{{540, 960}, 1.0f};
};

TEST_F(SdlInputTest, KeysAreReadByWhereTheySitNotByTheirLetter) {
    // An AZERTY keyboard: the key in W's place prints Z, the one in A's place prints Q.
    const struct {
        SDL_Scancode scancode;
        SDL_Keycode letter;
        KeyCode code;
        InputAction action;
    } keys[] = {{SDL_SCANCODE_W, SDLK_z, KeyCode::w, InputAction::jump},
                {SDL_SCANCODE_A, SDLK_q, KeyCode::a, InputAction::moveLeft},
                {SDL_SCANCODE_S, SDLK_s, KeyCode::s, InputAction::roll},
                {SDL_SCANCODE_D, SDLK_d, KeyCode::d, InputAction::moveRight},
                {SDL_SCANCODE_Z, SDLK_w, KeyCode::z, InputAction::count}};
    // In the last row the key prints W but sits in Z's place. A translation by letter would report
    // W and start a jump.
    for (const auto& key : keys) {
        Key(key.scancode, key.letter, true);
        input.BeginFrame();
        EXPECT_EQ(SdlInput::KeyOf(key.scancode), key.code) << key.scancode;
        EXPECT_TRUE(input.GetKeyDown(key.code)) << key.scancode;
        // InputAction::count is no action; here it marks a key that has none bound to it.
        if (key.action != InputAction::count) {
            EXPECT_TRUE(input.GetActionDown(key.action)) << key.scancode;
        }
        Key(key.scancode, key.letter, false);
        input.BeginFrame();
    }
    EXPECT_FALSE(input.GetKey(KeyCode::up));  // the Z key is not W, whatever it prints
}

TEST_F(SdlInputTest, ReleasingAKeepsTheLeftArrowHeld) {
    Key(SDL_SCANCODE_LEFT, SDLK_LEFT, true);
    Key(SDL_SCANCODE_A, SDLK_a, true);
    input.BeginFrame();
    // The arrow and A have separate key codes and meet only in the moveLeft action. Letting go of
    // A must neither report the arrow as released nor end the action, which lasts until the arrow
    // goes up too.
    Key(SDL_SCANCODE_A, SDLK_a, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::left));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::left));
    EXPECT_TRUE(input.GetAction(InputAction::moveLeft));
    Key(SDL_SCANCODE_LEFT, SDLK_LEFT, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetActionUp(InputAction::moveLeft));

    // Escape and a phone's back key share one code, each counted.
    Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true);
    Key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, true);
    input.BeginFrame();
    // Both scancodes give KeyCode::escape, so the code stays held only if the two presses were
    // queued with different holders.
    Key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::escape));
}

TEST_F(SdlInputTest, EveryLetterDigitAndFunctionKeyHasItsCode) {
    // The rows sit at the ends of runs of keys, where a translation by offset goes wrong first.
    // SDL numbers the digit row 1 to 9 and then 0, so 0 comes after 9. A key without a code, such
    // as the semicolon, gives KeyCode::none.
    const struct {
        SDL_Scancode scancode;
        KeyCode code;
    } keys[] = {{SDL_SCANCODE_B, KeyCode::b},           {SDL_SCANCODE_P, KeyCode::p},
                {SDL_SCANCODE_Z, KeyCode::z},           {SDL_SCANCODE_1, KeyCode::digit1},
                {SDL_SCANCODE_9, KeyCode::digit9},      {SDL_SCANCODE_0, KeyCode::digit0},
                {SDL_SCANCODE_F1, KeyCode::f1},         {SDL_SCANCODE_F10, KeyCode::f10},
                {SDL_SCANCODE_F11, KeyCode::f11},       {SDL_SCANCODE_F12, KeyCode::f12},
                {SDL_SCANCODE_RALT, KeyCode::rightAlt}, {SDL_SCANCODE_SEMICOLON, KeyCode::none}};
    for (const auto& key : keys) EXPECT_EQ(SdlInput::KeyOf(key.scancode), key.code) << key.scancode;
}

TEST_F(SdlInputTest, TheStickAndTheWindowFocusLandInTheQueue) {
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick axes run from -32768 to 32767 with y growing downward, while in Input up is
    // positive. The sign has to be turned: about -0.92 becomes 0.92, well past the half way that
    // holds stickUp.
    stick.caxis.value = -30000;  // pushed away from the player: up
    EXPECT_TRUE(SdlInput::Queue(stick, input, screen));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // False does not mean ignored: the loss is queued all the same, as FocusLost shows below.
    EXPECT_FALSE(SdlInput::Queue(focus, input, screen));  // the window sees it too
    input.BeginFrame();
    EXPECT_TRUE(input.GetActionDown(InputAction::jump));
    EXPECT_TRUE(input.FocusLost());
}

TEST_F(SdlInputTest, FingersMiceAndControllersLandInTheQueue) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;  // from the top
    EXPECT_TRUE(SdlInput::Queue(finger, input, screen));
    // Down and up arrive before any frame, so the end of the touch waits for the second frame, and
    // the click and the pad queued after it wait too.
    finger.type = SDL_FINGERUP;
    EXPECT_TRUE(SdlInput::Queue(finger, input, screen));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 60;
    screen.pixelsPerPoint = 2.0f;  // a HiDPI screen
    EXPECT_TRUE(SdlInput::Queue(click, input, screen));
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    EXPECT_TRUE(SdlInput::Queue(pad, input, screen));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(SdlInput::Queue(quit, input, screen));  // the window's own

    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::began);
    // Fingers come as fractions of the screen: 0.25 * 540 = 135, and with y turned over (1 - 0.25)
    // * 960 = 720.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(135, 720));
    EXPECT_FALSE(input.GetMouseButton(0));  // behind the finger's release, which waits a frame
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ended);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // The click comes in points from the top: 100 * 2 = 200, and 960 - 60 * 2 = 840. The height is
    // already in pixels and must not be scaled again.
    EXPECT_EQ(input.MousePosition(), glm::vec2(200, 840));
    EXPECT_TRUE(input.GetControllerButtonDown(ControllerButton::dpadLeft));
}

}  // namespace
