/*
 * Keeps the desktop choices in step between the preferences, the live services (frame pacing,
 * audio device, window) and the labels of the page. Start reads the stored values through the
 * checking Saved readers and hands them to the services. StartShowMessage fills the labels from
 * the live state, except that anti-aliasing has none here, so its preference stands as the current
 * value. The button handlers change one value, redraw its label and play the button sound, saving
 * through SaveInt except for fullscreen.
 */
#include "ui/DesktopSettings.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/audio/AudioDevice.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/render/FramePacing.h"
#include "platform/render/Window.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"

namespace {

// The font is set along with the text because it depends on the language index too. A label that
// is not wired up is skipped, so a page may leave some out.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (!label) return;
    label->text = text;
    label->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
}

std::string OnOff(bool on) {
    return on ? AllLanguages::menuOn[Modules::indexLanguage]
              : AllLanguages::menuOff[Modules::indexLanguage];
}

bool IsFrameLimit(int limit) {
    const auto& limits = DesktopSettings::frameLimits;
    return std::find(limits.begin(), limits.end(), limit) != limits.end();
}

}  // namespace

void DesktopSettings::Reflect(FieldVisitor& v) {
    v.Field("valueFullscreen", valueFullscreen);
    v.Field("valueVsync", valueVsync);
    v.Field("valueFrameLimit", valueFrameLimit);
    v.Field("valueAntiAliasing", valueAntiAliasing);
    v.Field("sliderMasterVolume", sliderMasterVolume);
    v.Field("softwareNote", softwareNote);
}

void DesktopSettings::DeclareMethods(MethodTable<DesktopSettings>& table) {
    table.Add("StartShowMessage", &DesktopSettings::StartShowMessage);
    table.Add("ButtonFullscreen", &DesktopSettings::ButtonFullscreen);
    table.Add("ButtonVsync", &DesktopSettings::ButtonVsync);
    table.Add("ButtonFrameLimit", &DesktopSettings::ButtonFrameLimit);
    // The declared range matches the slider's own 0 to 1.
    table.Add("SliderMasterVolume", &DesktopSettings::SliderMasterVolume, {FieldRange{0, 1}});
    table.Add("ButtonAntiAliasing", &DesktopSettings::ButtonAntiAliasing);
    table.Add("SavedVsync", &DesktopSettings::SavedVsync);
    table.Add("SavedFrameLimit", &DesktopSettings::SavedFrameLimit);
    table.Add("SavedMasterVolume", &DesktopSettings::SavedMasterVolume);
    table.Add("SavedAntiAliasing", &DesktopSettings::SavedAntiAliasing);
}

// The iterator is stepped only when the value was found, so it never moves past the end. 60 gives
// 120; -1 is the last entry, so the step reaches the end and wraps to 30; an unlisted 144 gives 30
// as well.
int DesktopSettings::NextFrameLimit(int limit) {
    auto at = std::find(frameLimits.begin(), frameLimits.end(), limit);
    if (at == frameLimits.end() || ++at == frameLimits.end()) return frameLimits.front();
    return *at;
}

int DesktopSettings::NextAntiAliasing(int value) {
    if (value == -1) return 1;
    if (value == 1) return 0;
    return -1;
}

// The fallback serves two cases: GetInt takes it for a key that was never saved, and it replaces a
// stored number other than 0 or 1.
int DesktopSettings::SavedVsync(int fallback) const {
    int saved = GetWorld().Services().Get<PlayerPrefs>().GetInt(keyVsync, fallback);
    if (saved == 0 || saved == 1) return saved;
    spdlog::warn("settings: {} {} is neither 0 nor 1; using {}", keyVsync, saved, fallback);
    return fallback;
}

int DesktopSettings::SavedFrameLimit(int fallback) const {
    int saved = GetWorld().Services().Get<PlayerPrefs>().GetInt(keyFrameLimit, fallback);
    // The fallback is accepted even when it is not in the list. With no saved key and a running
    // rate of 144, GetInt hands back 144, which is kept without a warning.
    if (saved == fallback || IsFrameLimit(saved)) return saved;
    spdlog::warn("settings: {} {} is not one of 30, 60, 120 or -1; using {}", keyFrameLimit, saved,
                 fallback);
    return fallback;
}

int DesktopSettings::SavedMasterVolume() const {
    // Stored as a whole percentage; callers divide by 100 to get the 0 to 1 the audio device works
    // in.
    int saved = GetWorld().Services().Get<PlayerPrefs>().GetInt(keyMasterVolume, 100);
    if (saved >= 0 && saved <= 100) return saved;
    spdlog::warn("settings: {} {} is not 0 to 100; using 100", keyMasterVolume, saved);
    return 100;
}

int DesktopSettings::SavedAntiAliasing() const {
    int saved = GetWorld().Services().Get<PlayerPrefs>().GetInt(keyAntiAliasing, -1);
    if (saved >= -1 && saved <= 1) return saved;
    spdlog::warn("settings: {} {} is not -1, 0 or 1; using -1", keyAntiAliasing, saved);
    return -1;
}

