// The start-up load driven through the real game on real SQLite files in a fresh directory.
#include <gtest/gtest.h>

#include "platform/store/PreferencesStore.h"
#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

// Launches within one test share a data directory, so each sees what the earlier ones saved, while
// separate tests start from empty ones. deviceId and clock are plain members that a test changes
// between launches to play another device or a later day.
class StartUpTest : public ::testing::Test {
protected:
    // Launches the game on this test's data directory and returns what the script printed.
    std::string Launch(const std::string& script, std::vector<std::string> extra = {}) {
        // Built anew on each call, so the current deviceId and clock are the ones passed.
        std::vector<std::string> arguments{
            "--data-dir", directory.Path().string(), "--device-id", deviceId, "--clock", clock};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        LaunchResult result = LaunchGame(arguments, script);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }
    TempDirectory directory;
    std::string deviceId = "9c0ffee5deadbeef9c0ffee5deadbeef";
    std::string clock = "2026-12-23 10:15:00";
};

TEST_F(StartUpTest, FirstLaunchOnAFreshDevice) {
    std::string out = Launch(
        "get Modules.totalCoin\nget Modules.totalKey\nget Modules.totalSkis\n"
        "get Modules.totalHeadStart\nget Modules.totalScoreBooster\nget Modules.totalScore\n"
        "get Modules.codeHeroUse\nget Modules.listSkisUnlock\nget Modules.volumeBackground\n"
        "get Modules.volumeAction\nget Modules.reducedEffect\nget Modules.valueSensitivity\n"
        "get Modules.countryEnemy\nget Modules.curvedWorld\nget Modules.newMissions\n"
        "get Modules.indexLanguage\nprefs get SaveTotalUseGame\nprefs get GetKeyHour\n"
        "prefs get GetSkisMinute\nprefs get SaveOldDay\nprefs get CodeCountry\n"
        "call Modules.LoadOldDateTime GetKey\nget Modules.fbName\n",
        {"--system-language", "German"});
    // Several values come from the launch arguments rather than fixed defaults: hour 10, minute 15
    // and day 23;12;2026 from the clock, and DE, language 3 and the name Namenlos from the German
    // system language. The launch itself is already counted, so SaveTotalUseGame is 1.
    EXPECT_EQ(out,
              "Modules.totalCoin=0\nModules.totalKey=0\nModules.totalSkis=5\n"
              "Modules.totalHeadStart=3\nModules.totalScoreBooster=0\nModules.totalScore=100\n"
              "Modules.codeHeroUse=001\nModules.listSkisUnlock=001\nModules.volumeBackground=1\n"
              "Modules.volumeAction=1\nModules.reducedEffect=0\nModules.valueSensitivity=60\n"
              "Modules.countryEnemy=1\nModules.curvedWorld=1\nModules.newMissions=true\n"
              "Modules.indexLanguage=3\nSaveTotalUseGame=1\nGetKeyHour=10\nGetSkisMinute=15\n"
              "SaveOldDay=23;12;2026\nCodeCountry=DE\n"
              "Modules.LoadOldDateTime=2026-12-23 10:15:00\nModules.fbName=Namenlos\n");
}

// Index 0 stands for English, so a system language without an entry of its own leaves the index
// there.
TEST_F(StartUpTest, ALanguageTheGameLacksFallsBackToEnglish) {
    EXPECT_EQ(Launch("get Modules.indexLanguage\nprefs get CodeCountry\n",
                     {"--system-language", "Greek"}),
              "Modules.indexLanguage=0\nCodeCountry=JR\n");
}

// Five launches in a row, each counting itself in SaveTotalUseGame. The first lowers the invite
// limit to 1200 on 23 December, so that the next ones show when it is kept and when it is renewed.
TEST_F(StartUpTest, SameDayNewDayAndTheLaunchCounterCap) {
    Launch("set Modules.coinMaxInvite 1200\ncall Modules.SaveCheckInviteFB\n");
    clock = "2026-12-23 23:59:59";
    EXPECT_EQ(
        Launch("get Modules.newMissions\nget Modules.newChallenge\nget Modules.coinMaxInvite\n"
               "prefs get SaveTotalUseGame\n"),
        "Modules.newMissions=false\nModules.newChallenge=false\nModules.coinMaxInvite=1200\n"
        "SaveTotalUseGame=2\n");
    // Only two seconds after the previous launch but past midnight: the calendar day decides, not
    // the time elapsed. The new day brings fresh missions and puts the invite limit back to 5000.
    clock = "2026-12-24 00:00:01";
    // The counter is set to 999 after this launch has counted itself, so the next one raises it to
    // 1000 and the one after that must leave it there.
    EXPECT_EQ(Launch("get Modules.newMissions\nget Modules.coinMaxInvite\nprefs get SaveOldDay\n"
                     "prefs set-int SaveTotalUseGame 999\n"),
              "Modules.newMissions=true\nModules.coinMaxInvite=5000\nSaveOldDay=24;12;2026\n");
    // A clock set back a year is a new day too.
    clock = "2025-12-24 08:00:00";
    EXPECT_EQ(Launch("get Modules.newMissions\nprefs get SaveTotalUseGame\n"),
              "Modules.newMissions=true\nSaveTotalUseGame=1000\n");
    EXPECT_EQ(Launch("prefs get SaveTotalUseGame\n"), "SaveTotalUseGame=1000\n");
}

