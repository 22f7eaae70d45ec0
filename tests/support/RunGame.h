#pragma once
// Runs the real game executable with arguments and a script, in a fresh data directory, and
// returns its exit status and everything it printed. The script comes on standard input, and
// as --script too where the game runs in a window (which reads no standard input).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "support/TempDirectory.h"

struct GameRun {
    int status = -1;
    std::string output;  // standard output and error together
};

inline GameRun RunGame(const TempDirectory& directory, const std::string& arguments,
                       const std::string& script = "") {
    std::ofstream(directory / "script.txt") << script;
    bool windowed = arguments.find("--headless") == std::string::npos &&
                    arguments.find("--help") == std::string::npos &&
                    arguments.find("--version") == std::string::npos;
    std::string scriptOption = windowed ? " --script " + (directory / "script.txt").string() : "";
    // The software GL driver keeps memory it compiled shaders into until the process ends; in a
    // sanitizer build that reads as a leak of the game's, so windowed runs do not look for leaks.
    std::string environment = windowed ? "ASAN_OPTIONS=${ASAN_OPTIONS}:detect_leaks=0 " : "";
    std::string command = environment + std::string(TARVOLO_EXECUTABLE) + " " + arguments +
                          scriptOption + " --data-dir " + (directory / "data").string() + " < " +
                          (directory / "script.txt").string() + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, read);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
