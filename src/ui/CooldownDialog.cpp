/*
 * Runs the cooldown dialog shared by every CooldownKind, as free functions over the owner, its
 * state and its kind. ShowMessageBox opens the box and starts UpdateTime once a second, which
 * turns the stored stamp into the bar, the status text and allowClick. ButtonViewAdsClick restarts
 * the cooldown and asks for a video, whose answer comes back through CallReward. ButtonCloseClick
 * ends the repeating call.
 */
#include "ui/CooldownDialog.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/ADSController.h"
#include "ui/DialogBox.h"
#include "ui/RunHandBack.h"

void CooldownState::ReflectState(FieldVisitor& v) {
    v.Field("secondsCooldown", secondsCooldown);
    v.Field("runProgress", runProgress);
    v.Field("textNumMenu", textNumMenu);
    v.Field("messageBox", messageBox);
    v.Field("allowClick", allowClick);
    v.Field("textTitle", textTitle);
    v.Field("textInfo", textInfo);
    v.Field("textStatus", textStatus);
    v.Field("textButton", textButton);
}

namespace CooldownDialogs {

namespace {

void SetStatus(CooldownState& state, bool ready) {
    const int language = Modules::indexLanguage;
    DialogBox::SetLabel(state.textStatus, ready ? AllLanguages::menuClickView[language]
                                                : AllLanguages::menuPleaseWait[language]);
}

void ShowCounter(CooldownState& state, const CooldownKind& kind) {
    DialogBox::SetLabel(state.textNumMenu, std::to_string(*kind.counter));
}

}  // namespace

void ShowMessageBox(Behaviour& owner, CooldownState& state, const CooldownKind& kind) {
    if (state.messageBox) DialogBox::Open(*state.messageBox);
    // Set before UpdateTime runs, because ButtonCloseClick ignores a dialog that is not shown and
    // a clock set back has to close it from there.
    state.shown = true;
    const int language = Modules::indexLanguage;
    DialogBox::SetLabel(state.textTitle, kind.title(language));
    DialogBox::SetLabel(state.textInfo, kind.info(language), /*explanation=*/true);
    DialogBox::SetLabel(state.textButton, AllLanguages::menuGetFree[language]);
    SetStatus(state, state.runProgress && state.runProgress->fillAmount >= 1.0f);
    // Opening again while a repeat is running would otherwise leave two of them ticking.
    owner.CancelInvoke("UpdateTime");
    UpdateTime(owner, state, kind);
    // Closing at once (a clock set back) leaves nothing to repeat.
    if (state.shown) owner.InvokeRepeating("UpdateTime", 1.0f, 1.0f);
}

void UpdateTime(Behaviour& owner, CooldownState& state, const CooldownKind& kind) {
    const double elapsed = Modules::SecondsSinceDateTime(kind.stampName);
    if (elapsed < 0.0) {
        // The clock was set back past the last reward: the counter pays for it.
        *kind.counter = 0;
        kind.save();
        ShowCounter(state, kind);
        // A fresh stamp brings elapsed back to about 0, so the same clock change is not charged
        // again at the next opening.
        Modules::SaveNewDateTime(kind.stampName);
        ButtonCloseClick(owner, state);
        return;
    }
    // With 15 seconds, 6 elapsed gives 0.4 and the player waits; 15 gives 1.0 and the button is
    // ready; 30 gives 2.0, which the bar caps at 1. A cooldown below 1 counts as 1, which avoids
    // dividing by zero.
    const double part = elapsed / std::max(state.secondsCooldown, 1);
    state.allowClick = part >= 1.0;
    SetStatus(state, state.allowClick);
    if (state.runProgress) state.runProgress->fillAmount = static_cast<float>(std::min(part, 1.0));
}

void ButtonViewAdsClick(Behaviour& owner, CooldownState& state, const CooldownKind& kind) {
    DialogBox::PlayButtonSound();
    if (!state.allowClick) return;
    // The cooldown restarts whether or not the video is watched to the end.
    Modules::SaveNewDateTime(kind.stampName);
    UpdateTime(owner, state, kind);  // the button waits again from now
    // Named before the request, since the controller may answer during the call and the reward is
    // paid by this name.
    Modules::itemBonusViewAds = kind.rewardName;
    ADSController* ads = ADSController::Instance();
    if (!ads) {
        spdlog::info("adverts: no advert controller; the video is not completed");
        return;
    }
    // The dialog may be gone by the time a video ends (a real service answers later).
    Ref<Behaviour> dialog(&owner);
    // state is captured by reference and is part of the dialog component, so the check on dialog
    // covers it too. kind must outlive the request; both kinds are function statics.
    ads->RequestRewardBasedVideo(true, [dialog, &state, &kind](bool completed) {
        if (dialog) CallReward(state, kind, completed);
    });
}

void CallReward(CooldownState& state, const CooldownKind& kind, bool completed) {
    if (!completed) return;
    // Pays what was asked for last, whichever dialog asked.
    RunHandBack::RewardKeysSkis();
    ShowCounter(state, kind);
}

void ButtonCloseClick(Behaviour& owner, CooldownState& state) {
    // Makes a second close harmless: no second sound and no second Close on the box.
    if (!state.shown) return;
    state.shown = false;
    DialogBox::PlayButtonSound();
    owner.CancelInvoke("UpdateTime");
    if (state.messageBox) DialogBox::Close(*state.messageBox);
}

bool IsShown(const CooldownState& state) {
    // Asks the box itself, not the shown flag; without a box the answer is false.
    return state.messageBox && state.messageBox->ActiveInHierarchy();
}

void Update(Behaviour& owner, CooldownState& state) {
    if (state.shown && DialogBox::BackKeyDown(owner.GetGameObject()))
        ButtonCloseClick(owner, state);
}

}  // namespace CooldownDialogs
