// The dialogs around a run driven through the console of the whole game on real save files: the
// save-me price doubling within a run and back to one key in the next, the refusal that leads to
// the not-enough-keys dialog, the welcome notice on the very first run only, the pause that
// holds game time until its 3-2-1 countdown ends, the rate request, and the free-key cooldown
// against a clock set back and the autumn clock change.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/FakeOpener.h"
#include "support/GameLaunch.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDirectory.h"

namespace {

// Until the game scene is up; one fixed step a frame.
constexpr const char* sceneUp = "frames 200\nexpect Scene.name MainGame\n";

class DialogsScenarioTest : public ::testing::Test {
protected:
    std::string Launch(const std::string& script) {
        LaunchResult result =
            LaunchGame({"--data-dir", directory.Path().string(), "--frame-dt", "0.02"}, script);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }
    TempDirectory directory;
};

TEST_F(DialogsScenarioTest, RevivalsCostOneTwoFourKeysAndTheRefusalLeadsToNotEnoughKeys) {
    const std::string offer =
        "call MessageSaveMe.StartShowMessage\nframes 20\n"
        "get @Price/Text.text\ncall MessageSaveMe.ButtonSaveMeClick\n"
        "get Modules.totalKey\nget Modules.timeSaveMe\nframes 30\n";
    std::string out =
        Launch(std::string(sceneUp) + "set Modules.totalKey 3\n" + offer + offer + offer +
               "call MessageSaveMe.IsShown\ncall MessageBuyKeys.IsShown\n"
               "get @Need/Text.text\nget @OwnedCount/Text.text\n"
               // Keys came in meanwhile: trying again pays the same price.
               "set Modules.totalKey 5\ncall MessageBuyKeys.ButtonApply\n"
               "get Modules.totalKey\nget Modules.timeSaveMe\n"
               // A second tap while the box closes pays nothing more.
               "call MessageBuyKeys.ButtonApply\nget Modules.totalKey\nframes 30\n"
               "call MessageBuyKeys.IsShown\n");
    EXPECT_EQ(out,
              "@Price/Text.text=1\nModules.totalKey=2\nModules.timeSaveMe=1\n"
              "@Price/Text.text=2\nModules.totalKey=0\nModules.timeSaveMe=2\n"
              "@Price/Text.text=4\nModules.totalKey=0\nModules.timeSaveMe=2\n"
              "MessageSaveMe.IsShown=false\nMessageBuyKeys.IsShown=true\n"
              "@Need/Text.text=4\n@OwnedCount/Text.text=YOUR KEYS: 0\n"
              "Modules.totalKey=1\nModules.timeSaveMe=3\nModules.totalKey=1\n"
              "MessageBuyKeys.IsShown=false\n");
}

// Taps where the player sees the offer (points of the 480x800 layout, origin lower left): the
// panel's blank part does nothing, the button in the ring pays, beside the panel ends the offer.
TEST_F(DialogsScenarioTest, TheOfferAnswersTapsWhereThePlayerSeesIt) {
    std::string out = Launch(std::string(sceneUp) +
                             "set Modules.totalKey 3\nset Modules.bonusFirst 1\n"
                             "call MessageSaveMe.StartShowMessage\nframes 30\n"
                             "tap 60 300\nframes 3\ncall MessageSaveMe.IsShown\n"
                             "get Modules.totalKey\ntap 240 440\nframes 3\n"
                             "get Modules.totalKey\nframes 30\n"
                             "call MessageSaveMe.StartShowMessage\nframes 30\n"
                             "tap 20 100\nframes 3\nget MessageSaveMe.mesShow\n"
                             "get Modules.showScorePlay\n");
    EXPECT_EQ(out,
              "MessageSaveMe.IsShown=true\nModules.totalKey=3\nModules.totalKey=2\n"
              "MessageSaveMe.mesShow=false\nModules.showScorePlay=true\n");
}

TEST_F(DialogsScenarioTest, ANewRunStartsAtOneKeyAgain) {
    std::string out = Launch(std::string(sceneUp) +
                             "set Modules.totalKey 10\nset Modules.coinPlayer 40\n"
                             "call MessageSaveMe.StartShowMessage\nframes 5\n"
                             "call MessageSaveMe.ButtonSaveMeClick\nframes 30\n"
                             // The player leaves the run from the pause dialog.
                             "call MessagePauseGame.ShowMessageBox\n"
                             "call MessagePauseGame.ButtonHomeClick\n"
                             "get Time.timeScale\nget Modules.totalCoin\nget Modules.timeSaveMe\n"
                             "call MessageSaveMe.StartShowMessage\nframes 5\n"
                             "get @Price/Text.text\ncall MessageSaveMe.ButtonSaveMeClick\n"
                             "get Modules.totalKey\n");
    EXPECT_EQ(out,
              "Time.timeScale=1\nModules.totalCoin=40\nModules.timeSaveMe=0\n"
              "@Price/Text.text=1\nModules.totalKey=8\n");
}

TEST_F(DialogsScenarioTest, TheWelcomeNoticeComesOnTheFirstRunOnly) {
    // The ring's last step: a tap then is too late, and the offer ends on the next step.
    std::string out = Launch(std::string(sceneUp) +
                             "set Modules.totalKey 5\ncall MessageSaveMe.StartShowMessage\n"
                             "frames 150\nget MessageSaveMe.tunTime\nget MessageSaveMe.mesShow\n"
                             "call MessageSaveMe.ButtonSaveMeClick\nget Modules.totalKey\n"
                             "frames 1\nget MessageSaveMe.mesShow\ncall MessageSaveMe.IsShown\n"
                             "call MessageBonusFirst.IsShown\nget Modules.totalCoin\n"
                             "get Modules.listSkisUnlock\nget Modules.showScorePlay\n"
                             "call MessageBonusFirst.ButtonCloseBox\n"
                             "call MessageBonusFirst.IsShown\nget Modules.showScorePlay\n");
    EXPECT_EQ(out,
              "MessageSaveMe.tunTime=150\nMessageSaveMe.mesShow=true\nModules.totalKey=5\n"
              "MessageSaveMe.mesShow=false\nMessageSaveMe.IsShown=false\n"
              "MessageBonusFirst.IsShown=true\nModules.totalCoin=5000\n"
              "Modules.listSkisUnlock=001;002\nModules.showScorePlay=false\n"
              "MessageBonusFirst.IsShown=false\nModules.showScorePlay=true\n");

    // The next game: the offer declined through the not-enough-keys dialog ends the run at once.
    out = Launch(std::string(sceneUp) +
                 "set Modules.totalKey 0\ncall MessageSaveMe.StartShowMessage\nframes 5\n"
                 "call MessageSaveMe.ButtonSaveMeClick\ncall MessageBuyKeys.ButtonCancel\n"
                 "frames 30\ncall MessageBonusFirst.IsShown\nget Modules.totalCoin\n"
                 "get Modules.showScorePlay\n"
                 // Tapping beside the offer ends it the same way, and so does the back key.
                 "call MessageSaveMe.StartShowMessage\nframes 5\n"
                 "call MessageSaveMe.PanelOutsideClick\nframes 30\n"
                 "call MessageSaveMe.IsShown\ncall MessageBonusFirst.IsShown\n"
                 "set Modules.coinPlayer 25\ncall MessageSaveMe.StartShowMessage\nframes 5\n"
                 "key escape\nframes 30\ncall MessageSaveMe.IsShown\nget Modules.totalCoin\n");
    EXPECT_EQ(out,
              "MessageBonusFirst.IsShown=false\nModules.totalCoin=5000\n"
              "Modules.showScorePlay=true\nMessageSaveMe.IsShown=false\n"
              "MessageBonusFirst.IsShown=false\nMessageSaveMe.IsShown=false\n"
              "Modules.totalCoin=5025\n");
}

TEST_F(DialogsScenarioTest, PauseHoldsGameTimeUntilTheCountdownEnds) {
    std::string out = Launch(std::string(sceneUp) +
                             "call MessagePauseGame.ShowMessageBox\nget Time.timeScale\n"
                             "get Time.time\nframes 50\nget Time.time\n");
    // Fifty frames on, game time has not moved.
    const size_t first = out.find("Time.time=");
    const size_t second = out.find("Time.time=", first + 1);
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_EQ(out.substr(first, second - first), out.substr(second)) << out;
    EXPECT_EQ(out.substr(0, first), "Time.timeScale=0\n");

    out = Launch(std::string(sceneUp) +
                 "call MessagePauseGame.ShowMessageBox\n"
                 // The settings open over it; the back key closes only them.
                 "call MessagePauseGame.ButtonSettingClick\nframes 30\n"
                 "call MessageSetting.IsShown\nkey escape\nframes 30\n"
                 "call MessageSetting.IsShown\ncall MessagePauseGame.IsShown\n"
                 // Then the back key resumes, through the countdown (real time: 3 seconds).
                 "key escape\nframes 30\ncall MessagePauseGame.IsShown\n"
                 "get @ResumeCount.active\nget @StartIn/Text.text\n"
                 "seconds 1\nget Time.timeScale\nget @CountNumber(Clone)/Text.text\n"
                 "seconds 1.6\nget Time.timeScale\n"
                 // Resuming twice starts no second countdown.
                 "call MessagePauseGame.ButtonCloseClick\nget Time.timeScale\n");
    // Paused again during the countdown: the game stays paused until the next one ends.
    std::string again = Launch(std::string(sceneUp) +
                               "call MessagePauseGame.ShowMessageBox\n"
                               "call MessagePauseGame.ButtonCloseClick\nseconds 1.5\n"
                               "call MessagePauseGame.ShowMessageBox\nseconds 4\n"
                               "get Time.timeScale\ncall MessagePauseGame.IsShown\n"
                               "call MessagePauseGame.ButtonCloseClick\nseconds 3.5\n"
                               "get Time.timeScale\n");
    EXPECT_EQ(again, "Time.timeScale=0\nMessagePauseGame.IsShown=true\nTime.timeScale=1\n");
    EXPECT_EQ(out,
              "MessageSetting.IsShown=true\nMessageSetting.IsShown=false\n"
              "MessagePauseGame.IsShown=true\nMessagePauseGame.IsShown=false\n"
              "@ResumeCount.active=true\n@StartIn/Text.text=Resume in\n"
              "Time.timeScale=0\n@CountNumber(Clone)/Text.text=2\n"
              "Time.timeScale=1\nTime.timeScale=1\n");
}

// Every timeShowInterstitial-th run left asks the adverts for an interstitial: here the 3rd
// and the 6th of seven runs left from the pause dialog or ended by the save-me offer.
TEST_F(DialogsScenarioTest, AnInterstitialIsAskedForAtEveryThirdEndOfARun) {
    const std::string leave =
        "call MessagePauseGame.ShowMessageBox\n"
        "call MessagePauseGame.ButtonHomeClick\n"
        "get ADSController.interstitialShowsAsked\n";
    const std::string declined =
        "call MessageSaveMe.StartShowMessage\nframes 5\n"
        "call MessageSaveMe.PanelOutsideClick\nframes 30\n"
        "get ADSController.interstitialShowsAsked\n";
    std::string out = Launch(std::string(sceneUp) +
                             "set Modules.bonusFirst 1\nset Modules.timeShowInterstitial 3\n" +
                             leave + leave + declined + leave + declined + leave + leave);
    EXPECT_EQ(out,
              "ADSController.interstitialShowsAsked=0\nADSController.interstitialShowsAsked=0\n"
              "ADSController.interstitialShowsAsked=1\nADSController.interstitialShowsAsked=1\n"
              "ADSController.interstitialShowsAsked=1\nADSController.interstitialShowsAsked=2\n"
              "ADSController.interstitialShowsAsked=2\n");
}

TEST_F(DialogsScenarioTest, RatingOpensTheStorePageOnceAndIsRemembered) {
    FakeOpener opener;
    std::string out = Launch(std::string(sceneUp) +
                             "call MessageRate.StartShowMessage\nframes 20\n"
                             "call MessageRate.ButtonRateClick\nget Modules.clickRate\n"
                             "prefs get SaveRateGame\nframes 30\ncall MessageRate.IsShown\n");
    EXPECT_EQ(out, "Modules.clickRate=1\nSaveRateGame=1\nMessageRate.IsShown=false\n");
    std::optional<std::vector<std::string>> arguments = opener.WaitForArguments();
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments,
              std::vector<std::string>{"http://127.0.0.1:8080/Others/ChangeLink.php?index=0"});
}

