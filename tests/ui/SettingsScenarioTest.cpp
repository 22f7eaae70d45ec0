// The settings dialog driven through the console of the whole game, on real SQLite files: every
// change is in the store the moment it is made and holds after a restart (a fresh world on the
// same data directory); the sensitivity shifts the swipe thresholds; quitting ends the game; the
// privacy page goes to xdg-open as one argument, and an address that is not a web page is refused.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/FakeOpener.h"
#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

// Until the game scene is up, then the dialog open.
constexpr const char* openSettings =
    "frames 200\nexpect Scene.name MainGame\ncall MessageSetting.OpenSetting\nframes 20\n";

class SettingsScenarioTest : public ::testing::Test {
protected:
    std::string Launch(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments{"--data-dir", directory.Path().string(), "--device-id",
                                           "5e771e55c0ffee005e771e55c0ffee00"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        LaunchResult result = LaunchGame(arguments, script);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }
    // Warnings reach the log file at once; information may wait for the next warning.
    std::string Log() const {
        std::ostringstream text;
        text << std::ifstream(directory / "tarvolo.log").rdbuf();
        return text.str();
    }
    TempDirectory directory;
};

TEST_F(SettingsScenarioTest, EachChangeIsSavedAtOnceAndReadBackAfterARestart) {
    // Each press is followed by the store's own copy, read before anything else happens.
    std::string out =
        Launch(std::string(openSettings) +
               "call MessageSetting.IsShown\n"
               "call MessageSetting.ButtonVolumeBGClick\nprefs get SaveSetVolumeBG\n"
               "call MessageSetting.ButtonVolumeATClick\nprefs get SaveSetVolumeAT\n"
               "call MessageSetting.ButtonReducedEffects\n"
               "prefs get SaveReducedEffect\n"
               "call MessageSetting.SliderSensitivity 0.25\nprefs get SaveSensitivity\n"
               "call MessageSetting.ButtonCountryEnemy\nprefs get SaveCountryEnemy\n"
               "call MessageSetting.ButtonCurvedWorld\nprefs get SaveCurvedWorld\n"
               "get RenderSettings.curvedWorld\n"
               "call DesktopSettings.ButtonVsync\nprefs get Vsync\n"
               "call DesktopSettings.ButtonFrameLimit\nprefs get FrameLimit\n"
               "call DesktopSettings.SliderMasterVolume 0.4\nprefs get MasterVolume\n"
               "call DesktopSettings.ButtonAntiAliasing\nprefs get AntiAliasing\n");
    EXPECT_EQ(out,
              "MessageSetting.IsShown=true\nSaveSetVolumeBG=0\nSaveSetVolumeAT=0\n"
              "SaveReducedEffect=2\nSaveSensitivity=25\nSaveCountryEnemy=0\nSaveCurvedWorld=0\n"
              "RenderSettings.curvedWorld=false\nVsync=1\nFrameLimit=120\nMasterVolume=40\n"
              "AntiAliasing=1\n");

    out = Launch(
        "frames 200\nexpect Scene.name MainGame\n"
        "get Modules.volumeBackground\nget Modules.volumeAction\nget Modules.reducedEffect\n"
        "get Modules.valueSensitivity\nget Modules.countryEnemy\nget Modules.curvedWorld\n"
        "get RenderSettings.curvedWorld\nget SwipeThresholds.minSwipeDistX\n"
        "call DesktopSettings.SavedVsync 0\ncall DesktopSettings.SavedFrameLimit 60\n"
        "call DesktopSettings.SavedMasterVolume\ncall DesktopSettings.SavedAntiAliasing\n"
        // The second press of each toggle turns it back, and that holds too.
        "call MessageSetting.ButtonVolumeBGClick\ncall MessageSetting.ButtonCurvedWorld\n"
        "call DesktopSettings.ButtonAntiAliasing\n");
    EXPECT_EQ(out,
              "Modules.volumeBackground=0\nModules.volumeAction=0\nModules.reducedEffect=2\n"
              "Modules.valueSensitivity=25\nModules.countryEnemy=0\nModules.curvedWorld=0\n"
              "RenderSettings.curvedWorld=false\nSwipeThresholds.minSwipeDistX=55\n"
              "DesktopSettings.SavedVsync=1\nDesktopSettings.SavedFrameLimit=120\n"
              "DesktopSettings.SavedMasterVolume=40\nDesktopSettings.SavedAntiAliasing=1\n");

    EXPECT_EQ(Launch("frames 200\nget Modules.volumeBackground\nget Modules.curvedWorld\n"
                     "get RenderSettings.curvedWorld\nprefs get AntiAliasing\n"),
              "Modules.volumeBackground=1\nModules.curvedWorld=1\n"
              "RenderSettings.curvedWorld=true\nAntiAliasing=0\n");
}

TEST_F(SettingsScenarioTest, TheSliderShiftsBothSwipeThresholdsFromTheirBase) {
    struct Case {
        const char* slider;
        const char* sensitivity;
        const char* threshold;
    };
    // Base 50 reference pixels: (50 - sensitivity) / 10 * 2 rounded, added to both.
    const Case cases[] = {{"0", "0", "60"},
                          {"0.6", "60", "48"},
                          {"1", "100", "40"},
                          {"0.5", "50", "50"},
                          {"0.43", "43", "51"}};
    for (const Case& c : cases) {
        std::string out =
            Launch(std::string(openSettings) + "call MessageSetting.SliderSensitivity " + c.slider +
                   "\nget Modules.valueSensitivity\nget SwipeThresholds.minSwipeDistX\n"
                   "get SwipeThresholds.minSwipeDistY\n");
        EXPECT_EQ(out, std::string("Modules.valueSensitivity=") + c.sensitivity +
                           "\nSwipeThresholds.minSwipeDistX=" + c.threshold +
                           "\nSwipeThresholds.minSwipeDistY=" + c.threshold + "\n")
            << c.slider;
    }
    // Outside the slider's range the call is refused and nothing changes.
    LaunchResult refused =
        LaunchGame({"--data-dir", directory.Path().string()},
                   std::string(openSettings) + "call MessageSetting.SliderSensitivity 1.5\n");
    EXPECT_EQ(refused.status, 1);
    // The last sensitivity saved (43) is the one the main screen wakes with.
    EXPECT_EQ(Launch("frames 200\nget SwipeThresholds.minSwipeDistX\n"),
              "SwipeThresholds.minSwipeDistX=51\n");
}

TEST_F(SettingsScenarioTest, QuittingEndsTheGameAtOnce) {
    EXPECT_EQ(Launch(std::string(openSettings) +
                     "call MessageSetting.ButtonQuitGame\nget Modules.volumeAction\n"
                     "expect Modules.volumeAction 7\n"),
              "");
}

TEST_F(SettingsScenarioTest, ThePrivacyPageGoesToXdgOpenAsOneArgument) {
    FakeOpener opener;
    const std::string page = "https://tarvolo.example/privacy?lang=en&from=settings";
    Launch(std::string(openSettings) + "call MessageSetting.ButtonPrivacyPolicy\n",
           {"--setting", "privacyPolicy=" + page});
    std::optional<std::vector<std::string>> arguments = opener.WaitForArguments();
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, std::vector<std::string>{page});
}

TEST_F(SettingsScenarioTest, APrivacyAddressThatIsNoWebPageIsRefused) {
    FakeOpener opener;
    Launch(std::string(openSettings) + "call MessageSetting.ButtonPrivacyPolicy\n",
           {"--setting", "privacyPolicy=file:///etc/passwd"});
    EXPECT_FALSE(opener.Started());
    EXPECT_NE(Log().find("open url: refusing \"file:///etc/passwd\": not a web address"),
              std::string::npos)
        << Log();
}

}  // namespace
