// The settings dialog of the real game scene, in this process: what each value is labelled, how
// the buttons step through the values, what is saved, what takes effect at once, and which
// dialog the back key closes.
#include "ui/MessageSetting.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/FramePacing.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/MessageListLanguage.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameContent.h"
#include "ui/DesktopSettings.h"
#include "ui/SwipeThresholds.h"

namespace {

// Each test gets a fresh fixture, and SetUp loads the whole MainGame scene over a store and an
// audio device that the fixture owns. The tests call the dialog's methods directly and look for
// the result in the static fields of Modules, in the label texts and in the store.
class MessageSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
        // Bound before the scene loads, because the scene reads saved values as it starts; the
        // last test relies on that.
        prefs.Bind(&store);
        SaveLoadData::UsePrefs(&prefs);
        SaveLoadData::khoaBiMat = "5e771";
        audio.Open(AudioDevice::Mode::null);
        world.Services().Provide(audio);
        LoadGameContent(content);
        // A fatal failure inside a helper leaves only the helper, so SetUp has to look for it and
        // stop before it loads a scene without content.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(world.LoadSceneNow("MainGame"));
        Frames(1);
        settings = world.FindFirstActive<MessageSetting>();
        desktop = world.FindFirstActive<DesktopSettings>();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(desktop, nullptr);
    }
    void TearDown() override {
        world.Services().Remove<AudioDevice>();
        // The prefs belong to the world, while static state outlives the test, so the pointer to
        // them is cleared before the world is destroyed.
        SaveLoadData::UsePrefs(nullptr);
        Modules::ResetToDefaults();
    }
    void Frames(int count) {
        // A frame is 0.02 s of game time, so the waits of 20 frames below are 0.4 s.
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);
    }
    void PressBack() {
        world.Services().Get<Input>().QueueKey(KeyCode::escape, true);
        world.Services().Get<Input>().QueueKey(KeyCode::escape, false);
        Frames(1);
    }
    // An empty reference gives a text that matches no expected label, so a missing label fails the
    // comparison instead of being dereferenced.
    std::string Shown(const Ref<Text>& label) const { return label ? label->text : "(none)"; }
    // std::stoi throws on text that does not begin with a number, so an empty or unreadable value
    // cannot pass as 0.
    int Saved(const char* key) const { return std::stoi(SaveLoadData::LoadData(key, true)); }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // store and the audio device outlive the world that uses them.
    PreferencesStore store;
    AudioDevice audio;
    World world;
    InputSystem input;
    SystemRegistration inputRegistration = world.AddSystem(input);
    ContentLibrary content{world};
    // Both point into the loaded scene, so a test that loads the scene again must look them up
    // again.
    MessageSetting* settings = nullptr;
    DesktopSettings* desktop = nullptr;
};

TEST_F(MessageSettingTest, EachValueShowsItsLabelAndAnUnknownEffectLevelReadsHigh) {
    Modules::indexLanguage = 3;  // German
    Modules::volumeBackground = 0;
    // Outside the levels 0 to 2, to show the label for a value the button never gives.
    Modules::reducedEffect = 5;
    Modules::skyEffect = 1;
    Modules::countryEnemy = 0;
    Modules::valueSensitivity = 25;
    settings->OpenSetting();
    EXPECT_EQ(Shown(settings->textTitle), "EINSTELLUNGEN");
    EXPECT_EQ(settings->textTitle->font, AllLanguages::listFontFamilyA[3]);
    EXPECT_EQ(Shown(settings->valueLanguage), "DE");
    EXPECT_EQ(Shown(settings->valueVolumeBG), AllLanguages::menuOff[3]);
    EXPECT_EQ(Shown(settings->valueVolumeAT), AllLanguages::menuOn[3]);
    EXPECT_EQ(Shown(settings->valueReducedEffect), AllLanguages::menuHigh[3]);
    EXPECT_EQ(Shown(settings->valueSkyEffect), AllLanguages::menuOn[3]);
    EXPECT_EQ(Shown(settings->valueCountryEnemy), AllLanguages::menuFriend[3]);
    EXPECT_FLOAT_EQ(settings->sliderSensitivity->value, 0.25f);
    EXPECT_TRUE(settings->IsShown());
    // Showing the slider's position saves nothing.
    EXPECT_FALSE(store.HasKey("SaveSensitivity"));

    // From 5 the next press gives 2, then on round: 2 low, 1 medium, 0 high.
    const std::pair<int, const char*> steps[] = {
        {2, "NIEDRIG"}, {1, "MITTEL"}, {0, "HOCH"}, {2, "NIEDRIG"}};
    // Each press starts from the value the one before left, so the rows depend on their order.
    for (const auto& [value, label] : steps) {
        settings->ButtonReducedEffects();
        EXPECT_EQ(Modules::reducedEffect, value);
        EXPECT_EQ(Saved("SaveReducedEffect"), value);
        EXPECT_EQ(Shown(settings->valueReducedEffect), label);
    }
}