// The free-key dialog in a zone with daylight saving: the cooldown runs as the clock really
// ran, so the autumn change (02:50 summer time, then 02:10 winter time) is 20 minutes on, while
// a clock set back by a minute empties the player's keys.
class FreeKeysScenarioTest : public DialogsScenarioTest {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_F(FreeKeysScenarioTest, TheCooldownFollowsTheClockAsItReallyRan) {
    struct Case {
        const char *stamp, *now, *allowClick, *keys, *shown, *elapsed;
    };
    // After a set back the stamp is renewed: the next cooldown counts from then.
    const Case cases[] = {
        {"2026-12-01 10:00:00", "2026-12-01 10:00:14", "false", "7", "true", "14"},
        {"2026-12-01 10:00:00", "2026-12-01 10:00:15", "true", "7", "true", "15"},
        {"2026-10-25 02:50:00", "2026-10-25 02:10:00", "true", "7", "true", "1200"},  // autumn
        {"2026-12-01 10:00:00", "2026-12-01 09:59:00", "false", "0", "false", "0"},   // set back
    };
    for (const Case& c : cases) {
        std::string out =
            Launch(std::string(sceneUp) + "set Modules.totalKey 7\nclock set " + c.stamp +
                   "\ncall Modules.SaveNewDateTime GetKey\nclock set " + c.now +
                   "\ncall CooldownKey.ShowMessageBox\nframes 30\nget CooldownKey.allowClick\n"
                   "get Modules.totalKey\ncall CooldownKey.IsShown\n"
                   "call Modules.SecondsSinceDateTime GetKey\n");
        EXPECT_EQ(out, std::string("CooldownKey.allowClick=") + c.allowClick +
                           "\nModules.totalKey=" + c.keys + "\nCooldownKey.IsShown=" + c.shown +
                           "\nModules.SecondsSinceDateTime=" + c.elapsed + "\n")
            << c.stamp << " -> " << c.now;
    }
}

TEST_F(FreeKeysScenarioTest, AVideoNotWatchedGivesNothingButRestartsTheCooldown) {
    std::string out =
        Launch(std::string(sceneUp) +
               "set Modules.totalKey 7\nclock set 2026-12-01 10:00:00\n"
               "call Modules.SaveNewDateTime GetKey\nclock set 2026-12-01 10:05:00\n"
               "call CooldownKey.ShowMessageBox\nframes 5\nget CooldownKey.allowClick\n"
               "call CooldownKey.ButtonViewAdsClick\nget ADSController.rewardRequests\n"
               "get ADSController.rewardState\nget Modules.totalKey\nget Modules.itemBonusViewAds\n"
               "get CooldownKey.allowClick\ncall Modules.SecondsSinceDateTime GetKey\n"
               // While it waits, the button asks for nothing.
               "call CooldownKey.ButtonViewAdsClick\nget ADSController.rewardRequests\n"
               // A completed video pays the reward asked for last.
               "call CooldownKey.CallReward true\nget Modules.totalKey\n"
               "set Modules.itemBonusViewAds Skis\nset Modules.totalSkis 9998\n"
               "call CooldownSkis.CallReward true\nget Modules.totalSkis\n"
               "call CooldownKey.CallReward false\nget Modules.totalKey\n");
    EXPECT_EQ(out,
              "CooldownKey.allowClick=true\nADSController.rewardRequests=1\n"
              "ADSController.rewardState=Error\nModules.totalKey=7\n"
              "Modules.itemBonusViewAds=Key\nCooldownKey.allowClick=false\n"
              "Modules.SecondsSinceDateTime=0\nADSController.rewardRequests=1\n"
              "Modules.totalKey=8\nModules.totalSkis=9999\nModules.totalKey=8\n");
}

}  // namespace
