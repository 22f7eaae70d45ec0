/*
 * Picks and creates the directory for the game's files, and finds free names for damaged ones.
 * Resolve takes a given override as final: if it cannot be made, the default location is not tried
 * instead. AsideName only chooses a name; the renaming is the caller's.
 */
#include "platform/store/DataDirectory.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

namespace DataDirectory {

namespace {

std::optional<std::filesystem::path> DefaultLocation() {
    // A relative or empty value is passed over and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "tarvolo";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tarvolo";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& override) {
    std::optional<std::filesystem::path> location = override ? override : DefaultLocation();
    if (!location) {
        spdlog::error("no data directory: neither XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(*location, error);
    // A directory that already exists is no error.
    if (error || !std::filesystem::is_directory(*location)) {
        spdlog::error("data directory {} cannot be made: {}", location->string(), error.message());
        return std::nullopt;
    }
    return location;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    aside += ".broken-" + std::to_string(stamp);
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        // Starts again from `file` so that counts don't pile up: after .broken-100 come
        // .broken-100-1 and .broken-100-2.
        aside = file;
        aside += ".broken-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace DataDirectory
