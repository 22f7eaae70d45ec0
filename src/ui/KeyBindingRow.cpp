/*
 * Fills one row of a key table from an InputActionMap and sends clicks on its two key buttons up
 * to the page. Show does all the display work: it asks the map for the action's keys, turns them
 * into text with KeyCapName and PadButtonName, and writes each label together with the font of the
 * current language. The row stores no bindings, so after a change of map or language its labels
 * stay as they were until Show runs again. ChooseSlot goes the other way and changes nothing in
 * the row itself.
 */
#include "ui/KeyBindingRow.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/KeyBindingPage.h"

namespace {

// An unset label is skipped, so a row can do without some of its texts. The font changes along
// with the text because it is picked by language.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (!label) return;
    label->text = text;
    label->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
}

std::string Upper(std::string_view name) {
    std::string text(name);
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char may hold. It works byte by byte, so letters of several UTF-8 bytes are
    // not converted.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void KeyBindingRow::Reflect(FieldVisitor& v) {
    v.Field("action", action);
    v.Field("caption", caption);
    v.Field("keyFirst", keyFirst);
    v.Field("keySecond", keySecond);
    v.Field("slotFirst", slotFirst);
    v.Field("slotSecond", slotSecond);
    v.Field("padButtons", padButtons);
}

void KeyBindingRow::DeclareMethods(MethodTable<KeyBindingRow>& table) {
    // The allowed argument range is 0 to 1, derived from `slots`, so it follows when that constant
    // changes.
    table.Add("ChooseSlot", &KeyBindingRow::ChooseSlot, {FieldRange{0, slots - 1}});
}

void KeyBindingRow::ChooseSlot(int slot) {
    // The page is looked up at each click, so the row keeps no pointer that could go stale when it
    // is moved to another parent.
    auto* page = GetGameObject().GetComponentInParent<KeyBindingPage>();
    if (!page) {
        spdlog::warn("{}: a key row outside a controls page", GetGameObject().Name());
        return;
    }
    page->Choose(*this, slot);
}

void KeyBindingRow::Show(const InputActionMap& map, int waitingSlot, Color idle, Color waiting) {
    SetLabel(caption, ActionLabel(action));
    const std::vector<KeyCode> keys = map.KeysOf(action);
    // Both arrays are sized by `slots`: raising that constant without adding entries here would
    // leave null pointers for the loop to dereference.
    const Ref<Text>* labels[slots] = {&keyFirst, &keySecond};
    const Ref<Image>* buttons[slots] = {&slotFirst, &slotSecond};
    for (int slot = 0; slot < slots; ++slot) {
        // An empty place shows a dash: the button is still there to bind one.
        const size_t at = static_cast<size_t>(slot);
        // With one key bound, place 0 shows its cap and place 1 the dash; a third key of the
        // action would not appear. A waitingSlot of -1 equals no place, so both buttons get the
        // idle color.
        SetLabel(*labels[slot], at < keys.size() ? KeyCapName(keys[at]) : "\xE2\x80\x94");
        if (*buttons[slot]) (*buttons[slot])->color = slot == waitingSlot ? waiting : idle;
    }
    std::string pad;
    for (const InputActionMap::Binding& binding : map.Bindings()) {
        // A binding without a controller button is skipped here. An action on leftShoulder and
        // dpadUp gives "LB D↑", and one with no button gives an empty label, not a dash.
        if (binding.action != action || binding.button == ControllerButton::none) continue;
        if (!pad.empty()) pad += ' ';
        pad += PadButtonName(binding.button);
    }
    SetLabel(padButtons, pad);
}

std::string KeyBindingRow::KeyCapName(KeyCode key) {
    switch (key) {
        case KeyCode::left:
            return "\xE2\x86\x90";  // ←
        case KeyCode::right:
            return "\xE2\x86\x92";  // →
        case KeyCode::up:
            return "\xE2\x86\x91";  // ↑
        case KeyCode::down:
            return "\xE2\x86\x93";  // ↓
        case KeyCode::escape:
            return "ESC";
        case KeyCode::backspace:
            return "BACKSPACE";
        case KeyCode::leftShift:
            return "L SHIFT";
        case KeyCode::rightShift:
            return "R SHIFT";
        case KeyCode::leftCtrl:
            return "L CTRL";
        case KeyCode::rightCtrl:
            return "R CTRL";
        case KeyCode::leftAlt:
            return "L ALT";
        case KeyCode::rightAlt:
            return "R ALT";
        default:
            break;
    }
    // The enum value serves directly as the index into the name table, with no range check, so
    // `key` must be a real enumerator.
    std::string_view name = EnumNames(KeyCode{})[static_cast<size_t>(key)];
    // The five letters of "digit" are dropped, so "digit7" reads "7".
    if (name.starts_with("digit")) name.remove_prefix(5);
    return Upper(name);
}

// Arrows are written as UTF-8 bytes, so they do not depend on the encoding the source is compiled
// with. A button not listed here falls back to its enumerator name in capitals.
std::string KeyBindingRow::PadButtonName(ControllerButton button) {
    switch (button) {
        case ControllerButton::leftShoulder:
            return "LB";
        case ControllerButton::rightShoulder:
            return "RB";
        case ControllerButton::dpadUp:
            return "D\xE2\x86\x91";
        case ControllerButton::dpadDown:
            return "D\xE2\x86\x93";
        case ControllerButton::dpadLeft:
            return "D\xE2\x86\x90";
        case ControllerButton::dpadRight:
            return "D\xE2\x86\x92";
        case ControllerButton::stickUp:
            return "L\xE2\x86\x91";
        case ControllerButton::stickDown:
            return "L\xE2\x86\x93";
        case ControllerButton::stickLeft:
            return "L\xE2\x86\x90";
        case ControllerButton::stickRight:
            return "L\xE2\x86\x92";
        default:
            break;
    }
    return Upper(EnumNames(ControllerButton{})[static_cast<size_t>(button)]);
}

// The result refers to an entry of the language tables, not to a copy. The language is read at the
// call, so a caller must ask again after it changes.
const std::string& KeyBindingRow::ActionLabel(InputAction action) {
    const int language = Modules::indexLanguage;
    switch (action) {
        case InputAction::moveLeft:
            return AllLanguages::menuKeyMoveLeft[language];
        case InputAction::moveRight:
            return AllLanguages::menuKeyMoveRight[language];
        case InputAction::jump:
            return AllLanguages::menuKeyJump[language];
        case InputAction::roll:
            return AllLanguages::menuKeyRoll[language];
        case InputAction::hoverboard:
            return AllLanguages::menuKeyHoverboard[language];
        case InputAction::pause:
            return AllLanguages::menuKeyPause[language];
        case InputAction::back:
        // Both remaining values end in the back label. With no default case, a compiler that
        // checks enum switches can report an action added without a label.
        case InputAction::count:
            break;
    }
    return AllLanguages::menuKeyBack[language];
}
