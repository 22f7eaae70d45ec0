#pragma once
// Where the game keeps its files: the preferences database and the log.
#include <filesystem>
#include <optional>

namespace DataDirectory {

// `override` when given (--data-dir), else $XDG_DATA_HOME/tarvolo, else
// ~/.local/share/tarvolo. Created when missing; nullopt (with a log line) when it cannot be.
std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& override);

}  // namespace DataDirectory
