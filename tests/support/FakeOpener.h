#pragma once
// A stand-in for xdg-open, first on PATH while it lives: a shell script that records the
// arguments it was started with (each ended by a NUL byte) and ends. Tests read them back to see
// exactly what the game started it with.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDirectory.h"

class FakeOpener {
public:
    FakeOpener() {
        const char* path = std::getenv("PATH");
        previousPath = path ? path : "";
        std::filesystem::path script = directory / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << Record().string()
                              << ".part'\n"
                              << "mv '" << Record().string() << ".part' '" << Record().string()
                              << "'\n";
        ::chmod(script.c_str(), 0755);
        ::setenv("PATH", (directory.Path().string() + ":" + previousPath).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", previousPath.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The arguments after the program's name, once the fake has run (it is started without the
    // game waiting for it); nullopt when it has not run within a generous while.
    std::optional<std::vector<std::string>> WaitForArguments() const {
        for (int tries = 0; tries < 1000 && !Started(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!Started()) return std::nullopt;
        std::ifstream in(Record(), std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> arguments;
        std::string argument;
        std::istringstream split(all);
        while (std::getline(split, argument, '\0')) arguments.push_back(argument);
        return arguments;
    }
    bool Started() const { return std::filesystem::exists(Record()); }

private:
    std::filesystem::path Record() const { return directory / "arguments"; }

    TempDirectory directory;
    std::string previousPath;
};
