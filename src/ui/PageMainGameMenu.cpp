// The main screen's buttons, its menu counters, the run panels and its labels.
#include <cctype>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/MessageListLanguage.h"
#include "state/Modules.h"
#include "ui/EffectUpScore.h"
#include "ui/MessageSetting.h"
#include "ui/PageMainGame.h"

namespace {

// An empty reference is skipped, so callers can pass panels that a scene does not have.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* found = object.Get()) found->SetActive(active);
}

// A dialog that keeps its component on an object that stays active shows and hides a child
// named "Box" (or the box its component names): that box is what counts as open.
bool DialogShown(const Ref<GameObject>& dialog) {
    // Tests from the most specific to the plainest: the settings dialog answers for itself, a
    // language chooser goes by its box, then a child "Box" counts, and last the object's own
    // active flag. A chooser whose box is not set falls through to the child lookup. An absent
    // dialog counts as closed.
    GameObject* object = dialog.Get();
    if (!object) return false;
    if (auto* settings = object->GetComponent<MessageSetting>()) return settings->IsShown();
    if (auto* chooser = object->GetComponent<MessageListLanguage>()) {
        if (GameObject* box = chooser->box.Get()) return box->ActiveInHierarchy();
    }
    if (GameObject* box = object->FindChild("Box")) return box->ActiveInHierarchy();
    return object->ActiveSelf();
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed: toupper is undefined for negative values, which bytes
    // above 127 become where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Takes a null object, so the result of a child lookup can be passed straight in. Text and font
// change together, because the font depends on the language.
void SetLabel(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<Text>() : nullptr) {
        label->text = text;
        label->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
    }
}

// A counter counts up (or down) to its new value with its pulse when it has one.
void CountTo(const Ref<Text>& counter, int value) {
    Text* label = counter.Get();
    if (!label) return;
    if (auto* effect = label->GetGameObject().GetComponent<EffectUpScore>()) {
        effect->StartEffect(static_cast<float>(value));
    } else {
        label->text = std::to_string(value);
    }
}

}  // namespace

