/*
 * Freezes a run behind a dialog and leads out of it in one of two ways. ShowMessageBox sets the
 * time scale to 0 and `shown` to true; the first choice clears `shown`, which keeps a second tap
 * from acting. Resuming hands over to the countdown object if there is one, and otherwise restores
 * the time scale at once. Going home restores it directly, stores the run's results and resets the
 * main screen. Opening the settings is no choice: the dialog stays up beneath them.
 */
#include "ui/MessagePauseGame.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"
#include "ui/MessageSetting.h"
#include "ui/MessageTimeCount.h"
#include "ui/RunHandBack.h"

void MessagePauseGame::Reflect(FieldVisitor& v) {
    v.Field("countTimeResume", countTimeResume);
    v.Field("effectCount", effectCount);
    v.Field("butShareVideo", butShareVideo);
    v.Field("textSetting", textSetting);
    v.Field("textGoHome", textGoHome);
    v.Field("textButUpVideo", textButUpVideo);
    v.Field("textTitle", textTitle);
    v.Field("textResume", textResume);
    v.Field("settingBox", settingBox);
    v.Field("box", box);
}

void MessagePauseGame::DeclareMethods(MethodTable<MessagePauseGame>& table) {
    table.Add("ShowMessageBox", &MessagePauseGame::ShowMessageBox);
    table.Add("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
    table.Add("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
    table.Add("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
    table.Add("ButtonSettingClick", &MessagePauseGame::ButtonSettingClick);
    table.Add("IsShown", &MessagePauseGame::IsShown);
}

void MessagePauseGame::ShowMessageBox() {
    // Paused again during the countdown: that countdown must not restart the game.
    if (countTimeResume && countTimeResume->ActiveSelf()) {
        if (auto* count = countTimeResume->GetComponent<MessageTimeCount>()) count->StopCount();
    }
    DialogBox::Open(Box());
    shown = true;
    RunHandBack::SetStatusButShareVideo(butShareVideo.Get());
    UpdateLanguages();
    GetWorld().Time().timeScale = 0.0f;
}

// Writes labels and touches neither `shown` nor the time scale, so it can also be called by name
// while the dialog is open, such as after a change of language.
void MessagePauseGame::UpdateLanguages() {
    const int language = Modules::indexLanguage;
    DialogBox::SetLabel(textSetting, AllLanguages::playSetting[language]);
    DialogBox::SetLabel(textGoHome, AllLanguages::playGoHome[language]);
    DialogBox::SetLabel(textButUpVideo, AllLanguages::menuUpVideo[language]);
    DialogBox::SetLabel(textTitle, AllLanguages::playPaused[language]);
    DialogBox::SetLabel(textResume, AllLanguages::playResume[language]);
}

void MessagePauseGame::ButtonCloseClick() {
    // Once per pause: a second countdown would restart the game early.
    if (!shown) return;
    shown = false;
    DialogBox::Close(Box());
    if (countTimeResume) {
        // The object is switched on first, then the count gets its number template, and StartCount
        // comes last so that it can use both.
        countTimeResume->SetActive(true);
        if (auto* count = countTimeResume->GetComponent<MessageTimeCount>()) {
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    } else {
        GetWorld().Time().timeScale = 1.0f;  // no countdown to wait for
    }
    DialogBox::PlayButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
    if (!shown) return;
    // This guard matters most here: the coins below are added to the total, so a second pass would
    // pay them twice.
    shown = false;
    RunHandBack::CheckShowAds();
    // No countdown follows on this path, so time has to be set running here.
    GetWorld().Time().timeScale = 1.0f;
    RunHandBack::UpdateIndexRunTerrain(GetWorld());
    // The best score changes just when it is beaten: a run of 1200 over a best of 900 stores 1200,
    // while an equal or lower score saves nothing.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    // Coins add up from run to run, unlike the score: 300 owned and 45 collected make 345.
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    Modules::SaveRunPickups();
    Box().SetActive(false);
    Modules::autoTapPlay = false;
    RunHandBack::ResetMainScreen(GetWorld());
}

void MessagePauseGame::ButtonSettingClick() {
    // The last argument says that no receiver is required, so a settings object without an
    // OpenSetting method is accepted.
    if (settingBox) settingBox->SendMessage("OpenSetting", {}, false);
}

bool MessagePauseGame::IsShown() const {
    return Box().ActiveInHierarchy();
}

// A missing object or component counts as closed settings, which leaves the back key to the pause
// dialog.
bool MessagePauseGame::SettingsShown() const {
    if (!settingBox) return false;
    auto* settings = settingBox->GetComponent<MessageSetting>();
    return settings && settings->IsShown();
}

void MessagePauseGame::Update() {
    // The back key closes what is on top: the settings, when they are open over the dialog.
    if (shown && !SettingsShown() && DialogBox::BackKeyDown(GetGameObject())) ButtonCloseClick();
}
