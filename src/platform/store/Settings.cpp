#include "platform/store/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

void Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return;  // no settings file: every default holds
    nlohmann::json data = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!data.is_object()) {
        spdlog::error("settings: {} is not a JSON object; ignored", file.string());
        return;
    }
    for (const auto& [name, value] : data.items()) {
        if (!value.is_string()) {
            spdlog::error("settings: {} in {} must be a text; ignored", name, file.string());
            continue;
        }
        fromFile[name] = value.get<std::string>();
    }
}

void Settings::Set(std::string name, std::string value) {
    fromCommandLine[std::move(name)] = std::move(value);
}

std::string Settings::EnvironmentName(std::string_view name) {
    std::string result = "TARVOLO_";
    for (size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && i > 0) result += '_';
        result += static_cast<char>(std::toupper(c));
    }
    return result;
}

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    if (auto found = fromCommandLine.find(name); found != fromCommandLine.end())
        return found->second;
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;
    if (auto found = fromFile.find(name); found != fromFile.end()) return found->second;
    return std::string(fallback);
}

void Settings::Clear() {
    fromFile.clear();
    fromCommandLine.clear();
}

std::optional<std::filesystem::path> Settings::DefaultFile(
    const std::optional<std::filesystem::path>& dataDirectory) {
    if (dataDirectory) return *dataDirectory / "settings.json";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "tarvolo" / "settings.json";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".config" / "tarvolo" / "settings.json";
    }
    return std::nullopt;
}
