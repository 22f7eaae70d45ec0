// The desktop settings in a real X window (a private Xvfb screen): fullscreen chosen in the
// settings is remembered for the next launch like any change made by hand, and the note on
// software graphics shows where the GL draws on the CPU (as Xvfb's does).
#include <string>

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
                              "frames 2\nwindow\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("@SoftwareNote.active=true"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("window 420x600@"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" fullscreen, "), std::string::npos) << run.output;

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

}  // namespace
