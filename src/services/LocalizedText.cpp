/*
 * Copies one message of the language tables into a Text label, with its font. Refresh does the
 * work: Start calls it once, and LateUpdate calls it again when Modules::indexLanguage differs
 * from the index last shown. It can also be called by name.
 */
#include "services/LocalizedText.h"

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/LanguageMessages.h"
#include "state/Modules.h"

void LocalizedText::Reflect(FieldVisitor& v) {
    v.Field("message", message);
    v.Field("explanation", explanation);
}

void LocalizedText::DeclareMethods(MethodTable<LocalizedText>& table) {
    table.Add("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::Start() {
    Refresh();
}

void LocalizedText::LateUpdate() {
    if (shownLanguage != Modules::indexLanguage) Refresh();
}

void LocalizedText::Refresh() {
    // Stored before the early returns, so a missing label or unknown message is tried once per
    // language change; otherwise LateUpdate would retry and log the error every frame.
    shownLanguage = Modules::indexLanguage;
    auto* label = GetGameObject().GetComponent<Text>();
    const LanguageMessage* found = LanguageMessages::Find(message);
    if (!label) return;
    if (!found) {
        spdlog::error("{}: there is no message named {}", GetGameObject().Name(), message);
        return;
    }
    const LanguageTexts& texts = AllLanguages::Editions()[shownLanguage];
    label->text = texts.*found->text;
    label->font = explanation ? texts.fontFamilyB : texts.fontFamilyA;
}
