/*
 * Asks for a rating and records when the player agrees to give one. StartShowMessage opens the box
 * and sets `shown`; the rate button, the close button or the back key clears it, so one showing
 * takes one answer. Closing leaves clickRate as it was.
 */
#include "ui/MessageRate.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/device/UrlOpener.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"

void MessageRate::Reflect(FieldVisitor& v) {
    v.Field("textTitle", textTitle);
    v.Field("textNote", textNote);
    v.Field("textButton", textButton);
    v.Field("box", box);
}

void MessageRate::DeclareMethods(MethodTable<MessageRate>& table) {
    table.Add("StartShowMessage", &MessageRate::StartShowMessage);
    table.Add("ButtonRateClick", &MessageRate::ButtonRateClick);
    table.Add("ButtonCloseClick", &MessageRate::ButtonCloseClick);
    table.Add("IsShown", &MessageRate::IsShown);
}

void MessageRate::StartShowMessage() {
    DialogBox::Open(Box());
    shown = true;
    // The labels are filled at each opening, so a language chosen since the last one shows up
    // here.
    const int language = Modules::indexLanguage;
    DialogBox::SetLabel(textTitle, AllLanguages::menuRate[language]);
    DialogBox::SetLabel(textNote, AllLanguages::menuNoteRate[language]);
    DialogBox::SetLabel(textButton, AllLanguages::menuButtonRate[language]);
}

void MessageRate::ButtonRateClick() {
    if (!shown) return;
    // Cleared first, so a second tap cannot open the page again while the box is closing.
    shown = false;
    // Build settings both: anything but a web address is refused (and logged) by the opener.
    UrlOpener::Open(Modules::linkChange + Modules::linkStoreGame);
    // The mark is set before SaveRateGame, which takes no argument and so depends on the value
    // already being in place.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    DialogBox::Close(Box());
    DialogBox::PlayButtonSound();
}

void MessageRate::ButtonCloseClick() {
    if (!shown) return;
    shown = false;
    DialogBox::Close(Box());
    DialogBox::PlayButtonSound();
}

bool MessageRate::IsShown() const {
    return Box().ActiveInHierarchy();
}

void MessageRate::Update() {
    // `shown` is tested before the key, so after an answer the back key no longer counts for this
    // dialog, even if its box is still visible.
    if (shown && DialogBox::BackKeyDown(GetGameObject())) ButtonCloseClick();
}
