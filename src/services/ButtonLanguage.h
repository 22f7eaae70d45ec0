#pragma once
// One entry of the language chooser: tapping it asks the chooser to switch to its language.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ButtonLanguage : public Component<ButtonLanguage> {
public:
    static constexpr const char* className = "ButtonLanguage";

    int indexLang = 0;
    Ref<GameObject> listLanguageBox;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ButtonLanguage>& table);

    void ClickButton();
};
