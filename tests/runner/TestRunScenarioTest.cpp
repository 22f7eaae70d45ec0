// The whole game driven through its console, as a player would: on the street a key starts a
// run (the camera's swing and the walk-in), the runner course of the tests is laid out in front
// of the runner in place of the endless track, swipes and keys move the runner, obstacles of the
// course end the run. The same script on the same seed runs the same way, frame for frame.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

// The loading screen opens the street, a key starts the run, and once it plays the course is
// laid out.
const std::string startRun =
    "seconds 4\n"
    "set Modules.gameGuide NO\n"
    "key enter\n"
    "seconds 3.4\n"
    "expect Modules.statusGame play\n"
    "track test " TARVOLO_SOURCE_DIR "/assets/tracks/test/RunnerCourse.json\n";

LaunchResult Launch(const std::string& script, const char* seed = "5",
                    const char* frameSeconds = nullptr) {
    TempDirectory directory;
    std::vector<std::string> arguments = {"--data-dir", directory.Path().string(), "--seed", seed};
    if (frameSeconds) arguments.insert(arguments.end(), {"--frame-dt", frameSeconds});
    return LaunchGame(arguments, script);
}

// Each input reaches the runner the way the window's would.
TEST(TestRunScenarioTest, SwipesAndKeysMoveJumpAndRollTheRunner) {
    struct Case {
        const char* input;
        const char* after;  // the console lines that check it
    };
    for (const Case& c : {
             Case{"swipe left", "seconds 0.6\nexpect HeroController.numberLaneOld -1\n"},
             Case{"swipe right", "seconds 0.6\nexpect HeroController.numberLaneOld 1\n"},
             Case{"key left", "seconds 0.6\nexpect HeroController.numberLaneOld -1\n"},
             Case{"key d", "seconds 0.6\nexpect HeroController.numberLaneOld 1\n"},
             Case{"swipe up", "frames 2\nexpect HeroController.statusHero jump\n"},
             Case{"key w", "frames 2\nexpect HeroController.mesStartJump true\n"},
             Case{"swipe down", "frames 2\nexpect HeroController.isDown true\n"},
             Case{"key s", "frames 2\nexpect HeroController.isDown true\n"},
         }) {
        LaunchResult result = Launch(startRun + "seconds 0.5\n" + c.input + "\n" + c.after);
        EXPECT_EQ(result.status, 0) << c.input << "\n" << result.err;
    }
}

// Standing in the middle lane, the runner meets the course's first low barrier about five
// seconds in: the crash plays its clip and ends the run, and the track stops.
TEST(TestRunScenarioTest, ACrashOnTheCoursePlaysItsClipAndEndsTheRun) {
    LaunchResult result = Launch(startRun +
                                 "seconds 5.6\n"  // before the run's end hides the runner
                                 "expect Modules.statusGame over\n"
                                 "expect HeroController.statusHero fallA\n"
                                 "expect HeroController.mesAniRunNow dieFront\n"
                                 "expect HeroController.typeCollider front\n"
                                 "get @TestTrack.position\n"
                                 "seconds 1\n"
                                 "get @TestTrack.position\n");
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, second) << "the track stands still after the crash";
}

// The course of assets/tracks/test/JumpRollDodge.json laid out with `track test` in front of the
// runner: the three moves at their moments pass it; a move left out is a crash at that obstacle.
TEST(TestRunScenarioTest, TheJumpRollDodgeTrackIsPassedOnlyWithEachMoveInTime) {
    const std::string track =
        "seconds 4\n"
        "set Modules.gameGuide NO\n"
        "key enter\n"
        "seconds 3.4\n"
        "expect Modules.statusGame play\n"
        "track test " TARVOLO_SOURCE_DIR "/assets/tracks/test/JumpRollDodge.json\n";
    // At 10 x 0.78 units a second the low barrier (30 ahead) arrives after about 3.8 s, the bar
    // (60) after 7.7 s, the block (90) after 11.5 s.
    struct Case {
        const char* what;
        bool jump, roll, dodge;
        const char* ending;                  // the console lines that check the end
        const char* frameSeconds = nullptr;  // 1/60 unless given
    };
    const char* passed = "expect Modules.statusGame play\nexpect HeroController.numberLaneOld -1\n";
    for (const Case& c : {
             Case{"all three", true, true, true, passed},
             Case{"all three at 30 fps", true, true, true, passed, "0.0333333"},
             Case{"all three at 144 fps", true, true, true, passed, "0.0069444"},
             // Long after that crash the run has ended on the results page.
             Case{"no jump", false, true, true,
                  "expect Modules.statusGame over\n"
                  "expect Modules.containAchievement ResultsCanvas\n"},
             Case{"no roll", true, false, true, "expect Modules.statusGame over\n"},
             Case{"no dodge", true, true, false,
                  "expect Modules.statusGame over\nexpect HeroController.numberLaneOld 0\n"},
         }) {
        std::string script = track + "seconds 3.3\n" + (c.jump ? "swipe up\n" : "") +
                             "seconds 4\n" + (c.roll ? "swipe down\n" : "") + "seconds 3.4\n" +
                             (c.dodge ? "swipe left\n" : "") +
                             // Past the block, before a crash there ends the run.
                             "seconds 1\n" + c.ending;
        LaunchResult result = Launch(script, "5", c.frameSeconds);
        EXPECT_EQ(result.status, 0) << c.what << "\n" << result.err;
    }
}

// After a crash and the offer to continue, the run ends on the results page, whose play button
// starts the next run at once: a fresh runner in the middle lane, running.
TEST(TestRunScenarioTest, ThePlayButtonAfterACrashStartsTheNextRun) {
    LaunchResult result = Launch(startRun +
                                 "seconds 5.6\n"  // the crash was half a second ago
                                 "expect Modules.statusGame over\n"
                                 // The offer to continue runs out; the first run's welcome notice.
                                 "seconds 5\n"
                                 "call MessageBonusFirst.ButtonCloseBox\n"
                                 "frames 30\n"
                                 "expect @ResultsCanvas.active true\n"
                                 "tap @PlayButton\n"
                                 "frames 2\n"
                                 "expect Modules.statusGame menu\n"  // the camera swings round
                                 "seconds 3.4\n"
                                 "expect Modules.statusGame play\n"
                                 "expect HeroController.statusHero run\n"
                                 "expect HeroController.numberLaneOld 0\n"
                                 "expect HeroController.mesAniRunNow runNormal\n");
    EXPECT_EQ(result.status, 0) << result.err;
}

// One scripted run, twice: the runner's path and the frame of the crash are the same.
TEST(TestRunScenarioTest, TheSameScriptOnTheSameSeedRunsTheSameFrameForFrame) {
    std::string script = startRun;
    const std::pair<int, const char*> inputs[] = {
        {40, "swipe left"}, {100, "key right"}, {150, "swipe up"},
        {210, "key down"},  {250, "key a"},     {280, "key d"},
    };
    for (int frame = 0; frame < 330; ++frame) {  // the crash comes near frame 300
        for (const auto& [at, input] : inputs) {
            if (frame == at) script += std::string(input) + "\n";
        }
        script += "frames 1\nget @Hero.position\nget Modules.statusGame\n";
    }
    LaunchResult first = Launch(script, "11");
    LaunchResult second = Launch(script, "11");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    // The run did move and did end in a crash, so the comparison says something.
    EXPECT_NE(first.out.find("@Hero.position=-5,"), std::string::npos);
    EXPECT_NE(first.out.find("Modules.statusGame=over"), std::string::npos);
}

}  // namespace