void DesktopSettings::Start() {
    // The saved choices hold from the first frame of the game, not only once the page is used.
    FramePacing& pacing = GetWorld().Services().Get<FramePacing>();
    // The running values serve as fallbacks, so a player who has saved nothing keeps the pacing
    // the game started with.
    pacing.vsync = SavedVsync(pacing.vsync ? 1 : 0) == 1;
    pacing.targetFrameRate = SavedFrameLimit(pacing.targetFrameRate);
    // Found rather than demanded: without an audio device the volume is not applied here, and the
    // saved value stays as it is.
    if (auto* audio = GetWorld().Services().Find<AudioDevice>()) {
        audio->SetMasterVolume(static_cast<float>(SavedMasterVolume()) / 100.0f);
    }
    Window* window = GameWindow();
    if (softwareNote) softwareNote->SetActive(window && window->IsSoftwareRenderer());
}

Window* DesktopSettings::GameWindow() const {
    return GetWorld().Services().Find<Window>();
}

// Save follows each SetInt, so a choice does not wait for a later save.
void DesktopSettings::SaveInt(const char* key, int value) {
    PlayerPrefs& prefs = GetWorld().Services().Get<PlayerPrefs>();
    prefs.SetInt(key, value);
    prefs.Save();
}

// Zero and negative limits read as no limit, not only the -1 of the list.
std::string DesktopSettings::FrameLimitLabel(int limit) const {
    return limit > 0 ? std::to_string(limit) : AllLanguages::menuNoLimit[Modules::indexLanguage];
}

std::string DesktopSettings::AntiAliasingLabel(int value) const {
    if (value == 1 || value == 0) return OnOff(value == 1);
    return AllLanguages::menuAuto[Modules::indexLanguage];
}

// Vsync, frame limit and fullscreen come from what is in force now, not from the preferences, so
// the page is right even if something else changed them.
void DesktopSettings::StartShowMessage() {
    Window* window = GameWindow();
    SetLabel(valueFullscreen, OnOff(window && window->IsFullscreen()));
    const FramePacing& pacing = GetWorld().Services().Get<FramePacing>();
    SetLabel(valueVsync, OnOff(pacing.vsync));
    SetLabel(valueFrameLimit, FrameLimitLabel(pacing.targetFrameRate));
    SetLabel(valueAntiAliasing, AntiAliasingLabel(SavedAntiAliasing()));
    if (sliderMasterVolume) {
        auto* audio = GetWorld().Services().Find<AudioDevice>();
        // Without a device the slider still shows the saved volume, for example 75 as 0.75.
        float volume = audio ? audio->MasterVolume() : SavedMasterVolume() / 100.0f;
        // Set without notifying, so that filling in the page does not count as the player moving
        // the slider, which would save the volume again.
        sliderMasterVolume->SetValueWithoutNotify(volume);
    }
}

void DesktopSettings::ButtonFullscreen() {
    Window* window = GameWindow();
    if (!window || window->IsOffscreen()) {
        spdlog::info("settings: fullscreen needs a window on a display; there is none");
    } else {
        // Remembered with the window's placement when the game closes, as F11 is.
        window->ToggleFullscreen();
    }
    // The state is read back from the window instead of assumed, so the label stays right when
    // nothing was toggled; no window reads as off.
    SetLabel(valueFullscreen, OnOff(window && window->IsFullscreen()));
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void DesktopSettings::ButtonVsync() {
    FramePacing& pacing = GetWorld().Services().Get<FramePacing>();
    pacing.vsync = !pacing.vsync;
    SaveInt(keyVsync, pacing.vsync ? 1 : 0);
    SetLabel(valueVsync, OnOff(pacing.vsync));
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void DesktopSettings::ButtonFrameLimit() {
    FramePacing& pacing = GetWorld().Services().Get<FramePacing>();
    // Steps from the running limit, so a rate outside the list goes to 30 on the first press.
    pacing.targetFrameRate = NextFrameLimit(pacing.targetFrameRate);
    SaveInt(keyFrameLimit, pacing.targetFrameRate);
    SetLabel(valueFrameLimit, FrameLimitLabel(pacing.targetFrameRate));
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void DesktopSettings::SliderMasterVolume(float value) {
    // Rounded to a whole percentage before it is used, so the device plays the same volume that is
    // saved and restored by Start: 0.456 becomes 46, and the device gets 0.46.
    int volume = std::clamp(Mathf::RoundToInt(value * 100.0f), 0, 100);
    if (auto* audio = GetWorld().Services().Find<AudioDevice>()) {
        audio->SetMasterVolume(static_cast<float>(volume) / 100.0f);
    }
    SaveInt(keyMasterVolume, volume);
}

void DesktopSettings::ButtonAntiAliasing() {
    // Steps from the checked preference, so an unknown stored number counts as -1 and the next
    // value is 1.
    int next = NextAntiAliasing(SavedAntiAliasing());
    SaveInt(keyAntiAliasing, next);  // the window reads it when it opens: at the next start
    SetLabel(valueAntiAliasing, AntiAliasingLabel(next));
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}
