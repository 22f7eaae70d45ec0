// The real game in a real X window (a private Xvfb screen, 1366x768 like a small laptop):
// it opens where the last launch left it, and a garbled memory of that gives the fitted window.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/RunGame.h"
#include "support/XvfbScreen.h"

namespace {

std::string Remembered(const TempDirectory& directory) {
    GameRun run = RunGame(directory, "--headless", "prefs get WindowPlacement\nquit\n");
    return run.output;
}

void Remember(const TempDirectory& directory, const std::string& placement) {
    GameRun run =
        RunGame(directory, "--headless", "prefs set WindowPlacement " + placement + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
}

std::string Log(const TempDirectory& directory) {
    std::ostringstream text;
    text << std::ifstream(directory / "data/tarvolo.log").rdbuf();
    return text.str();
}

TEST(RememberedWindowTest, OpensWhereTheLastLaunchLeftIt) {
    XvfbScreen screen("1366x768x24");
    ASSERT_TRUE(screen.Running()) << "Xvfb (scripts/setup installs it) did not start";
    TempDirectory directory;

    Remember(directory, "500x700@20,30");
    GameRun run = RunGame(directory, "", "window\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("window 500x700@20,30, 500x700 pixels"), std::string::npos)
        << run.output;

    // Asked for on the command line, a size is the one remembered after; so is fullscreen.
    run = RunGame(directory, "--window 420x600 --fullscreen", "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Remembered(directory), "WindowPlacement=420x600@20,30 fullscreen\n");
    // (With no window manager, as here, SDL cannot make the window cover the screen: only
    // what it reports is looked at.)
    run = RunGame(directory, "", "window\nquit\n");
    EXPECT_NE(run.output.find("window 420x600@20,30 fullscreen, "), std::string::npos)
        << run.output;

    Remember(directory, "a window somewhere");
    run = RunGame(directory, "", "window\nquit\n");
    EXPECT_NE(run.output.find("window 389x691@488,38, 389x691 pixels"), std::string::npos)
        << run.output;
    EXPECT_NE(Log(directory).find("the remembered placement 'a window somewhere' is not one"),
              std::string::npos);
}

}  // namespace