// Points are stored as whole thousandths, so -2.5 is kept as -2500 and divided back on load.
// SaveVersionCode marks the layout of the saved track; when it differs from the game's own, the
// running track's point, codes and index are dropped, while the hero's point stays.
TEST_F(StartUpTest, TrackPointsKeepTheirSignAndANewLayoutDropsTheSavedTrack) {
    Launch(
        "set Modules.pointRunTerrain -2.5\ncall Modules.SavePointRunTerrain\n"
        "set Modules.pointHeroTerrain 2.5\ncall Modules.SavePointHeroTerrain\n"
        "set Modules.listCodeTerrain A00;B01\ncall Modules.SaveCodeRunTerrain\n"
        "set Modules.indexRunTerrain 4\ncall Modules.SaveIndexRunTerrain\n");
    // The version is set back to 1 at the end of the script, after this launch has loaded the
    // track, so the values still print intact here and only the next launch sees the old layout.
    EXPECT_EQ(Launch("prefs get SavePointRunTerrain\nget Modules.pointRunTerrain\n"
                     "get Modules.pointHeroTerrain\nget Modules.listCodeTerrain\n"
                     "get Modules.indexRunTerrain\nprefs set-int SaveVersionCode 1\n"),
              "SavePointRunTerrain=-2500\nModules.pointRunTerrain=-2.5\n"
              "Modules.pointHeroTerrain=2.5\nModules.listCodeTerrain=A00;B01\n"
              "Modules.indexRunTerrain=4\n");
    // The shadow of the track codes must go along with the plain value, and the version is written
    // back as 2, so that a track saved from now on is kept.
    EXPECT_EQ(Launch("get Modules.pointRunTerrain\nget Modules.pointHeroTerrain\n"
                     "get Modules.listCodeTerrain\nget Modules.indexRunTerrain\n"
                     "prefs has SaveCodeRunTerrainmh\nprefs get SaveVersionCode\n"),
              "Modules.pointRunTerrain=0\nModules.pointHeroTerrain=2.5\nModules.listCodeTerrain=\n"
              "Modules.indexRunTerrain=0\nSaveCodeRunTerrainmh=false\nSaveVersionCode=2\n");
}

// Coins and unlocked heroes are saved as protected values that only read back on the device that
// wrote them; elsewhere they fall back to their defaults, 0 and 001. The launch counter is stored
// plainly and carries on.
TEST_F(StartUpTest, DataCopiedToAnotherDeviceLoadsAsAFreshGameButKeepsPlainCounters) {
    Launch(
        "set Modules.totalCoin 4321\ncall Modules.SaveCoin\n"
        "set Modules.listHeroUnlock 001;002\ncall Modules.SaveListHeroUnlock\n");
    EXPECT_EQ(Launch("get Modules.totalCoin\nget Modules.listHeroUnlock\n"),
              "Modules.totalCoin=4321\nModules.listHeroUnlock=001;002\n");
    deviceId = "0badc0de0badc0de0badc0de0badc0de";
    // Third launch on this directory: two on the first device and this one, hence totalUseGame=3.
    EXPECT_EQ(
        Launch("get Modules.totalCoin\nget Modules.listHeroUnlock\nget Modules.totalUseGame\n"),
        "Modules.totalCoin=0\nModules.listHeroUnlock=001\nModules.totalUseGame=3\n");
}

// autoCheckLang stays set as long as no language has been chosen, so a later launch may still
// follow the device. The choice made for Russian stores index 1 and clears the flag, which is why
// the Japanese device changes nothing. The settings are set away from their defaults (1, 60 and 1)
// so that a choice which rewrote them would show.
TEST_F(StartUpTest, ChoosingTheLanguageFromTheDeviceKeepsTheSavedSettings) {
    // An English device has no language of its own in the game: nothing is chosen, the flag
    // stays, and the player turns music off and lowers the sensitivity.
    Launch(
        "set Modules.volumeBackground 0\nset Modules.valueSensitivity 20\n"
        "set Modules.curvedWorld 0\ncall Modules.SaveSettingValue\n",
        {"--system-language", "English"});
    // Later the device switches to Russian: the language follows, the settings stay.
    EXPECT_EQ(Launch("get Modules.indexLanguage\nget Modules.autoCheckLang\n"
                     "get Modules.volumeBackground\nget Modules.valueSensitivity\n"
                     "get Modules.curvedWorld\n",
                     {"--system-language", "Russian"}),
              "Modules.indexLanguage=1\nModules.autoCheckLang=0\nModules.volumeBackground=0\n"
              "Modules.valueSensitivity=20\nModules.curvedWorld=0\n");
    // Once chosen, the saved language wins over the device.
    EXPECT_EQ(Launch("get Modules.indexLanguage\nget Modules.volumeBackground\n",
                     {"--system-language", "Japanese"}),
              "Modules.indexLanguage=1\nModules.volumeBackground=0\n");
}

// An unknown system language stores the text Null as the country. That text counts as no country
// at all, so each launch guesses again until a language gives a code.
TEST_F(StartUpTest, AStoredNullCountryIsReplacedByTheLanguageGuess) {
    Launch("prefs get CodeCountry\n", {"--system-language", "Unknown"});
    EXPECT_EQ(Launch("prefs get CodeCountry\n", {"--system-language", "Unknown"}),
              "CodeCountry=Null\n");
    EXPECT_EQ(Launch("prefs get CodeCountry\n", {"--system-language", "French"}),
              "CodeCountry=FR\n");
    // FR is a real code by now, so it is kept and the German device can't replace it with DE.
    EXPECT_EQ(Launch("prefs get CodeCountry\n", {"--system-language", "German"}),
              "CodeCountry=FR\n");
}

}  // namespace
