#pragma once
// Turns SDL's keyboard, mouse, touch and game-controller events, and the window's focus, into a
// world's Input queue.
// Keys are read by scancode, the key's place on the keyboard rather than the letter the layout
// prints on it, so WASD steer from the same keys on any layout. Window events are left to the
// window.
#include <glm/vec2.hpp>

#include "platform/input/InputCodes.h"

union SDL_Event;
class Input;

class SdlInput {
public:
    // Where the events land and how window coordinates become screen pixels.
    struct Screen {
        glm::ivec2 drawable{0};    // drawable pixels
        float pixelsPerPoint = 1;  // drawable pixels per window coordinate (HiDPI)
    };

    // Queues `event` on `input` when it is an input event; false for any other.
    static bool Queue(const SDL_Event& event, Input& input, Screen screen);
    // The game's code for a physical key (an SDL_Scancode); KeyCode::none for keys it ignores.
    static KeyCode KeyOf(int scancode);
    // The game's name for a controller button (an SDL_GameControllerButton).
    static ControllerButton ButtonOf(int button);

    // Game controllers: once started, pads plugged in (before or during the game) are opened
    // as their "device added" events arrive and closed when unplugged, their held buttons
    // released. False (logged) when SDL has no controller support here.
    static bool StartControllers();
    static void StopControllers();

private:
    static void OpenController(int deviceIndex);
    static void CloseController(int instanceId, Input& input);
    static void QueueAxis(const SDL_Event& event, Input& input);
};
