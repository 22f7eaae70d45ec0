// The real game in a real X window (a private Xvfb screen, 1366x768 like a small laptop):
// it opens where the last launch left it, and a garbled memory of that gives the fitted window.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/RunGame.h"

namespace {

// An Xvfb server of this test's own, on a display number it picks itself; DISPLAY points at it
// while the screen lives.
class XvfbScreen {
public:
    explicit XvfbScreen(const char* screen) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        while (pid > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (number.empty()) return;
        const char* previous = std::getenv("DISPLAY");
        if (previous) previousDisplay = previous;
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        running = true;
    }
    ~XvfbScreen() {
        if (previousDisplay) {
            ::setenv("DISPLAY", previousDisplay->c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    XvfbScreen(const XvfbScreen&) = delete;
    XvfbScreen& operator=(const XvfbScreen&) = delete;

    bool Running() const { return running; }

private:
    pid_t pid = -1;
    bool running = false;
    std::optional<std::string> previousDisplay;
};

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
