// Fuzzing the console: each input is a console script, run by the real headless game (content
// loaded, first scene up) exactly as `tarvolo --headless` runs one, in a fresh data directory.
// A crash, a sanitizer report or a hang is a finding; an error line and status 1 is not.
// Built with -DTARVOLO_FUZZ=ON (clang); see the README's "Fuzzing" section.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "platform/device/Device.h"
#include "state/Modules.h"

namespace {

// Frames one input may run in all: enough for the loading screen to hand over to the street,
// few enough that a script asking for millions does not pass for a hang.
constexpr const char* frameLimit = "400";
// Longer scripts only repeat what short ones already reach, slower.
constexpr size_t longestScript = 4096;

const std::filesystem::path& DataDirectory() {
    static const std::filesystem::path directory = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarvolo-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > longestScript) return -1;  // not kept in the corpus
    // Every input starts from what a new process starts from.
    std::filesystem::remove_all(DataDirectory());
    Modules::ResetToDefaults();
    Device::Reset();
    std::string error;
    auto options =
        LaunchOptions::Parse({"--headless", "--seed", "1", "--max-frames", frameLimit, "--clock",
                              "2026-12-24 12:00:00", "--data-dir", DataDirectory().string()},
                             error);
    if (!options) std::abort();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    GameApp app(std::move(*options));
    app.Run(in, out, err);
    return 0;
}
