/*
 * Shows the settings and changes them one click at a time. The values live in Modules, not in this
 * component: a button handler changes the value there, rewrites its label and calls
 * SaveSettingValue, so there is no confirm step and closing discards nothing. OpenSetting shows
 * the box and has StartShowMessage fill in all captions and values for the current language. The
 * curved world setting is also applied at start, apart from the dialog.
 */
#include "ui/MessageSetting.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/device/ApplicationQuit.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/MessageListLanguage.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"
#include "ui/KeyBindingPage.h"

namespace {

// Text and font are written as a pair, since the font depends on the language. Unset labels are
// skipped, so a layout may omit some of them.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (!label) return;
    label->text = text;
    label->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
}

}  // namespace

void MessageSetting::Reflect(FieldVisitor& v) {
    v.Field("valueLanguage", valueLanguage);
    v.Field("valueVolumeBG", valueVolumeBG);
    v.Field("valueVolumeAT", valueVolumeAT);
    v.Field("valueReducedEffect", valueReducedEffect);
    v.Field("valueSkyEffect", valueSkyEffect);
    v.Field("valueCountryEnemy", valueCountryEnemy);
    v.Field("valueCurvedWorld", valueCurvedWorld);
    v.Field("iconFlag", iconFlag);
    v.Field("sliderSensitivity", sliderSensitivity);
    v.Field("listLanguages", listLanguages);
    v.Field("curvedWorld", curvedWorld);
    v.Field("textTitle", textTitle);
    v.Field("textLanguage", textLanguage);
    v.Field("textBGMusic", textBGMusic);
    v.Field("textAGMusic", textAGMusic);
    v.Field("textLevelEffect", textLevelEffect);
    v.Field("textSkyEffect", textSkyEffect);
    v.Field("textSensitivity", textSensitivity);
    v.Field("textCompetitor", textCompetitor);
    v.Field("textCurvedWorld", textCurvedWorld);
    v.Field("textButtonPrivacyPolicy", textButtonPrivacyPolicy);
    v.Field("textButtonQuitGame", textButtonQuitGame);
    v.Field("box", box);
}

