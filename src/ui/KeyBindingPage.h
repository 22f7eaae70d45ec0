#pragma once
// The controls page of the settings dialog: a row an action (KeyBindingRow) with its keys and
// controller buttons. Clicking one of a row's keys makes the page wait for a key; the next key
// pressed (by where it sits on the keyboard) takes that place and is saved at once. A key that
// belonged to another action leaves it, and the page says so; Escape (or the pad's back button)
// stops waiting, F11 stays the fullscreen key. A button brings the default keys back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/input/InputCodes.h"

class Input;
class KeyBindingRow;
class Text;

class KeyBindingPage : public Component<KeyBindingPage> {
public:
    static constexpr const char* className = "KeyBindingPage";

    std::vector<Ref<KeyBindingRow>> rows;
    Ref<Text> status;  // what the page asks or says: waiting for a key, a key moved
    Color idleColor{0.16f, 0.62f, 0.56f, 1.0f};
    Color waitingColor{0.91f, 0.77f, 0.42f, 1.0f};

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<KeyBindingPage>& table);

    // Every row from the bindings in use, in the current language; nothing waits, nothing said.
    void StartShowMessage();
    // Waits for a key for place `slot` of `row`'s action (a second click stops waiting).
    void Choose(KeyBindingRow& row, int slot);
    void ButtonDefaultKeys();
    // Whether the page waits for a key, or took one this frame: the back key is then its own.
    bool HoldsKeys() const;
    bool Waiting() const { return waitingSlot >= 0 && waitingRow; }

protected:
    void Update() override;

private:
    void ShowRows();
    void StopWaiting();
    void SetStatus(const std::string& text);
    void TakeKey(KeyCode key);
    // Whether a pad button bound to the back action went down: it stops the waiting too.
    static bool PadBackDown(const Input& input);

    Ref<KeyBindingRow> waitingRow;
    int waitingSlot = -1;
    int64_t keyFrame = -1;  // the frame the page last took a key in
};
