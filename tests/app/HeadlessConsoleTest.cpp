// Console lines that reach into the real game's state with values it cannot live with: each is
// refused with one error line and status 1 before the game touches the value.
#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

TEST(HeadlessConsoleTest, ValuesTheGameCannotLiveWithAreRefusedWithOneErrorLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"set Modules.indexLanguage 11\nframes 1\n",
         "error: line 1: cannot set Modules.indexLanguage to '11' (a int from 0 to 10)\n"},
        {"frames 200\nexpect Scene.name MainGame\ncall MessageListLanguage.ChangeLanguage 20\n",
         "error: line 3: MessageListLanguage.ChangeLanguage: argument 1 must be from 0 to 10\n"},
        {"set CreatePoolTerrains.runTime -1\nframes 1\n",
         "error: line 1: cannot set CreatePoolTerrains.runTime to '-1' (a int from 0 to "
         "2147483647)\n"},
        {"frames 1\nset Time.time 1e20\nframes 1\n",
         "error: line 2: cannot set Time.time to '1e20' (a float from 0 to 1000000000)\n"},
        {"set Time.timeScale 1e38\nframes 1\n",
         "error: line 1: cannot set Time.timeScale to '1e38' (a float from 0 to 100)\n"},
        {"set Time.timeScale nan\nframes 1\n",
         "error: line 1: cannot set Time.timeScale to 'nan' (a float from 0 to 100)\n"},
        {"seconds 1e300\n",
         "error: line 1: seconds takes one number of seconds from 0 to 100000\n"},
    };
    TempDirectory directory;
    for (const Case& c : cases) {
        LaunchResult result = LaunchGame({"--data-dir", directory.Path().string()}, c.script);
        EXPECT_EQ(result.status, 1) << c.script;
        // Equal, not merely found: one error line and nothing from the script lines after it.
        EXPECT_EQ(result.err, c.error) << c.script;
    }
}

// The steps are the two ends of a signed 64-bit number; the first would overflow if simply added
// to a count of seconds since 1970. The clock stops in 9999 instead, and the second step, starting
// from there, stops in 1900. SaveNewDateTime's argument begins the names of the prefs read back.
TEST(HeadlessConsoleTest, TheLargestClockMovesStopAtTheEndsOfTheCalendar) {
    TempDirectory directory;
    LaunchResult result =
        LaunchGame({"--data-dir", directory.Path().string(), "--clock", "2026-12-23 10:00:00"},
                   "clock advance 9223372036854775807\ncall Modules.SaveNewDateTime Late\n"
                   "prefs get LateYear\nprefs get LateSecond\n"
                   "clock advance -9223372036854775808\ncall Modules.SaveNewDateTime Early\n"
                   "prefs get EarlyYear\nprefs get EarlyDay\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "LateYear=9999\nLateSecond=59\nEarlyYear=1900\nEarlyDay=1\n");
}

TEST(HeadlessConsoleTest, AScriptThatIsAFolderIsAnError) {
    TempDirectory directory;
    // The folder given as the script exists, so the refusal is about reading it; the data goes
    // into a folder inside it.
    LaunchResult result = LaunchGame(
        {"--data-dir", (directory / "data").string(), "--script", directory.Path().string()}, "");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "error: cannot read script " + directory.Path().string() + "\n");
}

}  // namespace
