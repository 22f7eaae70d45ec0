// The main screen in a portrait and a landscape window, seen as pictures: the menu's buttons
// whole and at the edges they are anchored to, the running HUD without the menu, and the results
// page whole in the middle with its two buttons.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "platform/render/ScreenCapture.h"
#include "support/ImageProbe.h"
#include "support/RunGame.h"

namespace {

// How far (in each channel) a pixel may stray from a button's colour and still count as it.
constexpr int tolerance = 4;

constexpr Rgb ranking{0xe6, 0x39, 0x46}, runners{0x45, 0x7b, 0x9d}, shop{0x2a, 0x9d, 0x8f},
    online{0x83, 0x38, 0xec}, settings{0x26, 0x46, 0x53}, hoverboards{0xe7, 0x6f, 0x51},
    paper{0xff, 0xfa, 0xf0};

struct Shots {
    int width = 0, height = 0;
    float scale = 1.0f;  // pixels per layout unit
    Image menu, play, results;
    bool ran = false;
    std::string output;
};

std::unique_ptr<Shots> Shoot(int width, int height) {
    auto shots = std::make_unique<Shots>();
    shots->width = width;
    shots->height = height;
    shots->scale = std::min(width / 480.0f, height / 800.0f);
    TempDirectory directory;
    const std::string at = directory.Path().string() + "/";
    auto shot = [&](const char* name) { return "screenshot " + at + name + "\n"; };
    const std::string script = "seconds 6\nexpect Scene.name MainGame\n" + shot("menu.png") +
                               "tap 240 400\nseconds 3.4\nexpect Modules.statusGame play\n" +
                               shot("play.png") +
                               "set Modules.statusGame over\ncall Modules.HandleGameOver\n"
                               "frames 5\n" +
                               shot("results.png") + "quit\n";
    GameRun run = RunGame(
        directory, "--seed 1 --window " + std::to_string(width) + "x" + std::to_string(height),
        script);
    shots->output = run.output;
    auto read = [&](const char* name, Image& into) {
        auto image = ScreenCapture::ReadPng(at + name);
        if (image) into = *image;
        return image && image->width == width && image->height == height;
    };
    shots->ran = run.status == 0 && read("menu.png", shots->menu) &&
                 read("play.png", shots->play) && read("results.png", shots->results);
    return shots;
}

const Shots& ShotsOf(glm::ivec2 size) {
    static std::unique_ptr<Shots> portrait, landscape;
    std::unique_ptr<Shots>& slot = size.x < size.y ? portrait : landscape;
    if (!slot) slot = Shoot(size.x, size.y);
    return *slot;
}

class MainScreenScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        shots = &ShotsOf(GetParam());
        ASSERT_TRUE(shots->ran) << shots->output;
    }
    Box Whole() const { return {0, 0, shots->width, shots->height}; }
    float Px(float units) const { return units * shots->scale; }
    void ExpectSize(const Box& box, glm::vec2 units, const char* what) const {
        EXPECT_NEAR(box.Width(), Px(units.x), 3.0f) << what;
        EXPECT_NEAR(box.Height(), Px(units.y), 3.0f) << what;
    }
    const Shots* shots = nullptr;
};

TEST_P(MainScreenScreenshot, TheMenusButtonsAreWholeAtTheirEdges) {
    const Image& menu = shots->menu;
    // The four pages along the bottom edge, left to right, each whole.
    Box bottom{0, shots->height - static_cast<int>(Px(104)), shots->width, shots->height};
    int lastRight = 0;
    for (auto [colour, what] : {std::pair{ranking, "ranking"}, std::pair{runners, "runners"},
                                std::pair{shop, "shop"}, std::pair{online, "online"}}) {
        Box button = BoundsOf(menu, colour, bottom, tolerance);
        ASSERT_FALSE(button.Empty()) << what;
        ExpectSize(button, {108, 76}, what);
        EXPECT_GE(button.x0, lastRight) << what;
        lastRight = button.x1;
    }
    // The settings button in the top-right corner, the hoverboard counter in the top-left.
    Box gear = BoundsOf(menu, settings, {shots->width * 3 / 4, 0, shots->width, shots->height / 6},
                        tolerance);
    ExpectSize(gear, {48, 48}, "settings");
    EXPECT_NEAR(gear.x1, shots->width - Px(10), 3.0f);
    Box icon = BoundsOf(menu, hoverboards, {0, 0, shots->width / 4, shots->height / 6}, tolerance);
    ExpectSize(icon, {38, 38}, "hoverboard icon");
    EXPECT_NEAR(icon.x0, Px(17), 3.0f);
}

TEST_P(MainScreenScreenshot, ARunShowsTheHudWithoutTheMenu) {
    const Image& play = shots->play;
    // None of the menu's buttons are left.
    for (Rgb colour : {ranking, online, settings, hoverboards}) {
        EXPECT_TRUE(BoundsOf(play, colour, Whole(), 2).Empty());
    }
    // The coin icon of the HUD sits at the left end of the coin panel in the top-right corner
    // (the coin count beside it has the same colour).
    Box left{shots->width - static_cast<int>(Px(208)), 0, shots->width - static_cast<int>(Px(165)),
             shots->height / 5};
    Box coin = BoundsOf(play, {0xff, 0xd5, 0x4f}, left, tolerance);
    ExpectSize(coin, {30, 30}, "coin icon");
}

TEST_P(MainScreenScreenshot, TheResultsPageIsWholeInTheMiddleWithPlayAndHome) {
    const Image& results = shots->results;
    Box panel = BoundsOf(results, paper, Whole(), 3);
    ExpectSize(panel, {400, 420}, "results panel");
    EXPECT_NEAR((panel.x0 + panel.x1) / 2.0f, shots->width / 2.0f, 3.0f);
    Box play = BoundsOf(results, shop, panel, tolerance);
    Box home = BoundsOf(results, runners, panel, tolerance);
    ExpectSize(play, {170, 72}, "play");
    ExpectSize(home, {170, 72}, "home");
    EXPECT_TRUE(play.Inside(panel));
    EXPECT_TRUE(home.Inside(panel));
    EXPECT_LT(home.x1, play.x0) << "home on the left, play on the right";
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, MainScreenScreenshot,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{1280, 720}),
                         [](const auto& info) {
                             return info.param.x < info.param.y ? "Portrait540x960"
                                                                : "Landscape1280x720";
                         });

}  // namespace
