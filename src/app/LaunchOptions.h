#pragma once
// The command line of the game executable.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/device/LocalDateTime.h"
#include "platform/device/SystemLanguage.h"

struct LaunchOptions {
    bool headless = false;
    bool showHelp = false;
    bool showVersion = false;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> script;
    std::optional<unsigned long long> seed;
    float frameSeconds = 1.0f / 60.0f;
    std::optional<long long> maxFrames;  // the console's frames in all, at most
    std::optional<std::string> deviceId;
    std::optional<SystemLanguage> systemLanguage;
    std::optional<LocalDateTime> clock;
    std::vector<std::pair<std::string, std::string>> settings;  // --setting name=value
    std::optional<glm::ivec2> windowSize;  // --window WxH, instead of the remembered size
    bool fullscreen = false;
    // --antialiasing auto|on|off as the AntiAliasing preference it saves (-1, 1, 0).
    std::optional<int> antiAliasing;
    bool bot = false;  // the bot player drives the runner from the start

    // Reads argv; on a bad option returns nullopt and says why in `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& arguments,
                                              std::string& error);
    // One line per option.
    static std::string HelpText();
};
