#pragma once
// The one log of the process: spdlog, to standard error and, once a data directory is known, to a
// file in it. Game and platform code log through spdlog's default logger (spdlog::info, ...).
#include <filesystem>

#include <spdlog/spdlog.h>

namespace Log {

// Sends the log to standard error only (warnings and worse); safe to call more than once.
void InitConsoleOnly();

// Adds the log file DIR/tarvolo.log (everything from info up) besides standard error.
// A file that cannot be opened is reported on standard error and skipped.
void InitWithFile(const std::filesystem::path& directory);

}  // namespace Log
