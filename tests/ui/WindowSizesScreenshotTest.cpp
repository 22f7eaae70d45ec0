// The game drawn in the window shapes the other screenshot tests leave out (the 480x800
// reference, 1366x768 and 1920x1080; they draw 540x960 and 1280x720), each game started at once
// in a window of its own: the menu's page buttons whole along the window's foot, the settings
// gear in its top-right corner, and the settings dialog on its controls page whole in the middle
// with its close button and its rows of keys. The rects of every page on these shapes and more
// are checked in ScreenLayoutTest; here the pixels show that what is drawn is where they say.
#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "platform/render/ScreenCapture.h"
#include "support/ImageProbe.h"
#include "support/RunGame.h"

namespace {

constexpr int tolerance = 4;
constexpr Rgb ranking{0xe6, 0x39, 0x46}, runners{0x45, 0x7b, 0x9d}, shop{0x2a, 0x9d, 0x8f},
    online{0x83, 0x38, 0xec}, settings{0x26, 0x46, 0x53}, paper{0xff, 0xfa, 0xf0},
    closeRed{0xc0, 0x39, 0x2b};

struct Shots {
    glm::ivec2 size{0};
    float scale = 1.0f;  // pixels per layout unit
    Image menu, controls;
    bool ran = false;
    std::string output;
};

Shots Shoot(glm::ivec2 size) {
    Shots shots;
    shots.size = size;
    shots.scale = std::min(size.x / 480.0f, size.y / 800.0f);
    TempDirectory directory;
    const std::string at = directory.Path().string() + "/";
    const std::string script = "frames 234\nexpect Scene.name MainGame\nscreenshot " + at +
                               "menu.png\ncall MessageSetting.OpenSetting\n"
                               "call SettingTabs.ShowTab 2\nframes 30\nscreenshot " +
                               at + "controls.png\nquit\n";
    GameRun run = RunGame(
        directory, "--seed 1 --window " + std::to_string(size.x) + "x" + std::to_string(size.y),
        script);
    shots.output = run.output;
    auto read = [&](const char* name, Image& into) {
        auto image = ScreenCapture::ReadPng(at + name);
        if (image) into = *image;
        return image && image->width == size.x && image->height == size.y;
    };
    shots.ran =
        run.status == 0 && read("menu.png", shots.menu) && read("controls.png", shots.controls);
    return shots;
}

class WindowSizesScreenshotTest : public ::testing::Test {
protected:
    // The games run side by side: the test waits for the slowest, not for the sum.
    static void SetUpTestSuite() {
        std::vector<std::future<Shots>> running;
        for (glm::ivec2 size :
             {glm::ivec2{480, 800}, glm::ivec2{1366, 768}, glm::ivec2{1920, 1080}})
            running.push_back(std::async(std::launch::async, Shoot, size));
        all = new std::vector<Shots>();
        for (auto& shots : running) all->push_back(shots.get());
    }
    static void TearDownTestSuite() { delete all; }

    static void ExpectSize(const Shots& shots, const Box& box, glm::vec2 units, const char* what) {
        ASSERT_FALSE(box.Empty()) << what << " not found";
        EXPECT_NEAR(box.Width(), units.x * shots.scale, 3.0f) << what;
        EXPECT_NEAR(box.Height(), units.y * shots.scale, 3.0f) << what;
    }
    static void ExpectWhole(const Shots& shots, const Box& box, const char* what) {
        EXPECT_TRUE(box.Inside({0, 0, shots.size.x, shots.size.y})) << what;
        EXPECT_GT(box.x0, 0) << what << " touches the left edge";
        EXPECT_LT(box.x1, shots.size.x) << what << " touches the right edge";
    }

    // The menu's page buttons along the foot and the settings gear in the top-right corner.
    static void ExpectMenuWhole(const Shots& shots);
    // The settings panel on its controls page, its close button and its rows of keys.
    static void ExpectControlsWhole(const Shots& shots);

    static inline std::vector<Shots>* all = nullptr;
};

// One test for both pictures: a test is a process of its own, and each starts the games.
TEST_F(WindowSizesScreenshotTest, TheMenuAndTheSettingsControlsPageAreWholeOnEveryShape) {
    for (const Shots& shots : *all) {
        SCOPED_TRACE(std::to_string(shots.size.x) + "x" + std::to_string(shots.size.y));
        ASSERT_TRUE(shots.ran) << shots.output;
        ExpectMenuWhole(shots);
        ExpectControlsWhole(shots);
    }
}

void WindowSizesScreenshotTest::ExpectMenuWhole(const Shots& shots) {
    const int height = shots.size.y;
    Box bottom{0, height - static_cast<int>(104 * shots.scale), shots.size.x, height};
    int lastRight = 0;
    for (auto [colour, what] : {std::pair{ranking, "ranking"}, std::pair{runners, "runners"},
                                std::pair{shop, "shop"}, std::pair{online, "online"}}) {
        Box button = BoundsOf(shots.menu, colour, bottom, tolerance);
        ExpectSize(shots, button, {108, 76}, what);
        ExpectWhole(shots, button, what);
        EXPECT_GE(button.x0, lastRight) << what << " overlaps the button left of it";
        lastRight = button.x1;
    }
    Box corner{shots.size.x * 3 / 4, 0, shots.size.x, height / 6};
    Box gear = BoundsOf(shots.menu, settings, corner, tolerance);
    ExpectSize(shots, gear, {48, 48}, "settings");
    EXPECT_NEAR(gear.x1, shots.size.x - 10 * shots.scale, 3.0f);
    EXPECT_NEAR(gear.y0, 10 * shots.scale, 3.0f);
}

void WindowSizesScreenshotTest::ExpectControlsWhole(const Shots& shots) {
    Box panel = BoundsOf(shots.controls, paper, {0, 0, shots.size.x, shots.size.y}, 3);
    ExpectSize(shots, panel, {440, 740}, "settings panel");
    ExpectWhole(shots, panel, "settings panel");
    EXPECT_NEAR((panel.x0 + panel.x1) / 2.0f, shots.size.x / 2.0f, 3.0f);
    // The close button hangs from the panel's foot, inside the window.
    // (It reaches 28 units up into the panel; the red title is far above.)
    const int foot = panel.y1 - static_cast<int>(30 * shots.scale);
    Box close = BoundsOf(shots.controls, closeRed, {0, foot, shots.size.x, shots.size.y}, 3);
    ExpectSize(shots, close, {120, 40}, "close button");
    EXPECT_LE(close.y1, shots.size.y);
    // The seven rows' key buttons (teal, two a row) stand inside the panel.
    Box keys = BoundsOf(shots.controls, shop, panel, tolerance);
    ASSERT_FALSE(keys.Empty()) << "no key buttons";
    EXPECT_TRUE(keys.Inside(panel));
    EXPECT_NEAR(keys.Height(), (7 * 46 + 6 * 6 - 6) * shots.scale, 4.0f);
}

}  // namespace