void PageMainGame::PlayButtonSound() const {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void PageMainGame::OpenDialog(GameObject* dialog) const {
    if (!dialog) return;
    // Switched on before the trigger, so that the animator receiving it belongs to an active
    // object.
    dialog->SetActive(true);
    if (auto* animator = dialog->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

// The common fallback of the menu buttons when their dialog or page is absent. Without the notice
// box it just logs a warning, so a press still does no harm to the menu's state.
void PageMainGame::OpenComingSoon(const char* what) {
    GameObject* box = comingSoonBox.Get();
    if (!box) {
        spdlog::warn("main screen: {} comes later and the scene has no notice to say so", what);
        return;
    }
    SetLabel(Modules::GetChildGameObject(box, "Title"), what);
    OpenDialog(box);
}

void PageMainGame::ButtonCloseComingSoon() {
    PlayButtonSound();
    GameObject* box = comingSoonBox.Get();
    if (!box) return;
    auto* animator = box->GetComponent<Animator>();
    // The closing clip is used just from the "Open" state. With no animator, or in another state
    // such as while still opening, the box is switched off at once so that it cannot stay on the
    // screen.
    if (animator && animator->IsInState("Open")) {
        animator->SetTrigger("TriClose");  // its closing clip hides it at the end
    } else {
        box->SetActive(false);
    }
}

// The container must be set, since it is dereferenced without a check; the hero and shop buttons
// test it first. The page is made active before it gets CallStart.
void PageMainGame::OpenPage(const Ref<GameObject>& container) {
    SetActive(Modules::containMainGame, false);
    SetActive(container, true);
    container->SendMessage("CallStart", {}, /*requireReceiver=*/false);
}

// Input relies on this list: while one of these dialogs shows, the back key, the pause action and
// the start of a run by key are ignored, and the rating request is dropped. A new dialog has to be
// added here to block them too.
bool PageMainGame::CheckNoMessageShow() const {
    for (const Ref<GameObject>* dialog :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox,
          &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox,
          &inviteFBBox, &networkBox, &roomBox, &findOpponentsBox, &bonusFirstBox, &resultOnlineBox,
          &comingSoonBox}) {
        if (DialogShown(*dialog)) return false;
    }
    return true;
}

void PageMainGame::ButtonPauseGameClick() {
    // During an online view the press is ignored altogether, without even the button sound.
    if (Modules::startViewOnline) return;
    PlayButtonSound();
    if (GameObject* pause = mesPauseGame.Get()) {
        OpenDialog(pause);
        // On this path neither statusGame nor the time scale is changed here; that is left to the
        // dialog's handler of this message.
        pause->SendMessage("ShowMessageBox", {}, /*requireReceiver=*/false);
        return;
    }
    // Until the game has its pause dialog, a pause freezes the run and the same key resumes it.
    if (Modules::statusGame == StatusGame::play) {
        spdlog::info("main screen: paused (no pause dialog in this scene: time stands still)");
        // ResumeStandInPause looks for exactly this state with no pause dialog set, and puts back
        // both the status and a time scale of 1. Change the two methods together.
        Modules::statusGame = StatusGame::pause;
        GetWorld().Time().timeScale = 0.0f;
    }
}

void PageMainGame::ButtonSettingClick() {
    PlayButtonSound();
    GameObject* dialog = mesSetting.Get();
    // The dialog counts only with its MessageSetting component; if either is missing, the notice
    // opens instead.
    auto* settings = dialog ? dialog->GetComponent<MessageSetting>() : nullptr;
    if (settings) {
        settings->OpenSetting();
    } else {
        OpenComingSoon(AllLanguages::menuSetting[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonRankingClick() {
    PlayButtonSound();
    // The leaderboards come with the online pages.
    OpenComingSoon(AllLanguages::menuTopRun[Modules::indexLanguage].c_str());
}

void PageMainGame::ButtonHeroClick() {
    PlayButtonSound();
    if (containHeroConstruct) {
        OpenPage(containHeroConstruct);
    } else {
        OpenComingSoon(AllLanguages::menuHero[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonShopClick() {
    PlayButtonSound();
    if (containShopItem) {
        OpenPage(containShopItem);
    } else {
        OpenComingSoon(AllLanguages::menuShop[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonOnlineClick() {
    PlayButtonSound();
    OpenComingSoon(AllLanguages::menuOnline[Modules::indexLanguage].c_str());
}

void PageMainGame::ButtonSkisMenuClick() {
    PlayButtonSound();
    if (GameObject* box = getSkisBox.Get()) {
        box->SendMessage("ShowMessageBox", {}, /*requireReceiver=*/false);
        OpenDialog(box);
    } else {
        OpenComingSoon(AllLanguages::menuGetHoverboard[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonKeyMenuClick() {
    PlayButtonSound();
    if (GameObject* box = getKeysBox.Get()) {
        box->SendMessage("ShowMessageBox", {}, /*requireReceiver=*/false);
        OpenDialog(box);
    } else {
        OpenComingSoon(AllLanguages::menuGetKeys[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonMissionsClick() {
    PlayButtonSound();
    if (GameObject* box = missionsBox.Get()) {
        OpenDialog(box);
    } else {
        OpenComingSoon(AllLanguages::menuMissions[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonChallengeClick() {
    PlayButtonSound();
    if (GameObject* box = challengeBox.Get()) {
        OpenDialog(box);
    } else {
        OpenComingSoon(AllLanguages::menuChallenge[Modules::indexLanguage].c_str());
    }
}

void PageMainGame::ButtonShareFacebook() {
    PlayButtonSound();
    OpenComingSoon(AllLanguages::menuShare[Modules::indexLanguage].c_str());
}

void PageMainGame::ButtonInviteFacebook() {
    PlayButtonSound();
    OpenComingSoon(AllLanguages::menuInvite[Modules::indexLanguage].c_str());
}

void PageMainGame::ButtonRateClick() {
    PlayButtonSound();
    if (GameObject* box = rateBox.Get()) {
        box->SendMessage("StartShowMessage", {}, /*requireReceiver=*/false);
        OpenDialog(box);
    } else {
        OpenComingSoon(AllLanguages::menuRate[Modules::indexLanguage].c_str());
    }
}

// Can be called at any moment: the request is dropped, not put off, unless the game is in the
// menu, the main page and its menu group are both visible and no dialog is open.
void PageMainGame::ShowRateBox() {
    if (Modules::statusGame != StatusGame::menu) return;
    GameObject* main = Modules::containMainGame.Get();
    GameObject* menu = containUIMenu.Get();
    if (!main || !main->ActiveInHierarchy() || !menu || !menu->ActiveInHierarchy()) return;
    if (!CheckNoMessageShow()) return;
    // Without its dialog the game does not ask for a rating at all.
    if (rateBox) ButtonRateClick();
}

void PageMainGame::ShowMissionsChallenge() {
    // The panels are empty until missions and challenges are fed from the server.
    if (!Modules::dataMissionsUse.empty()) SetActive(panelMissions, true);
    // The challenge panel hides itself after two seconds, while the missions panel is left showing
    // by this method.
    if (!Modules::dataChallengeUse.empty()) {
        SetActive(panelChallenge, true);
        Invoke("AudoHideChallenge", 2.0f);
    }
}

// Invoked by its name as a string, so the spelling here and in the Invoke call must stay the same.
void PageMainGame::AudoHideChallenge() {
    SetActive(panelChallenge, false);
}

void PageMainGame::ChangeAllLanguage() {
    // The screen's fixed labels follow the language themselves (LocalizedText); the tutorial's
    // hint takes the language's font.
    if (GameObject* guide = panelGameGuide.Get()) {
        GameObject* hint = Modules::GetChildGameObject(guide, "TextGuide");
        if (auto* label = hint ? hint->GetComponent<Text>() : nullptr) {
            // Outside play, or at tutorial step 0, the hint goes back to the first instruction.
            // Later in the tutorial, say at step 2 during play, its text is kept and just the font
            // changes.
            if (Modules::statusGame != StatusGame::play || Modules::stepGuide == 0)
                label->text = AllLanguages::playSwipeLeft[Modules::indexLanguage];
            label->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
        }
    }
    // Only the font is set here; the words come from UpdateNeedKeys, which knows the number.
    if (Text* need = textNeedKeys.Get())
        need->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
}

void PageMainGame::UpdateKeys() {
    if (Text* label = textTotalKeySave.Get()) label->text = std::to_string(Modules::totalKey);
}

void PageMainGame::UpdateNeedKeys(int total) {
    if (Text* label = textNeedKeys.Get())
        label->text =
            AllLanguages::playKeyNeed[Modules::indexLanguage] + " " + std::to_string(total);
}

// Polls once a second until rival scores arrive, then shows the panel. With maxTime 5, calls one
// to five each schedule another, and the sixth raises Runtime to 6 and shows the panel anyway,
// five seconds after the first. Runtime goes back to 0 on both ways out, so the next wait starts
// afresh.
void PageMainGame::CheckAvatarEnemy() {
    if (!Modules::fbHighScore.empty()) {
        Runtime = 0;
        UpdateAvatarEnemy();
        return;
    }
    Runtime += 1;
    if (Runtime > maxTime) {
        Runtime = 0;
        UpdateAvatarEnemy();
    } else {
        Invoke("CheckAvatarEnemy", 1.0f);
    }
}

// Shows the online view or the high-score panel, then fills the high-score panel in both cases.
// The picture and name fall back in order: rival, the player's own avatar, then the empty avatar
// with a general label.
void PageMainGame::UpdateAvatarEnemy() {
    if (Modules::startViewOnline) {
        if (GameObject* view = Modules::panelViewEnemy.Get()) {
            view->SetActive(true);
            view->SendMessage("ResetView", {}, /*requireReceiver=*/false);
        }
    } else {
        SetActive(Modules::panelHighScoreNow, true);
    }
    // Set before the panel check, so the score to beat has a value even in a scene without the
    // panel. The rival branch below replaces it.
    Modules::totalScoreNow = Modules::totalScore;
    GameObject* panel = Modules::panelHighScoreNow.Get();
    if (!panel) return;
    GameObject* avatar = Modules::GetChildGameObject(panel, "Avatar");
    auto* picture = avatar ? avatar->GetComponent<Image>() : nullptr;
    GameObject* name = Modules::GetChildGameObject(panel, "TextHighScore");
    // The last entry of the list is the rival used: with three scores n is 3 and index 2 is read.
    // The name list must be at least as long, or the index would run past its end; if it is
    // shorter, the fallbacks apply.
    const size_t n = Modules::fbHighScore.size();
    if (n >= 1 && Modules::fbNameEnemy.size() >= n) {
        // The rival's picture download comes with the engine's HTTP client.
        SetLabel(name, Upper(Modules::fbNameEnemy[n - 1]));
        Modules::totalScoreNow = Modules::fbHighScore[n - 1];
    } else if (Modules::fbMyAvatar) {
        if (picture) picture->sprite = Modules::fbMyAvatar;
        SetLabel(name, Upper(Modules::fbName));
    } else {
        if (picture) picture->sprite = Modules::iconAvatarNull;
        SetLabel(name, AllLanguages::playHighScore[Modules::indexLanguage]);
    }
}

// oldValueSkis and oldValueKeys hold the totals last announced, so the effect shows the
// difference: from 120 to 150 it gets 30, and after spending it gets a negative number. Outside
// the menu nothing is recorded, so the change is still there to be shown at the next call in the
// menu.
void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        Modules::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, glm::vec3(0.0f),
                                         parentSkis.Get(), 0.3f);
        Invoke("UpdateNewTotalSkis", 0.3f);
        // Updated at once, not when the counter moves, so a second call within the 0.3 seconds
        // does not announce the same gain again.
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        Modules::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, glm::vec3(0.0f),
                                         parentKey.Get(), 0.3f);
        Invoke("UpdateNewTotalKey", 0.3f);
        oldValueKeys = Modules::totalKey;
    }
}

// Reads the total when the delay ends, not when it was scheduled, so after several quick changes
// the counter still ends at the latest value.
void PageMainGame::UpdateNewTotalSkis() {
    CountTo(textSkis, Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    CountTo(textKey, Modules::totalKey);
}

// Hides the car but keeps the object and its reference; CreatePoliceCar destroys it when it makes
// the next one.
void PageMainGame::HideCarPolice() {
    SetActive(carPolice, false);
}
