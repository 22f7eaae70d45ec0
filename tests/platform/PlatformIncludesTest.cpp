#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// The game's folders: every folder of src/ but the engine's own. A new game folder is covered
// as soon as it exists.
std::set<std::string> GameFolders(const fs::path& sourceRoot) {
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceRoot)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "platform") folders.insert(name);
    }
    return folders;
}

// "file:line: #include ..." for each include of a game header under sourceRoot/platform.
std::vector<std::string> GameIncludesInPlatform(const fs::path& sourceRoot) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^/">]+)/)");
    std::set<std::string> gameFolders = GameFolders(sourceRoot);
    std::vector<std::string> found;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(sourceRoot / "platform")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, include) && gameFolders.count(match[1].str())) {
                found.push_back(fs::relative(entry.path(), sourceRoot).string() + ":" +
                                std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The engine layer stands alone: no file of src/platform includes a header of a game folder.
TEST(PlatformIncludesTest, TheEngineIncludesNoGameHeader) {
    fs::path sourceRoot = fs::path(TARVOLO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(sourceRoot / "platform"));
    EXPECT_TRUE(GameFolders(sourceRoot).count("state"));
    EXPECT_EQ(GameIncludesInPlatform(sourceRoot), std::vector<std::string>{});
}

// The check itself, on a small tree: game includes in either spelling are caught, whatever the
// game folder; the engine's own includes, system headers and comments are not.
TEST(PlatformIncludesTest, FindsAGameIncludePlantedInTheEngine) {
    TempDirectory tree;
    fs::create_directories(tree / "state");
    fs::create_directories(tree / "sounds");
    WriteFile(tree / "platform/core/Good.cpp",
              "#include \"platform/core/Good.h\"\n#include <vector>\n"
              "// see state/Modules.h for the game's side\n");
    WriteFile(
        tree / "platform/audio/Bad.h",
        "#pragma once\n#include \"platform/audio/AudioClip.h\"\n#include \"sounds/SoundBank.h\"\n");
    WriteFile(tree / "platform/Bad.cpp", "  #  include <state/Modules.h>\n");
    std::vector<std::string> found = GameIncludesInPlatform(tree.Path());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "platform/Bad.cpp:1:   #  include <state/Modules.h>",
                         "platform/audio/Bad.h:3: #include \"sounds/SoundBank.h\"",
                     }));
}

}  // namespace
