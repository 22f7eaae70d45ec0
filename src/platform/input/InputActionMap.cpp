/*
 * Keeps the bindings as one flat list, each entry tying an action to either a key or a controller
 * button, with the other field left at none. The order of entries matters: an action's keys are
 * numbered by their place in the list, which KeysOf reports and SetKey takes as its slot. ToText
 * writes the list out by enum names, and FromText reads such a line back by passing each entry to
 * Rebind.
 */
#include "platform/input/InputActionMap.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"

namespace {

constexpr std::string_view padPrefix = "pad:";

// Looks the name up by the enum's number, so EnumNames must list the names in the order of the
// enum. The view outlives the temporary array because it points at a string literal.
template <class Enum>
std::string_view NameOf(Enum value) {
    return EnumNames(Enum{})[static_cast<size_t>(value)];
}

// The enum value named `name`, leaving out the none and count placeholders.
template <class Enum>
std::optional<Enum> Named(std::string_view name) {
    auto names = EnumNames(Enum{});
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        auto value = static_cast<Enum>(i);
        // A placeholder read from text would otherwise become a binding that stands for no key or
        // button.
        if (names[i] == "none" || names[i] == "count") return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace

// The order of the calls sets the slots: for moveLeft the left arrow is slot 0 and A is slot 1.
InputActionMap InputActionMap::Defaults() {
    InputActionMap map;
    map.Bind(InputAction::moveLeft, KeyCode::left);
    map.Bind(InputAction::moveLeft, KeyCode::a);
    map.Bind(InputAction::moveRight, KeyCode::right);
    map.Bind(InputAction::moveRight, KeyCode::d);
    map.Bind(InputAction::jump, KeyCode::up);
    map.Bind(InputAction::jump, KeyCode::w);
    map.Bind(InputAction::roll, KeyCode::down);
    map.Bind(InputAction::roll, KeyCode::s);
    map.Bind(InputAction::hoverboard, KeyCode::space);
    map.Bind(InputAction::pause, KeyCode::p);
    map.Bind(InputAction::back, KeyCode::escape);
    // A pad steers with the d-pad or the left stick; A is the double tap, B goes back.
    map.Bind(InputAction::moveLeft, ControllerButton::dpadLeft);
    // Stick directions are bound like other buttons, since Input turns the stick's position into
    // presses of them.
    map.Bind(InputAction::moveLeft, ControllerButton::stickLeft);
    map.Bind(InputAction::moveRight, ControllerButton::dpadRight);
    map.Bind(InputAction::moveRight, ControllerButton::stickRight);
    map.Bind(InputAction::jump, ControllerButton::dpadUp);
    map.Bind(InputAction::jump, ControllerButton::stickUp);
    map.Bind(InputAction::roll, ControllerButton::dpadDown);
    map.Bind(InputAction::roll, ControllerButton::stickDown);
    map.Bind(InputAction::hoverboard, ControllerButton::a);
    map.Bind(InputAction::back, ControllerButton::b);
    map.Bind(InputAction::pause, ControllerButton::start);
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

// An action without bindings is still written, as in "jump=". Left out, it would get its default
// bindings back when FromText reads the line.
std::string InputActionMap::ToText() const {
    std::string text;
    for (size_t a = 0; a < static_cast<size_t>(InputAction::count); ++a) {
        auto action = static_cast<InputAction>(a);
        if (!text.empty()) text += ';';
        text += NameOf(action);
        text += '=';
        bool first = true;
        for (const Binding& binding : bindings) {
            if (binding.action != action) continue;
            if (!first) text += ',';
            first = false;
            if (binding.key != KeyCode::none) {
                text += NameOf(binding.key);
            } else {
                text += padPrefix;
                text += NameOf(binding.button);
            }
        }
    }
    return text;
}

// Names are gathered in a separate list first, so an unknown one returns false with the old
// bindings untouched. The prefix decides the kind: "a" is the key and "pad:a" the button. Empty
// names are skipped, so an empty list leaves the action bound to nothing.
bool InputActionMap::Rebind(InputAction action, std::string_view names, std::string& problem) {
    std::vector<Binding> chosen;
    for (std::string_view name : FieldText::Split(names, ',')) {
        name = FieldText::Trim(name);
        if (name.empty()) continue;
        if (name.starts_with(padPrefix)) {
            auto button = Named<ControllerButton>(name.substr(padPrefix.size()));
            if (!button) {
                problem = "no controller button \"" + std::string(name) + "\"";
                return false;
            }
            chosen.push_back({action, KeyCode::none, *button});
        } else {
            auto key = Named<KeyCode>(name);
            if (!key) {
                problem = "no key \"" + std::string(name) + "\"";
                return false;
            }
            chosen.push_back({action, *key, ControllerButton::none});
        }
    }
    Unbind(action);
    bindings.insert(bindings.end(), chosen.begin(), chosen.end());
    return true;
}

std::vector<KeyCode> InputActionMap::KeysOf(InputAction action) const {
    std::vector<KeyCode> keys;
    for (const Binding& binding : bindings) {
        if (binding.action == action && binding.key != KeyCode::none) keys.push_back(binding.key);
    }
    return keys;
}

std::optional<InputAction> InputActionMap::SetKey(InputAction action, size_t slot, KeyCode key) {
    // Where the action's keys stand in the list, in order.
    std::vector<size_t> places;
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].action == action && bindings[i].key != KeyCode::none) places.push_back(i);
    }
    // Searches only the action's own keys; places holds indexes into bindings, not keys.
    auto own = std::find_if(places.begin(), places.end(),
                            [&](size_t i) { return bindings[i].key == key; });
    // With keys left and a, asking for a in slot 0 gives a, left. A slot past the last key changes
    // nothing.
    if (own != places.end()) {
        // Already the action's: it changes places with the key in the place asked for.
        if (slot < places.size()) std::swap(bindings[*own].key, bindings[places[slot]].key);
        return std::nullopt;
    }
    std::optional<InputAction> takenFrom;
    // The former owner is looked up before the key is written below, or the new binding would be
    // found as well. It cannot be this action, whose own keys were handled above.
    for (const Binding& binding : bindings) {
        if (binding.key == key) takenFrom = binding.action;
    }
    if (slot < places.size()) {
        bindings[places[slot]].key = key;
    } else {
        bindings.push_back({action, key, ControllerButton::none});
    }
    // One action a key: it leaves the one that had it.
    if (takenFrom) {
        // Runs last because erasing shifts the indexes in places. With the defaults, putting space
        // in slot 0 of jump turns up, w into space, w; hoverboard loses space, keeps its pad
        // button and is returned.
        std::erase_if(bindings, [&](const Binding& binding) {
            return binding.key == key && binding.action == *takenFrom;
        });
    }
    return takenFrom;
}

// An entry replaces all of an action's defaults, pad buttons included: "jump=w" leaves jump with W
// alone. If an action is named twice, the later entry counts. On a bad name the half-filled map is
// discarded.
std::optional<InputActionMap> InputActionMap::FromText(std::string_view text,
                                                       std::string& problem) {
    InputActionMap map = Defaults();
    for (std::string_view entry : FieldText::Split(text, ';')) {
        entry = FieldText::Trim(entry);
        if (entry.empty()) continue;
        size_t equals = entry.find('=');
        std::string_view actionName = FieldText::Trim(entry.substr(0, equals));
        auto action = Named<InputAction>(actionName);
        // An entry without "=" has to be turned away here, since npos + 1 wraps to 0 and the whole
        // entry would be read as key names.
        if (equals == std::string_view::npos || !action) {
            problem = "no action \"" + std::string(actionName) + "\"";
            return std::nullopt;
        }
        if (!map.Rebind(*action, entry.substr(equals + 1), problem)) return std::nullopt;
    }
    return map;
}
