#pragma once
// One row of the settings' controls page: an action's name, its first two keys (each a button
// that asks the page for a key to put there) and its controller buttons, shown but not
// rebindable here.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/input/InputActionMap.h"

class Image;
class Text;

class KeyBindingRow : public Component<KeyBindingRow> {
public:
    static constexpr const char* className = "KeyBindingRow";
    static constexpr int slots = 2;  // keys a row shows and binds

    InputAction action = InputAction::moveLeft;
    Ref<Text> caption;
    Ref<Text> keyFirst, keySecond;     // the labels of the two key buttons
    Ref<Image> slotFirst, slotSecond;  // the two key buttons, tinted while waiting for a key
    Ref<Text> padButtons;              // the controller buttons, for reading only

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<KeyBindingRow>& table);

    // A key button was clicked: the page waits for a key for place `slot` (0 or 1).
    void ChooseSlot(int slot);
    // Every label from `map` in the current language; `waitingSlot` (or -1) is tinted.
    void Show(const InputActionMap& map, int waitingSlot, Color idle, Color waiting);

    // What the player reads for a key: its cap on a US keyboard ("A", "SPACE", "←").
    static std::string KeyCapName(KeyCode key);
    // A controller button, short: "A", "START", "D←" (d-pad), "L←" (left stick).
    static std::string PadButtonName(ControllerButton button);
    // The action's name in the current language.
    static const std::string& ActionLabel(InputAction action);
};
