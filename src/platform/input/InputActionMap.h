#pragma once
// Which keys and controller buttons stand for each InputAction. An action is held while any of
// its keys or buttons is. The defaults bind the keyboard (arrows and WASD steer, space jumps,
// escape goes back); controller buttons are bound with Bind once the game offers them.
#include <vector>

#include "platform/input/InputCodes.h"

class InputActionMap {
public:
    struct Binding {
        InputAction action = InputAction::back;
        KeyCode key = KeyCode::none;
        ControllerButton button = ControllerButton::none;
    };

    // The keyboard bindings the game starts with.
    static InputActionMap Defaults();

    void Bind(InputAction action, KeyCode key);
    void Bind(InputAction action, ControllerButton button);
    // Drops every binding of `action`.
    void Unbind(InputAction action);
    const std::vector<Binding>& Bindings() const { return bindings; }

private:
    std::vector<Binding> bindings;
};
