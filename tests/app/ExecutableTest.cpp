// Runs the real game executable, as outside checks do.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "support/RunGame.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunGame(const std::string& arguments, const std::string& script = "") {
    TempDirectory directory;
    GameRun run = ::RunGame(directory, arguments, script);
    return {run.status, run.output};
}

TEST(ExecutableTest, HeadlessScriptPassesAndAFailingExpectExitsWithOne) {
    Outcome passing = RunGame("--headless --seed 7", "frames 10\nexpect Time.frameCount 10\n");
    EXPECT_EQ(passing.status, 0) << passing.output;
    EXPECT_EQ(passing.output, "");

    Outcome failing =
        RunGame("--headless --frame-dt 0.02", "seconds 1\nexpect Time.frameCount 3\n");
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.output, "error: line 2: Time.frameCount is 50, expected 3\n");
}

TEST(ExecutableTest, AnswersHelpAndVersionAndRefusesUnknownOptions) {
    Outcome help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--data-dir", "--seed", "--frame-dt", "--script"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    Outcome version = RunGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("tarvolo ", 0), 0u);
    EXPECT_EQ(RunGame("--fly").status, 2);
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
    EXPECT_EQ(options->settings[0], std::make_pair(std::string("saveKey"), std::string("k3y=1")));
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

}  // namespace
