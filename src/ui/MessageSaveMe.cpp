/*
 * Runs a timed offer to continue after a crash, counted in fixed steps. StartShowMessage sets the
 * ring full and raises mesShow; after that a payment, a refusal or the end of the time lowers it
 * again, and the handlers do nothing while it is down. A refusal or a timeout goes through
 * EndOffer, while a payment that fails passes the player on to the not-enough-keys dialog, which
 * calls EndOffer in its turn.
 */
#include "ui/MessageSaveMe.h"

#include <algorithm>
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"
#include "ui/RunHandBack.h"

void MessageSaveMe::Reflect(FieldVisitor& v) {
    v.Field("iconCooldown", iconCooldown);
    v.Field("textKey", textKey);
    v.Field("totalTextKey", totalTextKey);
    v.Field("timeCooldown", timeCooldown);
    v.Field("mesShow", mesShow);
    v.Field("totalTime", totalTime);
    v.Field("tunTime", tunTime);
    v.Field("butShareVideo", butShareVideo);
    v.Field("textSaveMe", textSaveMe);
    v.Field("textButUpVideo", textButUpVideo);
    v.Field("box", box);
}

void MessageSaveMe::DeclareMethods(MethodTable<MessageSaveMe>& table) {
    table.Add("StartShowMessage", &MessageSaveMe::StartShowMessage);
    table.Add("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick);
    table.Add("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
    table.Add("IsShown", &MessageSaveMe::IsShown);
}

void MessageSaveMe::Awake() {
    // The crash handling opens the offer through the record (StartShowMessage on this object).
    Modules::mesSaveMeBox = &GetGameObject();
}

int MessageSaveMe::Price() {
    // Doubles per revival: timeSaveMe 0 gives 1 and 3 gives 8. The clamp keeps the shift defined,
    // as 1 << 30 is the largest power of two that fits a 32-bit int.
    return 1 << std::clamp(Modules::timeSaveMe, 0, 30);
}

void MessageSaveMe::StartShowMessage() {
    DialogBox::Open(Box());
    RunHandBack::SetStatusButShareVideo(butShareVideo.Get());
    const int language = Modules::indexLanguage;
    DialogBox::SetLabel(textSaveMe, AllLanguages::playSaveMe[language]);
    DialogBox::SetLabel(textButUpVideo, AllLanguages::menuUpVideo[language]);
    // One label, so that the number follows the caption in either writing direction.
    DialogBox::SetLabel(totalTextKey, AllLanguages::playKeysOwned[language] + " " +
                                          std::to_string(Modules::totalKey));
    DialogBox::SetLabel(textKey, std::to_string(Price()));
    if (iconCooldown) iconCooldown->fillAmount = 1.0f;
    // The seconds become a number of fixed steps once per showing, so a change to timeCooldown
    // takes effect at the next offer.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    if (tunTime < totalTime) {
        ++tunTime;
        // At step 75 of 150 the ring is half full. The division is safe from zero because tunTime
        // starts at 0 and is below totalTime here. The step that reaches totalTime draws an empty
        // ring, and the one after it ends the offer.
        const float left = 1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime);
        if (iconCooldown) iconCooldown->fillAmount = std::clamp(left, 0.0f, 1.0f);
        return;
    }
    // Lowered before EndOffer, so neither a later step nor a tap can end the same offer twice.
    mesShow = false;
    EndOffer(GetWorld());
    Box().SetActive(false);
}

void MessageSaveMe::ButtonSaveMeClick() {
    // The ring has run out: the offer is ending on its own.
    if (!mesShow || tunTime >= totalTime) return;
    DialogBox::PlayButtonSound();
    // The result is kept because the box has to close in both cases, and before the
    // not-enough-keys dialog opens.
    const bool revived = RunHandBack::HandleReborn();
    Hide();
    if (!revived && Modules::mesNotEnoughKey) {
        // The object is switched on before the message goes out; its StartShowMessage then opens
        // the box, which may be another object.
        Modules::mesNotEnoughKey->SetActive(true);
        Modules::mesNotEnoughKey->SendMessage("StartShowMessage", {}, false);
    }
}

void MessageSaveMe::PanelOutsideClick() {
    if (!mesShow) return;
    Hide();
    EndOffer(GetWorld());
}

void MessageSaveMe::Update() {
    if (mesShow && DialogBox::BackKeyDown(GetGameObject())) PanelOutsideClick();
}

// Clearing mesShow is what stops FixedUpdate and the buttons; the closing of the box alone would
// not.
void MessageSaveMe::Hide() {
    tunTime = 0;
    mesShow = false;
    DialogBox::Close(Box());
}

// Static, so the not-enough-keys dialog can end the offer without holding this one. Both branches
// come to HandleGameOver in the end: the bonus notice calls it when it is closed.
void MessageSaveMe::EndOffer(World& world) {
    if (Modules::bonusFirst < 1) {
        RunHandBack::ShowBonusFirst();
    } else {
        RunHandBack::HandleGameOver(world);
    }
}

bool MessageSaveMe::IsShown() const {
    return Box().ActiveInHierarchy();
}
