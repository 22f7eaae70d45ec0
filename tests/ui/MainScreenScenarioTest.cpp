// The main screen and the run lifecycle driven through the console of the whole game, as a
// player would: the menu, a tap, the camera's swing and the walk-in, the tutorial, a crash, the
// results page and back to the next run; the back key; the menu buttons; the paid revival, the
// interstitial cadence and the end of a run that beats the best score.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

class MainScreenScenarioTest : public ::testing::Test {
protected:
    LaunchResult Launch(const std::string& script) { return Launch(script, directory); }
    static LaunchResult Launch(const std::string& script, const TempDirectory& in) {
        return LaunchGame({"--data-dir", in.Path().string(), "--seed", "5"}, script);
    }
    TempDirectory directory;
};

// The loading screen opens the street and the menu.
const std::string onTheMenu =
    "seconds 4\n"
    "expect Scene.name MainGame\n"
    "expect Modules.statusGame menu\n";

TEST_F(MainScreenScenarioTest, FromTheMenuThroughATutorialRunAndACrashToTheNextRun) {
    LaunchResult result =
        Launch(onTheMenu +
               // No head start to learn: the double tap is the tutorial's last step.
               "set Modules.totalHeadStart 0\n"
               // A tap: the menu goes, the camera swings round while the game is still on the menu.
               "tap 240 400\n"
               "frames 2\n"
               "expect Modules.statusGame menu\n"
               "call @MainCamera/Animator.CurrentState\n"
               // The swing ends: the runner steps in; then the run plays.
               "seconds 1.3\n"
               "expect Modules.statusGame start\n"
               "expect PageMainGame.mesAniStart true\n"
               "seconds 2\n"
               "expect Modules.statusGame play\n"
               // The tutorial, on an empty stretch: four swipes, each hint after the last, then
               // the double tap.
               "track test " TARVOLO_SOURCE_DIR
               "/assets/tracks/test/Empty.json\n"
               "get @TextGuide/Text.text\n"
               "swipe left\nseconds 0.6\n"
               "get @TextGuide/Text.text\n"
               "swipe right\nseconds 0.6\n"
               "swipe up\nseconds 1.2\n"
               "swipe down\nseconds 1\n"
               "expect Modules.stepGuide 4\n"
               "expect Modules.scorePlayer 0\n"  // no score while learning
               "key space\nframes 2\n"
               "expect Modules.gameGuide NO\n"
               "seconds 1\n"
               "call PageMainGame.CheckNoMessageShow\n"
               // The board of the double tap runs out (10 to 12 s) before the course comes.
               "seconds 12\n"
               "expect Modules.useSkis false\n"
               // Standing still in the middle lane, the test course's first barrier ends the run.
               "track test " TARVOLO_SOURCE_DIR
               "/assets/tracks/test/RunnerCourse.json\n"
               "seconds 6.6\n"
               "expect Modules.statusGame over\n"
               "call MessageSaveMe.IsShown\n"
               // The offer runs out; the very first game over brings the welcome notice.
               "seconds 3.4\n"
               "call MessageBonusFirst.IsShown\n"
               "call MessageBonusFirst.ButtonCloseBox\n"
               "frames 30\n"
               "expect Modules.containAchievement ResultsCanvas\n"
               "expect @ResultsCanvas.active true\n"
               "expect Modules.bonusFirst 1\n"  // the welcome bonus on the very first game over
               "expect Modules.totalCoin 5000\n"
               "expect Modules.interstitialsRequested 1\n"
               // Home: the menu again, with a fresh run waiting for a tap.
               "tap @HomeButton\n"
               "frames 2\n"
               "expect Modules.statusGame menu\n"
               "expect @UIMenu.active true\n"
               "expect Modules.scorePlayer 0\n"
               "tap 240 400\n"
               "seconds 3.4\n"
               "expect Modules.statusGame play\n"
               "expect HeroController.statusHero run\n"
               "seconds 1\n"
               "call PageMainGame.CheckNoMessageShow\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "@MainCamera/Animator.CurrentState=CameraStart\n"
              "@TextGuide/Text.text=Swipe left\n"
              "@TextGuide/Text.text=Swipe right\n"
              "PageMainGame.CheckNoMessageShow=true\n"
              "MessageSaveMe.IsShown=true\nMessageBonusFirst.IsShown=true\n"
              "PageMainGame.CheckNoMessageShow=true\n");

    // The coins of the run's end were saved at once: a new launch reads them back, and the
    // tutorial stays done.
    result = Launch(onTheMenu + "get Modules.totalCoin\nget Modules.gameGuide\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Modules.totalCoin=5000\nModules.gameGuide=NO\n");
}

