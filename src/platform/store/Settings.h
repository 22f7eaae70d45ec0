#pragma once
// Settings of the build: server addresses, ad unit ids, the social-network application id, the
// save key. Each has a default in the code that reads it; a value can come instead from the
// settings file (a JSON object of strings: $XDG_CONFIG_HOME/tarvolo/settings.json, or
// settings.json under --data-dir), from the environment (TARVOLO_ and the name in upper case
// with "_" between words: saveKey -> TARVOLO_SAVE_KEY), or from the command line
// (--setting name=value), each overriding the one before.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class Settings {
public:
    // Reads the settings file in place of any read before. No file leaves the defaults; a file
    // that cannot be read, is not JSON, or holds anything but texts is one error line in the log
    // and the defaults.
    static void LoadFile(const std::filesystem::path& file);
    // Sets one value, as --setting does.
    static void Set(std::string name, std::string value);
    // The value of a setting, else `fallback`.
    static std::string Get(std::string_view name, std::string_view fallback);
    static void Clear();
    // The settings file's place: DIR/settings.json with --data-dir, else the XDG config dir.
    static std::optional<std::filesystem::path> DefaultFile(
        const std::optional<std::filesystem::path>& dataDirectory);
    static std::string EnvironmentName(std::string_view name);

private:
    static inline std::map<std::string, std::string, std::less<>> fromFile;
    static inline std::map<std::string, std::string, std::less<>> fromCommandLine;
};
