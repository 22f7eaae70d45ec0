/*
 * Lets the player rebind keys through one piece of state: the waiting row and its slot. Choose
 * sets it, Update watches the input while it is set, and TakeKey or StopWaiting ends it. Rows are
 * redrawn from the input's action map after each change, so they show the bindings in force.
 * keyFrame marks the frame a key was used up, so HoldsKeys can still claim it after the waiting
 * has ended.
 */
#include "ui/KeyBindingPage.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/KeyBindingRow.h"
#include "ui/KeyBindings.h"

void KeyBindingPage::Reflect(FieldVisitor& v) {
    v.Field("rows", rows);
    v.Field("status", status);
    v.Field("idleColor", idleColor);
    v.Field("waitingColor", waitingColor);
}

void KeyBindingPage::DeclareMethods(MethodTable<KeyBindingPage>& table) {
    table.Add("StartShowMessage", &KeyBindingPage::StartShowMessage);
    table.Add("ButtonDefaultKeys", &KeyBindingPage::ButtonDefaultKeys);
    table.Add("Waiting", &KeyBindingPage::Waiting);
}

void KeyBindingPage::StartShowMessage() {
    StopWaiting();
    SetStatus("");
}

void KeyBindingPage::Choose(KeyBindingRow& row, int slot) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (waitingRow.Get() == &row && waitingSlot == slot) {
        StopWaiting();
        SetStatus("");
        return;
    }
    waitingRow.Reset(&row);
    waitingSlot = slot;
    ShowRows();
    const int language = Modules::indexLanguage;
    SetStatus(KeyBindingRow::ActionLabel(row.action) + "\n" + AllLanguages::menuKeyPress[language]);
}

void KeyBindingPage::ButtonDefaultKeys() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Reset comes before StopWaiting, which redraws the rows and so shows the default keys.
    KeyBindings::Reset(GetWorld());
    StopWaiting();
    SetStatus(AllLanguages::menuKeysReset[Modules::indexLanguage]);
}

bool KeyBindingPage::HoldsKeys() const {
    // The frame test covers the rest of the frame in which waiting ended: the same press still
    // reads as down there, and Escape would otherwise also count as the dialog's back key.
    return Waiting() || keyFrame == GetWorld().Time().frameCount;
}

void KeyBindingPage::Update() {
    if (!Waiting()) return;
    // The page was closed or left for another one: nothing waits for a key any more.
    if (!waitingRow->GetGameObject().ActiveInHierarchy()) {
        StopWaiting();
        SetStatus("");
        return;
    }
    const Input& input = GetWorld().Services().Get<Input>();
    // Tested before the key loop, so Escape cancels and cannot be bound here.
    if (input.GetKeyDown(KeyCode::escape) || PadBackDown(input)) {
        keyFrame = GetWorld().Time().frameCount;
        StopWaiting();
        SetStatus("");
        return;
    }
    // Starts at 1, so code 0 is never taken. If several keys go down in one frame, the lowest code
    // wins. F11 is passed over and the page goes on waiting.
    for (int code = 1; code < static_cast<int>(KeyCode::count); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (key == KeyCode::f11 || !input.GetKeyDown(key)) continue;
        TakeKey(key);
        return;
    }
}

bool KeyBindingPage::PadBackDown(const Input& input) {
    // Looks the buttons up in the current bindings, so a rebound back button cancels too; bindings
    // without a button are skipped.
    for (const InputActionMap::Binding& binding : input.Actions().Bindings()) {
        if (binding.action != InputAction::back || binding.button == ControllerButton::none)
            continue;
        if (input.GetControllerButtonDown(binding.button)) return true;
    }
    return false;
}

void KeyBindingPage::TakeKey(KeyCode key) {
    KeyBindingRow& row = *waitingRow;
    // Copied now because StopWaiting clears the waiting row, while the messages below still need
    // the action.
    const InputAction action = row.action;
    keyFrame = GetWorld().Time().frameCount;
    // Must run before StopWaiting: that sets the slot to -1, which would turn into a huge index as
    // size_t, and its redraw has to find the new key in place.
    std::optional<InputAction> takenFrom =
        KeyBindings::SetKey(GetWorld(), action, static_cast<size_t>(waitingSlot), key);
    StopWaiting();
    const std::string keyName = KeyBindingRow::KeyCapName(key);
    const std::string& actionName = KeyBindingRow::ActionLabel(action);
    if (takenFrom) {
        SetStatus(AllLanguages::menuKeyMoved[Modules::indexLanguage] + " " + keyName + "\n" +
                  KeyBindingRow::ActionLabel(*takenFrom) + " \xE2\x86\x92 " + actionName);
    } else {
        SetStatus(actionName + ": " + keyName);
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void KeyBindingPage::ShowRows() {
    const InputActionMap& map = GetWorld().Services().Get<Input>().Actions();
    for (const Ref<KeyBindingRow>& row : rows) {
        if (!row) continue;
        // Only the waiting row gets a real slot; -1 tells the others that none of their places
        // waits.
        const int slot = row.Get() == waitingRow.Get() ? waitingSlot : -1;
        row->Show(map, slot, idleColor, waitingColor);
    }
}

void KeyBindingPage::StopWaiting() {
    // Cleared before the redraw, so that no row is still drawn as waiting.
    waitingRow.Reset();
    waitingSlot = -1;
    ShowRows();
}

void KeyBindingPage::SetStatus(const std::string& text) {
    if (!status) return;
    status->text = text;
    status->font = AllLanguages::listFontFamilyB[Modules::indexLanguage];
}
