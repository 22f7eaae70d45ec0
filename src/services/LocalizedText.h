#pragma once
// Shows one of the game's messages on the label of its object, in the current language and in
// that language's font A (titles, buttons, labels) or B (explanations), and follows the player's
// language when it changes.
#include <string>

#include "platform/core/Behaviour.h"

class LocalizedText : public Component<LocalizedText> {
public:
    static constexpr const char* className = "LocalizedText";

    std::string message = "menuTapToPlay";  // a message name of the language tables
    bool explanation = false;               // font B instead of font A

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<LocalizedText>& table);

    // Sets the label's text and font from the tables now.
    void Refresh();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int shownLanguage = -1;
};
