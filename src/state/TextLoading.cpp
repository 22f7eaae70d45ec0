/*
 * Animates a label by rescheduling itself: CallStart takes the word for the current language and
 * queues UpdateText, which queues itself again after each step.
 */
#include "state/TextLoading.h"

#include "platform/core/FieldCodec.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"

void TextLoading::Reflect(FieldVisitor& v) {
    v.Field("textLoading", textLoading);
    v.Field("originText", originText);
    v.Field("numDots", numDots);
}

void TextLoading::DeclareMethods(MethodTable<TextLoading>& table) {
    table.Add("CallStart", &TextLoading::CallStart);
    table.Add("UpdateText", &TextLoading::UpdateText);
}

void TextLoading::CallStart() {
    originText = AllLanguages::topLoading[Modules::indexLanguage];
    // Drops a step still pending, so a second CallStart does not leave two chains running.
    CancelInvoke("UpdateText");
    numDots = 0;
    Invoke("UpdateText", 0.25f);
}

void TextLoading::UpdateText() {
    // Counts 1, 2, 3, then 0: at 3 the sum 4 is over the limit and wraps.
    numDots = numDots + 1 > 3 ? 0 : numDots + 1;
    if (textLoading)
        textLoading->text = originText + std::string(static_cast<size_t>(numDots), '.');
    Invoke("UpdateText", 1.0f);
}
