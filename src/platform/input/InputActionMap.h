#pragma once
// Which keys and controller buttons stand for each InputAction. An action is held while any of
// its keys or buttons is. The defaults bind the keyboard (arrows and WASD steer, space jumps,
// escape goes back); controller buttons are bound with Bind once the game offers them.
#include <optional>
#include <string>
#include <string_view>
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

    // The map as one line, every action with its keys and pad buttons ("pad:" before a button):
    // "moveLeft=left,a,pad:dpadLeft;moveRight=...". An action bound to nothing is "jump=".
    std::string ToText() const;
    // Reads ToText's form on top of the defaults: the actions it names get exactly the
    // bindings it lists, the others keep their default ones (so a line saved before an action
    // existed still works). Nullopt with `problem` set on a name it does not know.
    static std::optional<InputActionMap> FromText(std::string_view text, std::string& problem);
    // Gives `action` exactly the keys and buttons named in `names` (ToText's form after "=").
    bool Rebind(InputAction action, std::string_view names, std::string& problem);

    // The keys of `action`, in the order they were bound (its controller buttons left out).
    std::vector<KeyCode> KeysOf(InputAction action) const;
    // Puts `key` in place `slot` of `action`'s keys (after its last key when `slot` is past
    // them), in place of the key there. The key leaves any other action that had it: that
    // action is returned (nullopt when the key was free or already `action`'s).
    std::optional<InputAction> SetKey(InputAction action, size_t slot, KeyCode key);

private:
    std::vector<Binding> bindings;
};
