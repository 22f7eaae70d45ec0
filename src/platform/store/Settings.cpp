#include "platform/store/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file's text; nullopt, with why, when it is there but cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) {
        problem = error.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

// The settings in `text`: a JSON object of texts, else nullopt with why.
std::optional<Values> ParseValues(const std::string& text, std::string& problem) {
    nlohmann::json data = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (data.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (!data.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [name, value] : data.items()) {
        if (!value.is_string()) {
            problem = "\"" + name + "\" is not a text";
            return std::nullopt;
        }
        values[name] = value.get<std::string>();
    }
    return values;
}

}  // namespace

void Settings::LoadFile(const std::filesystem::path& file) {
    fromFile.clear();
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() ==
        std::filesystem::file_type::not_found)
        return;  // no settings file: every default holds
    // A file that is half right is not used at all: a build with one server from the file and
    // another from the defaults is harder to make sense of than one with the defaults alone.
    std::string problem;
    std::optional<std::string> text = ReadText(file, problem);
    std::optional<Values> values = text ? ParseValues(*text, problem) : std::nullopt;
    if (!values) {
        spdlog::error("settings: {}: {}; using the defaults", file.string(), problem);
        return;
    }
    fromFile = std::move(*values);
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
