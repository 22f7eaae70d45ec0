// The boost buttons of the run screen driven through the console of the whole game: made at the
// end of the start scene for the boosts owned, locked for the head start until the sky is seen
// open, each tap spending one boost (saved at once), and the head start as the tutorial's last
// step.
#include <string>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

const std::string emptyTrack = "track test " TARVOLO_SOURCE_DIR "/assets/tracks/test/Empty.json\n";

LaunchResult Launch(const std::string& script, const TempDirectory& directory) {
    return LaunchGame({"--data-dir", directory.Path().string(), "--seed", "5"}, script);
}

TEST(BoostButtonsScenarioTest, BoostsAreSpentOneATapAndTheCountsSaved) {
    TempDirectory directory;
    LaunchResult result = Launch(
        "seconds 4\n"
        "set Modules.gameGuide NO\n"
        "set Modules.totalHeadStart 1\n"
        "set Modules.totalScoreBooster 2\n"
        "tap 240 400\n"
        "seconds 3.35\n"
        "expect Modules.statusGame play\n" +
            emptyTrack +
            "get @ButtonHeadStart/RectTransform.anchoredPosition\n"
            "get @ButtonScoreBooster/RectTransform.anchoredPosition\n"
            // Locked at first: a tap spends nothing.
            "expect Modules.allowUseHoverbike false\n"
            "tap @ButtonHeadStart\n"
            "frames 2\n"
            "expect Modules.totalHeadStart 1\n"
            "seconds 0.6\n"
            "expect Modules.allowUseHoverbike true\n"
            "tap @ButtonHeadStart\n"
            "frames 2\n"
            "expect Modules.useCable true\n"
            "expect Modules.distanceEnemy 2\n"
            "expect Modules.totalHeadStart 0\n"
            "tap @ButtonScoreBooster\n"
            "frames 2\n"
            "expect Modules.xPointPlayer 2\n"
            "expect Modules.totalScoreBooster 1\n"
            "tap @ButtonScoreBooster\n"
            "frames 2\n"
            "expect Modules.xPointPlayer 3\n"
            "expect Modules.totalScoreBooster 0\n"
            "seconds 1\n"
            "get @XPoint/Text.text\n",
        directory);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "@ButtonHeadStart/RectTransform.anchoredPosition=0,0\n"
              "@ButtonScoreBooster/RectTransform.anchoredPosition=0,120\n"
              "@XPoint/Text.text=x3\n");

    result =
        Launch("seconds 4\nget Modules.totalHeadStart\nget Modules.totalScoreBooster\n", directory);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Modules.totalHeadStart=0\nModules.totalScoreBooster=0\n");
}

TEST(BoostButtonsScenarioTest, InTheTutorialTheHeadStartIsItsLastStep) {
    TempDirectory directory;
    LaunchResult result = Launch(
        "seconds 4\n"
        "set Modules.totalHeadStart 2\n"
        "set Modules.totalScoreBooster 1\n"
        "tap 240 400\n"
        "seconds 3.35\n" +
            emptyTrack +
            "swipe left\nseconds 0.6\n"
            "swipe right\nseconds 0.6\n"
            "swipe up\nseconds 1.2\n"
            "swipe down\nseconds 1\n"
            "expect Modules.stepGuide 4\n"
            // The score booster is no use in the tutorial, nor the head start before its step.
            "tap @ButtonScoreBooster\n"
            "tap @ButtonHeadStart\n"
            "frames 2\n"
            "expect Modules.totalScoreBooster 1\n"
            "expect Modules.totalHeadStart 2\n"
            "key space\nframes 2\n"
            "expect Modules.useSkis true\n"
            "expect Modules.stepGuide 5\n"
            "expect Modules.gameGuide YES\n"
            "tap @ButtonHeadStart\n"
            "frames 2\n"
            "expect Modules.stepGuide 6\n"
            "expect Modules.gameGuide NO\n"
            "expect Modules.useCable true\n"
            "expect Modules.totalHeadStart 1\n"
            "get @TextGuide/Text.text\n"
            "seconds 1.2\n"
            "expect Modules.useCable true\n",
        directory);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "@TextGuide/Text.text=Gorgeous moves!\n<color=lime>Let's GO!</color>\n");
}

}  // namespace
