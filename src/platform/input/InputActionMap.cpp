#include "platform/input/InputActionMap.h"

InputActionMap InputActionMap::Defaults() {
    InputActionMap map;
    map.Bind(InputAction::moveLeft, KeyCode::left);
    map.Bind(InputAction::moveLeft, KeyCode::a);
    map.Bind(InputAction::moveRight, KeyCode::right);
    map.Bind(InputAction::moveRight, KeyCode::d);
    map.Bind(InputAction::jump, KeyCode::up);
    map.Bind(InputAction::jump, KeyCode::w);
    map.Bind(InputAction::jump, KeyCode::space);
    map.Bind(InputAction::roll, KeyCode::down);
    map.Bind(InputAction::roll, KeyCode::s);
    map.Bind(InputAction::back, KeyCode::escape);
    return map;
}

void InputActionMap::Bind(InputAction action, KeyCode key) {
    bindings.push_back({action, key, ControllerButton::none});
}

void InputActionMap::Bind(InputAction action, ControllerButton button) {
    bindings.push_back({action, KeyCode::none, button});
}

void InputActionMap::Unbind(InputAction action) {
    std::erase_if(bindings, [action](const Binding& binding) { return binding.action == action; });
}
