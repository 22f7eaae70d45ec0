// Runs the real game executable, as outside checks do.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "support/RunGame.h"

namespace {

// Status and text of one run, kept after its folder is done with; -1 stands until a run fills it
// in.
struct Outcome {
    int status = -1;
    std::string output;
};

// Gives each call a TempDirectory of its own, so that nothing saved by one run reaches the next.
// The `::` names the helper of support/RunGame.h, which takes the folder first; a test that must
// prepare the folder calls that one directly.
Outcome RunGame(const std::string& arguments, const std::string& script = "") {
    TempDirectory directory;
    GameRun run = ::RunGame(directory, arguments, script);
    return {run.status, run.output};
}

TEST(ExecutableTest, HeadlessScriptPassesAndAFailingExpectExitsWithOne) {
    Outcome passing = RunGame("--headless --seed 7", "frames 10\nexpect Time.frameCount 10\n");
    EXPECT_EQ(passing.status, 0) << passing.output;
    // Compared whole: a script that passes prints nothing at all.
    EXPECT_EQ(passing.output, "");

    Outcome failing =
        RunGame("--headless --frame-dt 0.02", "seconds 1\nexpect Time.frameCount 3\n");
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.output, "error: line 2: Time.frameCount is 50, expected 3\n");
}

TEST(ExecutableTest, AnswersHelpAndVersionAndRefusesUnknownOptions) {
    Outcome help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--data-dir", "--seed", "--frame-dt", "--script",
                               "--window", "--fullscreen", "--bot"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    Outcome version = RunGame("--version");
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 can match only at the start, so this asks for the prefix and leaves
    // the version after it open.
    EXPECT_EQ(version.output.rfind("tarvolo ", 0), 0u);
    // Status 2 marks a refused command line, apart from the 1 of a failed script or broken
    // content.
    EXPECT_EQ(RunGame("--fly").status, 2);
}

// One way to break the content: `spoil` damages a fresh copy, and `error` must then appear in the
// output, its line end included.
struct BrokenAssets {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;  // a copy of the game's assets
    std::string error;                                        // the line the game prints
};

const std::vector<BrokenAssets> brokenAssets = {
    {"no game scene",
     [](const auto& assets) { std::filesystem::remove(assets / "scenes/MainGame.json"); },
     "content error: scenes/MainGame.json: /: the game needs this scene, and there is none\n"},
    {"a folder in place of the game scene",
     [](const auto& assets) {
         // The file has to go first, as create_directory fails where a file already has the name.
         std::filesystem::remove(assets / "scenes/MainGame.json");
         std::filesystem::create_directory(assets / "scenes/MainGame.json");
     },
     "content error: scenes/MainGame.json: /: cannot be read: not a file\n"},
    {"a link loop",
     [](const auto& assets) {
         // A relative target is resolved from the link's own folder, so the link points at itself
         // and opening it fails.
         std::filesystem::create_symlink("Loop.json", assets / "prefabs/Loop.json");
     },
     "content error: prefabs/Loop.json: /: cannot be read: Too many levels of symbolic links\n"},
    {"objects nested far too deep",
     [](const auto& assets) {
         std::ofstream deep(assets / "prefabs/Deep.json");
         deep << R"({"name": "Deep")";
         // Each round opens a list and an object, two levels in 31 characters, after a root of 15.
         // After 31 rounds the depth is 63; in the next the list is level 64 and its object level
         // 65, at column 15 + 31 * 31 + 16 = 992, the place the error names.
         for (int i = 0; i < 16000; ++i) deep << R"(, "children": [{"name": "Child")";
         // Closes every level again, so depth is the one thing wrong with the file.
         for (int i = 0; i < 16000; ++i) deep << "}]";
         deep << "}";
     },
     "content error: prefabs/Deep.json: line 1, column 992: nested deeper than 64 levels of "
     "objects and lists\n"},
};

// Broken content stops the game before any window opens, with a line naming the file and a
// failing status; the script would quit a game that had started.
TEST(ExecutableTest, BrokenContentExitsWithOneBeforeAnyWindow) {
    for (const BrokenAssets& broken : brokenAssets) {
        SCOPED_TRACE(broken.what);
        TempDirectory directory;
        std::filesystem::path assets = directory / "assets";
        // A full copy for each row, since `spoil` deletes and adds files and must not touch the
        // source tree or a later row.
        std::filesystem::copy(TARVOLO_SOURCE_DIR "/assets", assets,
                              std::filesystem::copy_options::recursive);
        broken.spoil(assets);
        GameRun run =
            ::RunGame(directory, "--setting assetsDirectory=" + assets.string(), "quit\n");
        EXPECT_EQ(run.status, 1);
        // Searched for, not compared whole, so other lines may stand beside it.
        EXPECT_NE(run.output.find(broken.error), std::string::npos) << run.output;
    }
}