// The whole loop as a player with three keys plays it: the bot drives a while, a crash, a revival
// paid with one key, a second crash whose offer (two keys now) is declined, the welcome notice,
// the results, home, and the next run.
TEST_F(MainScreenScenarioTest, ABotRunWithAPaidRevivalAndADeclinedOneEndsOnTheResults) {
    const std::string course =
        "track test " TARVOLO_SOURCE_DIR "/assets/tracks/test/RunnerCourse.json\n";
    LaunchResult result = Launch(onTheMenu +
                                 "set Modules.gameGuide NO\n"
                                 "set Modules.totalKey 3\n"
                                 "tap 240 400\n"
                                 "seconds 3.4\n"
                                 "expect Modules.statusGame play\n"
                                 "bot on\n"
                                 "seconds 20\n"
                                 "expect Modules.statusGame play\n"
                                 "bot off\n"
                                 // Back in the middle lane, wherever the bot left it: the
                                 // course's first row has a barrier there.
                                 "call HeroController.ReStart\n"
                                 "seconds 1\n" +
                                 course +  // standing still, its first barrier ends the run
                                 "seconds 6.6\n"
                                 "expect Modules.statusGame over\n"
                                 "call MessageSaveMe.IsShown\n"
                                 "call MessageSaveMe.ButtonSaveMeClick\n"
                                 "seconds 1\n"
                                 "expect Modules.statusGame play\n"
                                 "expect Modules.totalKey 2\n" +
                                 course +
                                 "seconds 6.6\n"
                                 "expect Modules.statusGame over\n"
                                 "call Modules.PriceSaveMe\n"
                                 "call MessageSaveMe.PanelOutsideClick\n"
                                 "seconds 1\n"
                                 "call MessageBonusFirst.ButtonCloseBox\n"
                                 "frames 30\n"
                                 "expect @ResultsCanvas.active true\n"
                                 "expect Modules.totalKey 2\n"
                                 "tap @HomeButton\n"
                                 "frames 2\n"
                                 "expect Modules.statusGame menu\n"
                                 "tap 240 400\n"
                                 "seconds 3.4\n"
                                 "expect Modules.statusGame play\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "MessageSaveMe.IsShown=true\nModules.PriceSaveMe=2\n");
}

TEST_F(MainScreenScenarioTest, TheBackKeyOpensTheSettingsOnTheMenuAndPausesARun) {
    LaunchResult result = Launch(onTheMenu +
                                 "set Modules.gameGuide NO\n"
                                 "key escape\nframes 20\n"
                                 "call MessageSetting.IsShown\n"
                                 // The same key closes the settings and does not open them again.
                                 "key escape\nframes 30\n"
                                 "call MessageSetting.IsShown\n"
                                 // During the walk-in the key does nothing.
                                 "key enter\nseconds 1.4\n"
                                 "expect Modules.statusGame start\n"
                                 "key escape\nframes 2\n"
                                 "expect Modules.statusGame start\n"
                                 "call MessageSetting.IsShown\n"
                                 "seconds 2\n"
                                 "expect Modules.statusGame play\n"
                                 // In a run: the pause dialog, which stops time.
                                 "key escape\nframes 2\n"
                                 "call MessagePauseGame.IsShown\n"
                                 "expect Time.timeScale 0\n"
                                 "get Modules.scorePlayer\n"
                                 "frames 30\n"
                                 "get Modules.scorePlayer\n"
                                 // The pause dialog's resume counts 3-2-1, then the run goes on.
                                 "call MessagePauseGame.ButtonCloseClick\nseconds 4\n"
                                 "expect Modules.statusGame play\n"
                                 "expect Time.timeScale 1\n");
    ASSERT_EQ(result.status, 0) << result.err;
    std::string out = result.out;
    EXPECT_EQ(out.substr(0, out.find("Modules.scorePlayer")),
              "MessageSetting.IsShown=true\nMessageSetting.IsShown=false\n"
              "MessageSetting.IsShown=false\nMessagePauseGame.IsShown=true\n");
    // Paused, the score stands still.
    size_t first = out.find("Modules.scorePlayer=");
    size_t second = out.find("Modules.scorePlayer=", first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(out.substr(first, second - first), out.substr(second));
}

TEST_F(MainScreenScenarioTest, EveryMenuButtonOpensSomethingAndAPageStillToComeSaysSo) {
    struct Case {
        const char* button;
        const char* title;
    };
    for (const Case& c : {
             Case{"RankingButton", "RANKING"},
             Case{"HeroButton", "RUNNERS"},
             Case{"ShopButton", "SHOP"},
             Case{"OnlineButton", "ONLINE"},
             Case{"MissionsButton", "MISSIONS"},
             Case{"ChallengeButton", "CHALLENGE"},
             Case{"ShareButton", "SHARE"},
             Case{"InviteButton", "INVITE FRIENDS"},
         }) {
        // A new player each time (the rate request would open on the third launch).
        TempDirectory fresh;
        LaunchResult result = Launch(onTheMenu + "tap @" + c.button +
                                         "\nframes 20\n"
                                         "call PageMainGame.CheckNoMessageShow\n"
                                         "get @Title/Text.text\n"
                                         "tap @OkButton\nframes 30\n"
                                         "call PageMainGame.CheckNoMessageShow\n"
                                         "expect Modules.statusGame menu\n",
                                     fresh);
        ASSERT_EQ(result.status, 0) << c.button << "\n" << result.err;
        EXPECT_EQ(result.out, std::string("PageMainGame.CheckNoMessageShow=false\n"
                                          "@Title/Text.text=") +
                                  c.title + "\nPageMainGame.CheckNoMessageShow=true\n")
            << c.button;
    }
    // The settings button opens the settings, the counters' buttons the free-reward dialogs, the
    // rate button the rate request.
    LaunchResult result = Launch(onTheMenu +
                                 "tap @SettingButton\nframes 20\n"
                                 "call MessageSetting.IsShown\n"
                                 "call MessageSetting.ButtonCloseMessage\nframes 30\n"
                                 "call PageMainGame.ButtonSkisMenuClick\nframes 20\n"
                                 "call CooldownSkis.IsShown\n"
                                 "call CooldownSkis.ButtonCloseClick\nframes 30\n"
                                 "call PageMainGame.ButtonKeyMenuClick\nframes 20\n"
                                 "call CooldownKey.IsShown\n"
                                 "call CooldownKey.ButtonCloseClick\nframes 30\n"
                                 "tap @RateButton\nframes 20\n"
                                 "call PageMainGame.CheckNoMessageShow\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "MessageSetting.IsShown=true\nCooldownSkis.IsShown=true\nCooldownKey.IsShown=true\n"
              "PageMainGame.CheckNoMessageShow=false\n");
}

TEST_F(MainScreenScenarioTest, RevivalsCostOneTwoFourKeysAndANewRunStartsAtOneAgain) {
    LaunchResult result = Launch(onTheMenu +
                                 "set Modules.totalKey 3\n"
                                 "call Modules.PriceSaveMe\n"
                                 "call Modules.HandleReborn\nget Modules.totalKey\n"
                                 "call Modules.PriceSaveMe\n"
                                 "call Modules.HandleReborn\nget Modules.totalKey\n"
                                 "call Modules.PriceSaveMe\n"
                                 "call Modules.HandleReborn\nget Modules.totalKey\n"
                                 "call PageMainGame.ResetGame\n"
                                 "call Modules.PriceSaveMe\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "Modules.PriceSaveMe=1\nModules.HandleReborn=true\nModules.totalKey=2\n"
              "Modules.PriceSaveMe=2\nModules.HandleReborn=true\nModules.totalKey=0\n"
              "Modules.PriceSaveMe=4\nModules.HandleReborn=false\nModules.totalKey=0\n"
              "Modules.PriceSaveMe=1\n");
}

TEST_F(MainScreenScenarioTest, AnInterstitialIsAskedForAtEveryNthEndOfARun) {
    std::string script = onTheMenu + "set Modules.timeShowInterstitial 3\n";
    for (int end = 1; end <= 9; ++end)
        script += "call Modules.CheckShowAds\nget Modules.interstitialsRequested\n";
    LaunchResult result = Launch(script);
    ASSERT_EQ(result.status, 0) << result.err;
    std::string expected;
    for (int end = 1; end <= 9; ++end) {
        expected += "Modules.interstitialsRequested=" + std::to_string(end / 3) + "\n";
    }
    EXPECT_EQ(result.out, expected);
}

TEST_F(MainScreenScenarioTest, ANewBestScoreIsSavedAndTheRunStillEndsOnAPage) {
    // Without its own best-score page the game shows the results page.
    LaunchResult result = Launch(onTheMenu +
                                 "set Modules.scorePlayer 640\n"
                                 "set Modules.coinPlayer 12\n"
                                 "set Modules.statusGame over\n"
                                 "call Modules.HandleGameOver\n"
                                 "frames 2\n"
                                 "expect Modules.totalScore 640\n"
                                 "expect @ResultsCanvas.active true\n"
                                 "get @Score/Text.text\n"
                                 "get @Coins/Text.text\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "@Score/Text.text=0000640\n@Coins/Text.text=12\n");
    result = Launch(onTheMenu + "get Modules.totalScore\nget Modules.totalCoin\n");
    EXPECT_EQ(result.out, "Modules.totalScore=640\nModules.totalCoin=12\n");
}

// Another page's play button sets autoTapPlay before the reset: the run starts at once, and the
// flag is spent.
TEST_F(MainScreenScenarioTest, AutoPlayAtTheResetStartsTheRunAtOnce) {
    LaunchResult result = Launch(onTheMenu +
                                 "set Modules.autoTapPlay true\n"
                                 "call PageMainGame.ResetGame\n"
                                 "frames 3\n"  // the reset's trigger first, then the swing
                                 "expect Modules.autoTapPlay false\n"
                                 "call @MainCamera/Animator.CurrentState\n"
                                 "seconds 3.4\n"
                                 "expect Modules.statusGame play\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "@MainCamera/Animator.CurrentState=CameraStart\n");
}

}  // namespace
