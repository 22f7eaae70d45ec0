// Smoothing of the world's edges: what the AntiAliasing preference asks for on which GL, the
// command line and console ways to set it, and what it does to a frame of the real game in a
// window (offscreen without a display, where Mesa draws in software).
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameWindow.h"
#include "app/LaunchOptions.h"
#include "platform/render/ScreenCapture.h"
#include "support/RunGame.h"

namespace {

TEST(AntiAliasingTest, AutoSmoothsOnlyWhereAGraphicsCardDraws) {
    struct Case {
        int preference;
        bool software;
        int samples;
    };
    const int on = GameWindow::antiAliasingSamples;
    const Case cases[] = {
        {-1, false, on}, {-1, true, 0}, {0, false, 0},  {0, true, 0},
        {1, false, on},  {1, true, on}, {7, false, on}, {-5, true, 0},  // unknown: auto
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameWindow::SamplesFor(c.preference, c.software), c.samples)
            << c.preference << (c.software ? " on software GL" : " on a graphics card");
    }
}

TEST(AntiAliasingTest, TheCommandLineTakesAutoOnOrOff) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<int> preference;
        bool fails = false;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--antialiasing", "auto"}, -1},
        {{"--antialiasing", "on"}, 1},
        {{"--antialiasing", "off"}, 0},
        {{"--antialiasing"}, std::nullopt, true},
        {{"--antialiasing", "1"}, std::nullopt, true},
        {{"--antialiasing", "ON"}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = LaunchOptions::Parse(c.arguments, error);
        std::string line = c.arguments.empty() ? "" : c.arguments.back();
        if (c.fails) {
            EXPECT_FALSE(options) << line;
            continue;
        }
        ASSERT_TRUE(options) << line << ": " << error;
        EXPECT_EQ(options->antiAliasing, c.preference) << line;
    }
    std::string error;
    LaunchOptions::Parse({"--antialiasing", "max"}, error);
    EXPECT_EQ(error, "--antialiasing takes auto, on or off, not 'max'");
}

// The share of pixels where two images of one size differ at all.
double DifferingShare(const ScreenCapture::Image& a, const ScreenCapture::Image& b) {
    long differing = 0;
    for (size_t at = 0; at + 3 < a.rgba.size(); at += 4) {
        differing += a.rgba[at] != b.rgba[at] || a.rgba[at + 1] != b.rgba[at + 1] ||
                     a.rgba[at + 2] != b.rgba[at + 2];
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

TEST(AntiAliasingTest, SetOnTheConsoleItSmoothsEdgesAndIsRemembered) {
    TempDirectory directory;
    std::string off = (directory / "off.png").string();
    std::string smooth = (directory / "on.png").string();
    GameRun run = RunGame(directory, "--seed 1",
                          "frames 200\nantialiasing\nscreenshot " + off +
                              "\nantialiasing on\nantialiasing\nscreenshot " + smooth +
                              "\nantialiasing sometimes\n");
    EXPECT_EQ(run.status, 1);  // the last line is refused
    EXPECT_NE(run.output.find("antialiasing auto, 0 samples a pixel"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("antialiasing on, 4 samples a pixel"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("antialiasing takes auto, on or off, not 'sometimes'"),
              std::string::npos)
        << run.output;
    auto plain = ScreenCapture::ReadPng(off);
    auto smoothed = ScreenCapture::ReadPng(smooth);
    ASSERT_TRUE(plain && smoothed);
    ASSERT_EQ(plain->rgba.size(), smoothed->rgba.size());
    // Only edges change: some pixels, a small share of them.
    double differing = DifferingShare(*plain, *smoothed);
    EXPECT_GT(differing, 0.005);
    EXPECT_LT(differing, 0.25);

    // The next launch opens as the console left it; the command line sets it again.
    run = RunGame(directory, "--seed 1", "antialiasing\nquit\n");
    EXPECT_NE(run.output.find("antialiasing on, 4 samples a pixel"), std::string::npos)
        << run.output;
    run = RunGame(directory, "--seed 1 --antialiasing off", "antialiasing\nquit\n");
    EXPECT_NE(run.output.find("antialiasing off, 0 samples a pixel"), std::string::npos)
        << run.output;
}

TEST(AntiAliasingTest, AStrangeSavedValueIsReadAsAuto) {
    TempDirectory directory;
    RunGame(directory, "--headless", "prefs set-int AntiAliasing 9\n");
    GameRun run = RunGame(directory, "--seed 1", "antialiasing\nquit\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("is not -1 (auto), 0 (off) or 1 (on); auto it is"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("antialiasing auto, 0 samples a pixel"), std::string::npos)
        << run.output;
}

}  // namespace
