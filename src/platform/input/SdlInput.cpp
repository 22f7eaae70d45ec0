/*
 * Translates SDL events, one at a time, into calls on the game's Input. Queue chooses by event
 * type, converts positions to pixels counted from the bottom left, and passes SDL's codes through
 * KeyOf and ButtonOf on the way. Controllers need more steps: StartControllers turns on SDL's
 * subsystem, each device-added event then opens a pad, and only an open pad sends button and axis
 * events. Nothing is stored here; SDL itself remembers which pads are open, and they are looked up
 * by instance id.
 */
#include "platform/input/SdlInput.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include <spdlog/spdlog.h>

#include "platform/input/Input.h"

namespace {

// KeyCode runs of keys that SDL numbers one after another.
KeyCode LetterOf(int scancode) {
    // Indexed by the distance from SDL_SCANCODE_A, so C gives index 2 and KeyCode::c; the letters
    // need not be consecutive in KeyCode. The index is not checked, so callers must pass only A to
    // Z, as KeyOf does.
    static constexpr KeyCode letters[] = {
        KeyCode::a, KeyCode::b, KeyCode::c, KeyCode::d, KeyCode::e, KeyCode::f, KeyCode::g,
        KeyCode::h, KeyCode::i, KeyCode::j, KeyCode::k, KeyCode::l, KeyCode::m, KeyCode::n,
        KeyCode::o, KeyCode::p, KeyCode::q, KeyCode::r, KeyCode::s, KeyCode::t, KeyCode::u,
        KeyCode::v, KeyCode::w, KeyCode::x, KeyCode::y, KeyCode::z};
    return letters[scancode - SDL_SCANCODE_A];
}

KeyCode DigitOf(int scancode) {
    // SDL counts the top row from 1 to 9, then 0.
    if (scancode == SDL_SCANCODE_0) return KeyCode::digit0;
    // Relies on digit1 to digit9 being consecutive in KeyCode: key 3 lies 2 past SDL_SCANCODE_1
    // and gives digit1 + 2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::digit1) + scancode - SDL_SCANCODE_1);
}

KeyCode FunctionKeyOf(int scancode) {
    // F11 and F12 are picked by name, so only f1 to f10 have to be consecutive in KeyCode; F5
    // becomes f1 + 4.
    if (scancode == SDL_SCANCODE_F11) return KeyCode::f11;
    if (scancode == SDL_SCANCODE_F12) return KeyCode::f12;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::f1) + scancode - SDL_SCANCODE_F1);
}

}  // namespace

KeyCode SdlInput::KeyOf(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return LetterOf(scancode);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return DigitOf(scancode);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return FunctionKeyOf(scancode);
    }
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:  // a phone's back key means what escape does
            return KeyCode::escape;
        case SDL_SCANCODE_LEFT:
            return KeyCode::left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::right;
        case SDL_SCANCODE_UP:
            return KeyCode::up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::down;
        case SDL_SCANCODE_SPACE:
            return KeyCode::space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::enter;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::tab;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::leftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::rightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::leftCtrl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::rightCtrl;
        case SDL_SCANCODE_LALT:
            return KeyCode::leftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::rightAlt;
        default:
            return KeyCode::none;
    }
}

ControllerButton SdlInput::ButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return ControllerButton::a;
        case SDL_CONTROLLER_BUTTON_B:
            return ControllerButton::b;
        case SDL_CONTROLLER_BUTTON_X:
            return ControllerButton::x;
        case SDL_CONTROLLER_BUTTON_Y:
            return ControllerButton::y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return ControllerButton::back;
        case SDL_CONTROLLER_BUTTON_START:
            return ControllerButton::start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return ControllerButton::leftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return ControllerButton::rightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return ControllerButton::dpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return ControllerButton::dpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return ControllerButton::dpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return ControllerButton::dpadRight;
        // Buttons without a counterpart, such as the guide button or a stick click, become none,
        // and Queue still passes them on with that code.
        default:
            return ControllerButton::none;
    }
}

