// The desktop settings in a real X window (a private Xvfb screen): fullscreen chosen in the
// settings is remembered for the next launch like any change made by hand, and the note on
// software graphics shows where the GL draws on the CPU (as Xvfb's does).
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "support/RunGame.h"
#include "support/XvfbScreen.h"

namespace {

constexpr const char* openSystemPage =
    "frames 200\nexpect Scene.name MainGame\ncall MessageSetting.OpenSetting\n"
    "call SettingTabs.ShowTab 1\nframes 2\n";

TEST(SettingsWindowTest, FullscreenFromTheSettingsIsRememberedForTheNextLaunch) {
    XvfbScreen screen("1366x768x24");
    ASSERT_TRUE(screen.Running()) << "Xvfb (scripts/setup installs it) did not start";
    TempDirectory directory;

    GameRun run = RunGame(directory, "--window 420x600",
                          std::string(openSystemPage) +
                              "get @SoftwareNote.active\ncall DesktopSettings.ButtonFullscreen\n"
                              "frames 2\nwindow\nprefs get WindowPlacement\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("@SoftwareNote.active=true"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("window 420x600@"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" fullscreen, "), std::string::npos) << run.output;
    // Saved at once, not only when the window closes: a crash does not lose it.
    EXPECT_NE(run.output.find("WindowPlacement=420x600@"), std::string::npos) << run.output;
    EXPECT_NE(run.output.rfind(" fullscreen\n"), std::string::npos) << run.output;

    // (With no window manager, as here, SDL cannot make the window cover the screen: only what
    // it reports is looked at.)
    run = RunGame(directory, "", "window\nquit\n");
    EXPECT_NE(run.output.find(" fullscreen, "), std::string::npos) << run.output;

    run = RunGame(directory, "",
                  std::string(openSystemPage) + "call DesktopSettings.ButtonFullscreen\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // Back out of fullscreen, and that is remembered too. (The size it returns to is the
    // window's own affair, and with no window manager not the one it was opened at.)
    run = RunGame(directory, "--headless", "prefs get WindowPlacement\nquit\n");
    EXPECT_NE(run.output.find("WindowPlacement="), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("fullscreen"), std::string::npos) << run.output;
}

// The quit button in a window the player plays in (after the script, the window's own loop runs
// until it closes): the tap reaches the button in the loop's frames and the window closes itself.
TEST(SettingsWindowTest, TheQuitButtonClosesTheWindow) {
    XvfbScreen screen("1366x768x24");
    ASSERT_TRUE(screen.Running()) << "Xvfb (scripts/setup installs it) did not start";
    TempDirectory directory;
    // The quit button, in the 480x800 layout of taps (y up) on a 540x960 window.
    std::ofstream(directory / "script.txt")
        << "frames 200\ncall MessageSetting.OpenSetting\nframes 30\ntap 345 138\n";
    // A window that failed to close would keep the test waiting: a minute is plenty.
    // The software GL driver keeps what it compiled until the process ends; under the leak
    // checker that reads as the game's leak (as RunGame says).
    std::string command = "ASAN_OPTIONS=${ASAN_OPTIONS}:detect_leaks=0 timeout 60 " +
                          std::string(TARVOLO_EXECUTABLE) + " --window 540x960 --data-dir " +
                          (directory / "data").string() + " --script " +
                          (directory / "script.txt").string() + " > " +
                          (directory / "output.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);  // 124 when timeout had to end it
    std::ostringstream log;
    log << std::ifstream(directory / "data/tarvolo.log").rdbuf();
    EXPECT_NE(log.str().find("quit: the game asked to end"), std::string::npos) << log.str();
}

}  // namespace