// The odd values show which side is the default: 7 turns the music to 1, but 4 turns countryEnemy
// to 0.
TEST_F(MessageSettingTest, TogglesTurnAnyOtherValueToTheirDefaultSide) {
    struct Case {
        int* field;
        const char* button;
        int from, to;
    };
    const Case cases[] = {
        {&Modules::volumeBackground, "ButtonVolumeBGClick", 1, 0},
        {&Modules::volumeBackground, "ButtonVolumeBGClick", 7, 1},
        {&Modules::volumeAction, "ButtonVolumeATClick", 0, 1},
        {&Modules::volumeAction, "ButtonVolumeATClick", -3, 1},
        {&Modules::countryEnemy, "ButtonCountryEnemy", 0, 1},
        {&Modules::countryEnemy, "ButtonCountryEnemy", 4, 0},
        {&Modules::curvedWorld, "ButtonCurvedWorld", 1, 0},
        {&Modules::curvedWorld, "ButtonCurvedWorld", 2, 1},
    };
    GameObject& dialog = settings->GetGameObject();
    for (const Case& c : cases) {
        *c.field = c.from;
        ASSERT_TRUE(dialog.SendMessage(c.button)) << c.button;  // as the button's call does
        EXPECT_EQ(*c.field, c.to) << c.button << " from " << c.from;
    }
    // The last row of each field decides what stays saved: curvedWorld went from 2 to 1,
    // countryEnemy from 4 to 0.
    EXPECT_EQ(Saved("SaveCurvedWorld"), 1);
    EXPECT_EQ(Saved("SaveCountryEnemy"), 0);
}

TEST_F(MessageSettingTest, TheSliderEndsStoreZeroAndAHundred) {
    settings->OpenSetting();
    Slider& slider = *settings->sliderSensitivity;
    slider.SetValue(0.0f);  // as a drag would: the slider calls the dialog
    EXPECT_EQ(Modules::valueSensitivity, 0);
    EXPECT_EQ(Saved("SaveSensitivity"), 0);
    // Sensitivity 0 asks for a swipe of 60, and 100 for a shorter one of 40. The new threshold
    // holds at once, as no frame runs in between.
    EXPECT_FLOAT_EQ(world.FindFirstActive<SwipeThresholds>()->minSwipeDistX, 60.0f);
    slider.SetValue(1.0f);
    EXPECT_EQ(Modules::valueSensitivity, 100);
    EXPECT_EQ(Saved("SaveSensitivity"), 100);
    EXPECT_FLOAT_EQ(world.FindFirstActive<SwipeThresholds>()->minSwipeDistY, 40.0f);
}

TEST_F(MessageSettingTest, TheMusicAndTheCurvedWorldChangeAtOnce) {
    auto* music = world.FindObject("MainCamera")->GetComponent<AudioSource>();
    Modules::audioBackgrond = music->clip;  // bound by the loading scene in the game
    settings->ButtonVolumeBGClick();
    EXPECT_EQ(music->volume, 0.0f);
    settings->ButtonVolumeBGClick();
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_TRUE(music->IsPlaying());

    // With no curved-world object in the scene, the switch bends and unbends the renderer.
    RenderSettings& render = world.Services().Get<RenderSettings>();
    EXPECT_TRUE(render.curvedWorld);
    settings->ButtonCurvedWorld();
    EXPECT_FALSE(render.curvedWorld);
    settings->ButtonCurvedWorld();
    EXPECT_TRUE(render.curvedWorld);
}

TEST_F(MessageSettingTest, TheChooserRelabelsTheDialogAndTheBackKeyClosesWhatIsOnTop) {
    settings->OpenSetting();
    Frames(20);
    settings->ButtonLanguageClick();
    auto* chooser = world.FindFirstActive<MessageListLanguage>();
    ASSERT_NE(chooser, nullptr);
    Frames(20);
    ASSERT_TRUE(chooser->box->ActiveSelf());

    PressBack();
    Frames(20);
    // The box is checked, not the component, which stays usable while its box is hidden:
    // ChangeLanguage is called on it below.
    EXPECT_FALSE(chooser->box->ActiveSelf());
    EXPECT_TRUE(settings->IsShown());

    chooser->ChangeLanguage(6);  // Arabic, chosen from the chooser opened over the dialog
    EXPECT_EQ(Shown(settings->textButtonQuitGame), AllLanguages::menuQuitGame[6]);
    EXPECT_EQ(Shown(settings->valueLanguage), "SA");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "SA");
    Frames(20);

    PressBack();
    Frames(20);
    EXPECT_FALSE(settings->IsShown());
}