bool SdlInput::Queue(const SDL_Event& event, Input& input, Screen screen) {
    // Window coordinates have their origin at the top left; the game's at the bottom left.
    auto toScreen = [&](int x, int y) {
        // On a drawable 1600 pixels high with 2 pixels per point, y = 100 becomes 1600 - 200 =
        // 1400.
        return glm::vec2(x * screen.pixelsPerPoint, screen.drawable.y - y * screen.pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL keeps sending key-down events while a key is held. They count as handled but are
            // not queued, so holding a key gives a single press.
            if (event.key.repeat) return true;
            SDL_Scancode scancode = event.key.keysym.scancode;
            // The raw scancode goes along with the code because several keys can share one: Return
            // and the keypad's Enter both become enter, and the scancode still tells them apart.
            input.QueueKey(KeyOf(scancode), event.type == SDL_KEYDOWN, static_cast<int>(scancode));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the touch events say it
            // SDL counts mouse buttons from 1, so left, middle and right are queued as 0, 1 and 2.
            input.QueueMouseButton(event.button.button - 1, event.type == SDL_MOUSEBUTTONDOWN,
                                   toScreen(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.QueueMouseMove(toScreen(event.motion.x, event.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                               : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                            : TouchPhase::moved;
            // Finger positions are fractions of the window, so they scale by the drawable size and
            // need no pixelsPerPoint; y = 0.25 on 1600 pixels lands at 1200.
            glm::vec2 position(event.tfinger.x * screen.drawable.x,
                               (1.0f - event.tfinger.y) * screen.drawable.y);
            input.QueueTouch(static_cast<int>(event.tfinger.fingerId), phase, position);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Only controllers the game has opened (SDL_GameControllerOpen) report; the
            // instance id tells two pads pressing the same button apart.
            input.QueueControllerButton(ButtonOf(event.cbutton.button),
                                        event.type == SDL_CONTROLLERBUTTONDOWN,
                                        static_cast<int>(event.cbutton.which));
            return true;
        case SDL_CONTROLLERAXISMOTION:
            QueueAxis(event, input);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event below it is an instance id,
            // so the two helpers take different kinds of number.
            OpenController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which, input);
            return true;
        case SDL_WINDOWEVENT:
            // The window handles its own events too: only the focus is the game's business.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.QueueFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.QueueFocus(true);
            // False even when a focus change was queued, so the caller does not take the event as
            // used up.
            return false;
        default:
            return false;
    }
}

bool SdlInput::StartControllers() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        spdlog::warn("input: no game controllers ({})", SDL_GetError());
        return false;
    }
    // Pads plugged in before the game started arrive as "device added" events too.
    return true;
}

// Goes from device index to instance id to open pad; the lookup gives null for devices that were
// never opened. The pads are closed first, while the subsystem they belong to is still running.
void SdlInput::StopControllers() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_GameController* pad =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (pad) SDL_GameControllerClose(pad);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A pad that is already open is left alone. SDL counts the opens of a pad, and CloseController
    // closes it just once, so a second open would keep it alive after unplugging.
    if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        spdlog::warn("input: could not open controller {} ({})", deviceIndex, SDL_GetError());
        return;
    }
    spdlog::info("input: controller \"{}\" connected", SDL_GameControllerName(pad));
}

void SdlInput::CloseController(int instanceId, Input& input) {
    // Done before the lookup, so that held buttons are let go even when SDL finds no open pad for
    // this id.
    input.ReleaseController(instanceId);
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    if (!pad) return;
    // The name is read before the close, which may free the pad.
    spdlog::info("input: controller \"{}\" disconnected", SDL_GameControllerName(pad));
    SDL_GameControllerClose(pad);
}

// Queues only the left stick; other axes are dropped, though Queue still reports the event as
// handled. The clamp matters at one end: -32768 / 32767 falls just below -1. The y value is
// negated so that pushing the stick up is positive.
void SdlInput::QueueAxis(const SDL_Event& event, Input& input) {
    // SDL's axes run from -32768 to 32767 with y growing downward.
    float value = std::clamp(event.caxis.value / 32767.0f, -1.0f, 1.0f);
    int controller = static_cast<int>(event.caxis.which);
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        input.QueueControllerAxis(StickAxis::x, value, controller);
    } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        input.QueueControllerAxis(StickAxis::y, -value, controller);
    }
}
