/*
 * Registers the button's fields and tap handler by name, and passes a tap on as a message carrying
 * the language index.
 */
#include "services/ButtonLanguage.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

void ButtonLanguage::Reflect(FieldVisitor& v) {
    v.Field("indexLang", indexLang);
    v.Field("listLanguageBox", listLanguageBox);
}

void ButtonLanguage::DeclareMethods(MethodTable<ButtonLanguage>& table) {
    table.Add("ClickButton", &ButtonLanguage::ClickButton);
}

void ButtonLanguage::ClickButton() {
    // Without a chooser assigned, a tap does nothing.
    if (listLanguageBox) listLanguageBox->SendMessage("ChangeLanguage", indexLang);
}