void MessageSetting::DeclareMethods(MethodTable<MessageSetting>& table) {
    table.Add("OpenSetting", &MessageSetting::OpenSetting);
    table.Add("StartShowMessage", &MessageSetting::StartShowMessage);
    table.Add("ButtonLanguageClick", &MessageSetting::ButtonLanguageClick);
    table.Add("ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick);
    table.Add("ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick);
    table.Add("ButtonReducedEffects", &MessageSetting::ButtonReducedEffects);
    // The slider passes a fraction, so its argument is limited to 0 to 1; the handler turns it
    // into a percentage.
    table.Add("SliderSensitivity", &MessageSetting::SliderSensitivity, {FieldRange{0, 1}});
    table.Add("ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy);
    table.Add("ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld);
    table.Add("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
    table.Add("ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy);
    table.Add("ButtonQuitGame", &MessageSetting::ButtonQuitGame);
    table.Add("IsShown", &MessageSetting::IsShown);
}

// Any value except 1 reads as off. The on/off buttons test for 1 in the same way, so a click on a
// setting labelled off turns it on whatever number was stored.
std::string MessageSetting::OnOffLabel(int value) {
    return value == 1 ? AllLanguages::menuOn[Modules::indexLanguage]
                      : AllLanguages::menuOff[Modules::indexLanguage];
}

std::string MessageSetting::ReducedEffectLabel(int value) {
    // The value counts how far effects are reduced; only 2 and 1 have labels of their own.
    int language = Modules::indexLanguage;
    if (value == 2) return AllLanguages::menuLow[language];
    if (value == 1) return AllLanguages::menuMedium[language];
    return AllLanguages::menuHigh[language];
}

// 1 selects the country label and any other value the friend label.
std::string MessageSetting::CountryEnemyLabel(int value) {
    return value == 1 ? AllLanguages::menuCountry[Modules::indexLanguage]
                      : AllLanguages::menuFriend[Modules::indexLanguage];
}

void MessageSetting::Start() {
    // The look the player chose holds from the first frame, not only once the dialog is used.
    ApplyCurvedWorld();
}

void MessageSetting::OpenSetting() {
    // The box is made active before its pages are filled and before the animation is triggered.
    Box().SetActive(true);
    // Every page of the dialog relabels itself (the desktop page has a component of its own).
    GetGameObject().SendMessage("StartShowMessage", {}, /*requireReceiver=*/false);
    // The opening animation is optional: without an Animator the box simply appears.
    if (auto* animator = Box().GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void MessageSetting::StartShowMessage() {
    int language = Modules::indexLanguage;
    const auto& icons = AllLanguages::listIconLang;
    // The cast turns a negative index into a very large one, so this single comparison rejects
    // both ends. A language without an icon leaves the flag as it was.
    if (iconFlag && static_cast<size_t>(language) < icons.size())
        iconFlag->sprite = icons[language];
    SetLabel(textTitle, AllLanguages::menuSetting[language]);
    SetLabel(textLanguage, AllLanguages::menuLanguage[language]);
    SetLabel(textBGMusic, AllLanguages::menuBGMusic[language]);
    SetLabel(textAGMusic, AllLanguages::menuActionSound[language]);
    SetLabel(textLevelEffect, AllLanguages::menuLevelEffect[language]);
    SetLabel(textSkyEffect, AllLanguages::menuSkyEffect[language]);
    SetLabel(textSensitivity, AllLanguages::menuSensitivity[language]);
    SetLabel(textCompetitor, AllLanguages::menuCompititor[language]);
    SetLabel(textCurvedWorld, AllLanguages::menuCurvedWorld[language]);
    SetLabel(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy[language]);
    SetLabel(textButtonQuitGame, AllLanguages::menuQuitGame[language]);
    // Values come after the captions because some of them are words too, such as on and off, and
    // have to follow the same language.
    ShowValues();
}

// Rewrites the values from Modules and changes none of them, so it can be repeated freely. The
// sensitivity is stored as a whole percentage and the slider wants a fraction: 75 becomes 0.75.
void MessageSetting::ShowValues() {
    SetLabel(valueLanguage, AllLanguages::listLangShort[Modules::indexLanguage]);
    SetLabel(valueVolumeBG, OnOffLabel(Modules::volumeBackground));
    SetLabel(valueVolumeAT, OnOffLabel(Modules::volumeAction));
    SetLabel(valueReducedEffect, ReducedEffectLabel(Modules::reducedEffect));
    SetLabel(valueSkyEffect, OnOffLabel(Modules::skyEffect));
    SetLabel(valueCountryEnemy, CountryEnemyLabel(Modules::countryEnemy));
    SetLabel(valueCurvedWorld, OnOffLabel(Modules::curvedWorld));
    // Showing the saved position is no change of the player's: nothing is sent or saved.
    if (sliderSensitivity)
        sliderSensitivity->SetValueWithoutNotify(Modules::valueSensitivity / 100.0f);
}

void MessageSetting::ButtonLanguageClick() {
    // The chooser opens itself: shown, filled and animated in, with the button sound.
    if (listLanguages) listLanguages->SendMessage("OpenListLanguage", {}, false);
}

void MessageSetting::ButtonVolumeBGClick() {
    // Anything but 1 becomes 1, so an unexpected stored value is brought back to 0 or 1 by the
    // first click.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    SetLabel(valueVolumeBG, OnOffLabel(Modules::volumeBackground));
    // Heard (or silenced) at once: the music restarts at its new volume.
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, GetWorld().FindObject("MainCamera"));
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageSetting::ButtonVolumeATClick() {
    // The new value is in place before the click sound is requested at the end, so switching
    // sounds on is confirmed by hearing one.
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    SetLabel(valueVolumeAT, OnOffLabel(Modules::volumeAction));
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);  // heard only with sounds now on
}

void MessageSetting::ButtonReducedEffects() {
    int& reduced = Modules::reducedEffect;
    // Cycles 2, 1, 0 and back to 2, which the label shows as low, medium, high and low again. Any
    // other value goes to 2. `reduced` is a reference, so this assignment already changes the
    // setting that is saved below.
    reduced = reduced == 2 ? 1 : reduced == 1 ? 0 : 2;
    SetLabel(valueReducedEffect, ReducedEffectLabel(reduced));
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageSetting::SliderSensitivity(float value) {
    // The fraction is rounded to a whole percentage, so 0.374 is stored as 37. The clamp holds for
    // direct callers too, for whom the range in the method table may not apply: 1.2 gives 100.
    Modules::valueSensitivity = std::clamp(Mathf::RoundToInt(value * 100.0f), 0, 100);
    // Takes no argument, so the new value has to be stored first. Unlike the buttons, the slider
    // plays no sound, since it can report many values in one drag.
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    // This one tests for 0 where the on/off settings test for 1: any value other than 0 goes to 0.
    Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
    SetLabel(valueCountryEnemy, CountryEnemyLabel(Modules::countryEnemy));
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    SetLabel(valueCurvedWorld, OnOffLabel(Modules::curvedWorld));
    // The click takes effect at once through the same method that Start uses, so both treat the
    // stored value alike.
    ApplyCurvedWorld();
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Two exclusive ways to apply the setting: if an object is assigned, its active state carries it
// and RenderSettings is not touched here; otherwise the flag in RenderSettings is written.
void MessageSetting::ApplyCurvedWorld() {
    bool on = Modules::curvedWorld == 1;
    if (curvedWorld) {
        curvedWorld->SetActive(on);
    } else {
        GetWorld().Services().Get<RenderSettings>().curvedWorld = on;
    }
}

void MessageSetting::ButtonCloseMessage() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (auto* animator = Box().GetComponent<Animator>()) {
        // The box is not switched off on this path, so IsShown can still return true right after
        // the call, while the closing animation plays.
        animator->SetTrigger("TriClose");
    } else {
        Box().SetActive(false);  // no closing animation to end it
    }
}

void MessageSetting::ButtonPrivacyPolicy() {
    // The address is a build setting: anything but a web address is refused (and logged).
    UrlOpener::Open(Modules::linkPrivacyPolicy);
}

void MessageSetting::ButtonQuitGame() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Quitting is requested from the service rather than carried out here, and this method returns
    // normally afterwards.
    GetWorld().Services().Get<ApplicationQuit>().Request();
}

bool MessageSetting::IsShown() const {
    return Box().ActiveInHierarchy();
}

bool MessageSetting::LanguageChooserShown() const {
    if (!listLanguages) return false;
    auto* chooser = listLanguages->GetComponent<MessageListLanguage>();
    // The chooser may show a separate box, so that box is checked when there is one and the
    // chooser's own object otherwise. The object was checked above, so the pointer is not null
    // here.
    GameObject* shown = chooser && chooser->box ? chooser->box.Get() : listLanguages.Get();
    return shown->ActiveInHierarchy();
}

void MessageSetting::Update() {
    bool back = DialogBox::BackKeyDown(GetGameObject());
    // The back key closes what is on top: the chooser, when it is open over the dialog; the
    // controls page keeps it while it waits for a key (there it stops the waiting).
    auto* keys = GetGameObject().GetComponent<KeyBindingPage>();
    // The page is optional: without one the back key goes straight to the checks below. While it
    // holds the keys this method returns early, so one press cannot both stop the waiting and
    // close the dialog.
    if (keys && keys->HoldsKeys()) return;
    // With the chooser open, the press is left to it and the dialog stays; a later press, once the
    // chooser is gone, closes the dialog.
    if (back && Box().ActiveInHierarchy() && !LanguageChooserShown()) ButtonCloseMessage();
}