TEST_F(MessageSettingTest, DesktopValuesStepRoundAndUnknownSavedOnesFallBack) {
    // The round is 30, 60, 120, then -1 for no limit. A value outside it, such as 75, starts the
    // round again at 30; the anti-aliasing restarts at -1 in the same way.
    EXPECT_EQ(DesktopSettings::NextFrameLimit(30), 60);
    EXPECT_EQ(DesktopSettings::NextFrameLimit(60), 120);
    EXPECT_EQ(DesktopSettings::NextFrameLimit(120), -1);
    EXPECT_EQ(DesktopSettings::NextFrameLimit(-1), 30);
    EXPECT_EQ(DesktopSettings::NextFrameLimit(75), 30);
    EXPECT_EQ(DesktopSettings::NextAntiAliasing(-1), 1);
    EXPECT_EQ(DesktopSettings::NextAntiAliasing(1), 0);
    EXPECT_EQ(DesktopSettings::NextAntiAliasing(0), -1);
    EXPECT_EQ(DesktopSettings::NextAntiAliasing(9), -1);

    PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
    prefs.SetInt("Vsync", 3);
    prefs.SetInt("FrameLimit", 75);
    prefs.SetInt("MasterVolume", 250);
    prefs.SetInt("AntiAliasing", 8);
    // The argument is the value to fall back to: a saved 3 is no vsync setting, so 0 comes back,
    // and 75 is no offered limit, so 60 does.
    EXPECT_EQ(desktop->SavedVsync(0), 0);
    EXPECT_EQ(desktop->SavedFrameLimit(60), 60);
    EXPECT_EQ(desktop->SavedMasterVolume(), 100);
    EXPECT_EQ(desktop->SavedAntiAliasing(), -1);
}

TEST_F(MessageSettingTest, TheSavedDesktopValuesHoldFromTheSceneStart) {
    PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
    prefs.SetInt("Vsync", 1);
    prefs.SetInt("FrameLimit", -1);
    prefs.SetInt("MasterVolume", 35);
    // SetUp has already loaded the scene with nothing saved, so the values are written first and
    // the scene is loaded a second time.
    ASSERT_TRUE(world.LoadSceneNow("MainGame"));
    Frames(1);
    const FramePacing& pacing = world.Services().Get<FramePacing>();
    EXPECT_TRUE(pacing.vsync);
    EXPECT_EQ(pacing.targetFrameRate, -1);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.35f);

    desktop = world.FindFirstActive<DesktopSettings>();
    settings = world.FindFirstActive<MessageSetting>();
    settings->OpenSetting();
    EXPECT_EQ(Shown(desktop->valueVsync), AllLanguages::menuOn[0]);
    EXPECT_EQ(Shown(desktop->valueFrameLimit), AllLanguages::menuNoLimit[0]);
    EXPECT_EQ(Shown(desktop->valueAntiAliasing), AllLanguages::menuAuto[0]);
    EXPECT_EQ(Shown(desktop->valueFullscreen), AllLanguages::menuOff[0]);  // no window here
    EXPECT_FLOAT_EQ(desktop->sliderMasterVolume->value, 0.35f);
    // Without a window nothing says the graphics are drawn in software.
    EXPECT_FALSE(desktop->softwareNote->ActiveSelf());

    // The slider's 0.8 goes to the device as it is and to the store as a percentage, 80.
    desktop->sliderMasterVolume->SetValue(0.8f);
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.8f);
    EXPECT_EQ(prefs.GetInt("MasterVolume"), 80);
    // From the saved -1 the round goes on to 30, and the reference taken above sees the new limit
    // at once.
    desktop->ButtonFrameLimit();
    EXPECT_EQ(pacing.targetFrameRate, 30);
    EXPECT_EQ(Shown(desktop->valueFrameLimit), "30");
    desktop->ButtonFullscreen();  // no window: said in the log, nothing else
    EXPECT_EQ(Shown(desktop->valueFullscreen), AllLanguages::menuOff[0]);
}

}  // namespace