TEST(LaunchOptionsTest, ReadsEveryOptionAndRejectsBadValues) {
    std::string error;
    auto options =
        LaunchOptions::Parse({"--headless", "--seed", "9", "--frame-dt", "0.05", "--script",
                              "s.txt", "--data-dir", "/tmp/x", "--max-frames", "500"},
                             error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->seed, 9u);
    EXPECT_FLOAT_EQ(options->frameSeconds, 0.05f);
    EXPECT_EQ(options->script, "s.txt");
    EXPECT_EQ(options->maxFrames, 500);
    options = LaunchOptions::Parse({"--device-id", "abc", "--system-language", "German", "--clock",
                                    "2026-12-23 10:00:00", "--setting", "saveKey=k3y=1"},
                                   error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->deviceId, "abc");
    EXPECT_EQ(options->systemLanguage, SystemLanguage::German);
    EXPECT_EQ(options->clock->hour, 10);
    // Split at the first `=` only, so a value may hold more of them.
    EXPECT_EQ(options->settings[0], std::make_pair(std::string("saveKey"), std::string("k3y=1")));
    // Values missing, empty, out of range or not of the option's kind, and an unknown option; each
    // gives no options and a message.
    for (auto bad : std::vector<std::vector<std::string>>{{"--seed"},
                                                          {"--seed", "-1"},
                                                          {"--frame-dt", "0"},
                                                          {"--frame-dt", "fast"},
                                                          {"-x"},
                                                          {"--system-language", "Klingon"},
                                                          {"--clock", "noon"},
                                                          {"--setting", "novalue"},
                                                          {"--device-id", ""},
                                                          {"--max-frames", "-1"},
                                                          {"--max-frames", "many"}}) {
        EXPECT_FALSE(LaunchOptions::Parse(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(LaunchOptionsTest, ReadsTheWindowSizeAndFullscreen) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<glm::ivec2> size;  // nullopt with `fails`: refused
        bool fullscreen = false;
        bool fails = false;
    };
    // The size limits are tried on both sides: 64 and 16384 pass, 63 and 16385 do not. The `x`
    // must be small, with digits alone around it. A refused row gives `fullscreen` too, only to
    // reach `fails` after it.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--window", "600x1000"}, glm::ivec2(600, 1000)},
        {{"--fullscreen"}, std::nullopt, true},
        {{"--window", "64x16384", "--fullscreen"}, glm::ivec2(64, 16384), true},
        {{"--window"}, std::nullopt, false, true},
        {{"--window", "600"}, std::nullopt, false, true},
        {{"--window", "600x"}, std::nullopt, false, true},
        {{"--window", "600X1000"}, std::nullopt, false, true},
        {{"--window", "600x1000x3"}, std::nullopt, false, true},
        {{"--window", "-600x1000"}, std::nullopt, false, true},
        {{"--window", "63x1000"}, std::nullopt, false, true},
        {{"--window", "600x16385"}, std::nullopt, false, true},
        {{"--window", " 600x1000"}, std::nullopt, false, true},
        {{"--fullscreen", "yes"}, std::nullopt, false, true},
    };
    for (const Case& launch : cases) {
        std::string line;
        for (const std::string& argument : launch.arguments) line += argument + " ";
        SCOPED_TRACE(line);
        std::string error;
        auto options = LaunchOptions::Parse(launch.arguments, error);
        if (launch.fails) {
            EXPECT_FALSE(options);
            EXPECT_FALSE(error.empty());
            // A refused parse holds no options to read.
            continue;
        }
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->windowSize, launch.size);
        EXPECT_EQ(options->fullscreen, launch.fullscreen);
    }
    std::string error;
    LaunchOptions::Parse({"--window", "big"}, error);
    EXPECT_EQ(error, "--window takes WIDTHxHEIGHT, each 64 to 16384, not 'big'");
    // On the command line a bad size is refused like every bad option: status 2, before any
    // window opens.
    Outcome refused = RunGame("--window 0x0");
    EXPECT_EQ(refused.status, 2);
    // The program puts its name before the message; Parse's own text, checked above, has none.
    EXPECT_NE(refused.output.find("tarvolo: --window takes WIDTHxHEIGHT"), std::string::npos)
        << refused.output;
}

}  // namespace
