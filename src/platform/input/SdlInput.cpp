#include "platform/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"

KeyCode SdlInput::KeyOf(int scancode) {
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
        case SDL_SCANCODE_A:
            return KeyCode::a;
        case SDL_SCANCODE_D:
            return KeyCode::d;
        case SDL_SCANCODE_S:
            return KeyCode::s;
        case SDL_SCANCODE_W:
            return KeyCode::w;
        case SDL_SCANCODE_SPACE:
            return KeyCode::space;
        case SDL_SCANCODE_F11:
            return KeyCode::f11;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::enter;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::backspace;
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
        default:
            return ControllerButton::none;
    }
}

bool SdlInput::Queue(const SDL_Event& event, Input& input, Screen screen) {
    // Window coordinates have their origin at the top left; the game's at the bottom left.
    auto toScreen = [&](int x, int y) {
        return glm::vec2(x * screen.pixelsPerPoint, screen.drawable.y - y * screen.pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;
            SDL_Scancode scancode = event.key.keysym.scancode;
            input.QueueKey(KeyOf(scancode), event.type == SDL_KEYDOWN, static_cast<int>(scancode));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the touch events say it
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
        default:
            return false;
    }
}
