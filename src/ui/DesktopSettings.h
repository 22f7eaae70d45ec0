#pragma once
// The settings of the game on a desktop, on the second page of the settings dialog: fullscreen,
// waiting for the display's refresh (vsync), a frame-rate limit, the master volume and the
// anti-aliasing of the next start. Each is saved the moment it changes, under its own
// preferences key, and the saved ones are applied when the dialog's scene starts. Fullscreen is
// the window's own, remembered with the window's placement. Where the graphics are drawn in
// software a short note says so.
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;
class Slider;
class Window;

class DesktopSettings : public Component<DesktopSettings> {
public:
    static constexpr const char* className = "DesktopSettings";

    // Preferences keys: 1 on / 0 off; frames a second or -1 for none; 0..100; -1 automatic,
    // 0 off, 1 on (read by the window when it makes its GL context).
    static constexpr const char* keyVsync = "Vsync";
    static constexpr const char* keyFrameLimit = "FrameLimit";
    static constexpr const char* keyMasterVolume = "MasterVolume";
    static constexpr const char* keyAntiAliasing = "AntiAliasing";
    // The frame limits the button steps through, in order; -1 is none.
    static constexpr std::array<int, 4> frameLimits{30, 60, 120, -1};

    Ref<Text> valueFullscreen, valueVsync, valueFrameLimit, valueAntiAliasing;
    Ref<Slider> sliderMasterVolume;  // range 0..1
    Ref<GameObject> softwareNote;    // shown only when the graphics are drawn in software

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<DesktopSettings>& table);

    // Every value label in the current language, the slider and the note.
    void StartShowMessage();
    void ButtonFullscreen();
    void ButtonVsync();
    void ButtonFrameLimit();
    // value: the slider's 0..1.
    void SliderMasterVolume(float value);
    void ButtonAntiAliasing();

    // The saved values, checked: a value the game does not know is logged and read as the
    // default (vsync: the fallback; frame limit: the fallback; volume: 100; anti-aliasing: -1).
    int SavedVsync(int fallback) const;
    int SavedFrameLimit(int fallback) const;
    int SavedMasterVolume() const;
    int SavedAntiAliasing() const;

    // The frame limit after `limit` (the first after one the game does not know).
    static int NextFrameLimit(int limit);
    // -1 -> 1 -> 0 -> -1: automatic, on, off.
    static int NextAntiAliasing(int value);

protected:
    void Start() override;

private:
    Window* GameWindow() const;
    void SaveInt(const char* key, int value);
    std::string FrameLimitLabel(int limit) const;
    std::string AntiAliasingLabel(int value) const;
};
