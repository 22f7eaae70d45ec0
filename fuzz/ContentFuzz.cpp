// Feeds arbitrary bytes to the game's content loader, for libFuzzer: each input is written as a
// scene, a prefab, an animation clip and an animator controller of a content folder of its own,
// and that folder is loaded and checked as the game does at start-up (ContentLibrary::Check),
// with the game's component classes and the assets it makes in code. Content errors are the
// expected answer to bad input; a crash, a sanitizer report or an uncaught exception is a
// finding. The README's "Fuzzing" section says how to build and run it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <spdlog/spdlog.h>

#include "platform/PlatformComponents.h"
#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentLibrary.h"
#include "state/GameSetup.h"

namespace {

constexpr const char* places[] = {"scenes/Fuzz.json", "prefabs/Fuzz.json", "clips/Fuzz.json",
                                  "controllers/Fuzz.json"};

// What every input shares: the registered classes, the game's code-made assets and the folder.
class ContentFuzzHarness {
public:
    ContentFuzzHarness() {
        spdlog::set_level(spdlog::level::off);  // content errors are returned, not logged
        PlatformComponents::Register();
        GameSetup::RegisterComponents();
        GameSetup::RegisterAssets(assets);
        // One folder a process (-jobs runs several), in memory where there is a tmpfs.
        std::error_code error;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        folder = base / ("tarvolo-content-fuzz-" + std::to_string(::getpid()));
        for (const char* place : places) {
            std::filesystem::create_directories((folder / place).parent_path());
        }
    }
    ~ContentFuzzHarness() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Run(const uint8_t* data, size_t size) {
        for (const char* place : places) {
            std::ofstream(folder / place, std::ios::binary)
                .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        ContentLibrary::Check(folder, assets);
    }

private:
    AssetLibrary assets;
    std::filesystem::path folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ContentFuzzHarness harness;
    harness.Run(data, size);
    return 0;
}
