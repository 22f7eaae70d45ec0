#pragma once
// Where the game keeps its files: the preferences database and the log.
#include <filesystem>
#include <optional>

namespace DataDirectory {

// `override` when given (--data-dir), else $XDG_DATA_HOME/tarvolo, else
// ~/.local/share/tarvolo. Created when missing; nullopt (with a log line) when it cannot be.
std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& override);

// Where a damaged `file` is put aside: FILE.broken-<seconds since 1970>, with a count added when
// that name is taken, so an earlier damaged file (which may hold progress of its own) is never
// overwritten.
std::filesystem::path AsideName(const std::filesystem::path& file);

}  // namespace DataDirectory
