/*
 * Tells the player that a revival costs more keys than they have and takes one of two answers.
 * StartShowMessage opens the box and arms `choosing`; ButtonCancel, ButtonApply or the back key
 * then uses it up. Applying tries the revival once more, and if that fails it ends the offer just
 * as cancelling does, so the dialog closes after either answer.
 */
#include "ui/MessageBuyKeys.h"

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"
#include "ui/MessageSaveMe.h"
#include "ui/RunHandBack.h"

void MessageBuyKeys::Reflect(FieldVisitor& v) {
    v.Field("textTotalKeySave", textTotalKeySave);
    v.Field("textNeedKeys", textNeedKeys);
    v.Field("textTitle", textTitle);
    v.Field("textButtonApply", textButtonApply);
    v.Field("textButtonCancel", textButtonCancel);
    v.Field("box", box);
}

void MessageBuyKeys::DeclareMethods(MethodTable<MessageBuyKeys>& table) {
    table.Add("StartShowMessage", &MessageBuyKeys::StartShowMessage);
    table.Add("ButtonCancel", &MessageBuyKeys::ButtonCancel);
    table.Add("ButtonApply", &MessageBuyKeys::ButtonApply);
    table.Add("IsShown", &MessageBuyKeys::IsShown);
}

void MessageBuyKeys::Awake() {
    // This object is recorded, not Box(), because the save-me dialog sends StartShowMessage to it
    // and the component that receives it sits here.
    Modules::mesNotEnoughKey = &GetGameObject();
}

void MessageBuyKeys::StartShowMessage() {
    DialogBox::Open(Box());
    choosing = true;
    // The price comes from the same function the save-me dialog uses, so both show the same
    // number: 4 when timeSaveMe is 2.
    const int price = MessageSaveMe::Price();
    RunHandBack::UpdateNeedKeys(GetWorld(), price);
    const int language = Modules::indexLanguage;
    DialogBox::SetLabel(textTitle, AllLanguages::playKeyNeed[language]);
    DialogBox::SetLabel(textNeedKeys, std::to_string(price));
    // One label, so that the number follows the caption in either writing direction.
    DialogBox::SetLabel(textTotalKeySave, AllLanguages::playKeysOwned[language] + " " +
                                              std::to_string(Modules::totalKey));
    DialogBox::SetLabel(textButtonApply, AllLanguages::menuApply[language]);
    DialogBox::SetLabel(textButtonCancel, AllLanguages::menuCancel[language]);
}

void MessageBuyKeys::ButtonCancel() {
    if (!choosing) return;
    // Cleared before the offer ends, so nothing that happens during the calls below can take the
    // choice again.
    choosing = false;
    MessageSaveMe::EndOffer(GetWorld());
    DialogBox::Close(Box());
    DialogBox::PlayButtonSound();
}

void MessageBuyKeys::ButtonApply() {
    if (!choosing) return;
    choosing = false;
    // The player may have come by keys since the save-me dialog asked.
    if (!RunHandBack::HandleReborn()) {
        // Still not enough keys: there is no further try, and the offer ends here. The button
        // sound belongs to this path; a successful revival plays none from here.
        MessageSaveMe::EndOffer(GetWorld());
        DialogBox::PlayButtonSound();
    }
    DialogBox::Close(Box());
}

bool MessageBuyKeys::IsShown() const {
    return Box().ActiveInHierarchy();
}

void MessageBuyKeys::Update() {
    // The back key is the cancel button while the dialog is up.
    if (choosing && DialogBox::BackKeyDown(GetGameObject())) ButtonCancel();
}
