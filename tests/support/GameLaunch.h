#pragma once
// Starts the whole game in this process, as `tarvolo --headless` does, on a data directory,
// runs a console script and returns what it printed. Each launch begins from a fresh state
// record, as a new process would.
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/device/Device.h"
#include "state/Modules.h"

struct LaunchResult {
    int status = 0;
    std::string out;
    std::string err;
};

inline LaunchResult LaunchGame(std::vector<std::string> arguments, const std::string& script) {
    Modules::ResetToDefaults();
    Device::Reset();
    arguments.insert(arguments.begin(), "--headless");
    std::string error;
    auto options = LaunchOptions::Parse(arguments, error);
    if (!options) return {2, "", error};
    std::istringstream in(script);
    std::ostringstream out, err;
    LaunchResult result;
    {
        GameApp app(std::move(*options));
        result.status = app.Run(in, out, err);
    }
    result.out = out.str();
    result.err = err.str();
    return result;
}
