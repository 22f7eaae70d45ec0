#pragma once
// A private X screen for tests of the game in a real window.
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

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
