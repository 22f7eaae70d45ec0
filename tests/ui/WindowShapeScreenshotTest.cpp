// The game's screens in a portrait and a landscape window, seen as pictures: the loading screen,
// the street with "Tap to play" and the language chooser are whole (known elements found where
// the scaled layout puts them, inside the window), "Tap to play" is outlined and leaves the
// runner alone, the chooser marks the current language.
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

// The bounds of the pixels that differ between two pictures by more than `threshold`.
Box BoundsOfChange(const Image& a, const Image& b, int threshold = 30) {
    Box found{a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (!Differs(Pixel(a, x, y), Pixel(b, x, y), threshold)) continue;
            found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1),
                     std::max(found.y1, y + 1)};
        }
    }
    return found;
}

double Luminance(const uint8_t* p) {
    auto linear = [](uint8_t value) {
        double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One window size: the game run through its screens, a picture of each.
struct WindowShots {
    int width = 0, height = 0;
    float scale = 1.0f;  // pixels per unit of the 480x800 layout
    Image loading, street, noHero, pulse, chooser;
    bool ran = false;
    std::string output;
};

std::unique_ptr<WindowShots> Shoot(int width, int height) {
    auto shots = std::make_unique<WindowShots>();
    shots->width = width;
    shots->height = height;
    shots->scale = std::min(width / 480.0f, height / 800.0f);
    TempDirectory directory;
    const std::string at = directory.Path().string() + "/";
    auto shot = [&](const char* name) { return "screenshot " + at + name + "\n"; };
    const std::string script =
        "frames 66\n" + shot("loading.png") +  // the loading bar part-filled
        // The street shows about 180 frames in, once the pool's segments are built; the shot
        // is taken at the same beat of the pulse as ever.
        "frames 168\n"
        "expect Scene.name MainGame\n" +
        shot("street.png") + "set Camera.cullingMask -257\n" +  // all but RQX-Hero (8)
        shot("noHero.png") + "frames 18\n" +  // "Tap to play" a quarter of its pulse on
        shot("pulse.png") +
        "set Camera.cullingMask -1\n"
        "call @LanguageChooser/MessageListLanguage.OpenListLanguage\n"
        "frames 30\n" +  // the chooser has risen into place
        shot("chooser.png") +
        "quit\n";
    GameRun run = RunGame(
        directory, "--seed 1 --window " + std::to_string(width) + "x" + std::to_string(height),
        script);
    shots->output = run.output;
    auto read = [&](const char* name, Image& into) {
        auto image = ScreenCapture::ReadPng(at + name);
        if (image) into = *image;
        return image && image->width == width && image->height == height;
    };
    shots->ran = run.status == 0 && read("loading.png", shots->loading) &&
                 read("street.png", shots->street) && read("noHero.png", shots->noHero) &&
                 read("pulse.png", shots->pulse) && read("chooser.png", shots->chooser);
    return shots;
}

// The pictures of a window size, taken the first time a test asks for them (a test run alone
// starts the game once).
const WindowShots& ShotsOf(glm::ivec2 size) {
    static std::unique_ptr<WindowShots> portrait, landscape;
    std::unique_ptr<WindowShots>& slot = size.x < size.y ? portrait : landscape;
    if (!slot) slot = Shoot(size.x, size.y);
    return *slot;
}

class WindowShapeScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        shots = &ShotsOf(GetParam());
        ASSERT_TRUE(shots->ran) << shots->output;
    }
    Box Whole() const { return {0, 0, shots->width, shots->height}; }
    // Pixels of a length of the layout.
    float Px(float units) const { return units * shots->scale; }
    // Expects `box` whole in the window, `margin` pixels in from every edge at least.
    void ExpectInside(const Box& box, int margin, const char* what) const {
        ASSERT_FALSE(box.Empty()) << what << " not found";
        EXPECT_GE(box.x0, margin) << what;
        EXPECT_GE(box.y0, margin) << what;
        EXPECT_LE(box.x1, shots->width - margin) << what;
        EXPECT_LE(box.y1, shots->height - margin) << what;
    }
    void ExpectSize(const Box& box, glm::vec2 units, const char* what) const {
        EXPECT_NEAR(box.Width(), Px(units.x), 3.0f) << what;
        EXPECT_NEAR(box.Height(), Px(units.y), 3.0f) << what;
    }
    void ExpectCentredAcross(const Box& box, const char* what) const {
        EXPECT_NEAR((box.x0 + box.x1) / 2.0f, shots->width / 2.0f, 3.0f) << what;
    }

    const WindowShots* shots = nullptr;
};

constexpr Rgb barBack{0x1d, 0x3b, 0x45};
constexpr Rgb paper{0xff, 0xfa, 0xf0};
constexpr Rgb teal{0x2a, 0x9d, 0x8f};
constexpr Rgb closeRed{0xc0, 0x39, 0x2b};
constexpr Rgb currentMark{0xff, 0xd5, 0x4f};

TEST_P(WindowShapeScreenshot, TheLoadingScreenIsWholeWithItsCaptionBelowTheBar) {
    const Image& shot = shots->loading;
    Box bar = BoundsOf(shot, barBack, Whole(), 6);
    ExpectInside(bar, 0, "loading bar");
    ExpectSize(bar, {320, 26}, "loading bar");
    ExpectCentredAcross(bar, "loading bar");
    // The bar sits 200 units below the middle of the window.
    EXPECT_NEAR((bar.y0 + bar.y1) / 2.0f, shots->height / 2.0f + Px(200), 3.0f);
    // The caption ("a moment, please") in light letters between the bar and the window's foot.
    Box caption = BoundsOf(shot, paper, {0, bar.y1 + 1, shots->width, shots->height}, 40);
    ExpectInside(caption, 2, "loading caption");
    EXPECT_NEAR((caption.y0 + caption.y1) / 2.0f, shots->height / 2.0f + Px(250), Px(20));
    // The title in the top half, whole.
    // The title runs from paper white at the top of its letters to gold at their feet.
    Box title = BoundsWhere(shot, {0, 0, shots->width, shots->height / 2},
                            [](const uint8_t* p) { return p[0] > 230 && p[1] > 180; });
    ExpectInside(title, 2, "title");
    EXPECT_GT(title.Height(), Px(40));
}

TEST_P(WindowShapeScreenshot, TheStreetShowsAnOutlinedTapToPlayClearOfTheRunner) {
    // The runner: what leaving its layer out changes. The words are looked at without it (its
    // white shoes are as light as they are).
    Box runner = BoundsOfChange(shots->street, shots->noHero);
    const Image& shot = shots->noHero;
    ExpectInside(runner, 0, "runner");
    EXPECT_GT(runner.Height(), shots->height / 8);
    // "Tap to play": its yellow-white letters in the lower third, under the runner's feet and
    // over the menu's bottom bar (104 units high, with white labels of its own).
    Box lower{0, shots->height * 2 / 3, shots->width,
              shots->height - static_cast<int>(std::ceil(Px(108)))};
    // The letters run from white at their tops to warm yellow at their feet.
    auto lightLetter = [](const uint8_t* p) { return p[0] > 235 && p[1] > 200; };
    Box words = BoundsWhere(shot, lower, lightLetter);
    ExpectInside(words, 2, "Tap to play");
    ExpectCentredAcross(words, "Tap to play");
    // It pulses: 0.3 s later (a quarter of the pulse) it has another size, still whole and in
    // the middle.
    Box later = BoundsWhere(shots->pulse, lower, lightLetter);
    EXPECT_GT(std::abs(later.Width() - words.Width()), words.Width() * 0.03) << "no pulse";
    ExpectInside(later, 2, "Tap to play, pulsing");
    ExpectCentredAcross(later, "Tap to play, pulsing");
    EXPECT_GE(words.y0, runner.y1 - Px(6)) << "the words cover the runner";
    // Every letter is ringed with the dark outline: light pixels have dark ones beside them, and
    // letters and outline differ by at least 4.5:1.
    int light = 0, outlined = 0;
    double worst = 21.0;
    const int reach = std::max(2, static_cast<int>(std::round(Px(3))));
    for (int y = words.y0; y < words.y1; ++y) {
        for (int x = words.x0; x < words.x1; ++x) {
            const uint8_t* p = Pixel(shot, x, y);
            if (Luminance(p) < 0.6) continue;
            ++light;
            double darkest = 1.0;
            for (int dy = -reach - 2; dy <= reach + 2; ++dy) {
                for (int dx = -reach - 2; dx <= reach + 2; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= shot.width || ny >= shot.height) continue;
                    darkest = std::min(darkest, Luminance(Pixel(shot, nx, ny)));
                }
            }
            if (darkest < 0.05) ++outlined;
            worst = std::min(worst, Contrast(Luminance(p), darkest));
        }
    }
    EXPECT_GT(light, 200);
    EXPECT_GT(outlined, light * 95 / 100);
    EXPECT_GE(worst, 4.5);
    // The language button stays in the window's top-right corner.
    // (Left of it, the key counter's teal button ends 182 units from the right edge.)
    Box corner{shots->width - static_cast<int>(Px(178)), 0, shots->width, shots->height / 6};
    Box button = BoundsOf(shots->street, teal, corner, 3);
    ExpectSize(button, {104, 48}, "language button");
    EXPECT_NEAR(button.x1, shots->width - Px(68), 3.0f);
    EXPECT_NEAR(button.y0, Px(10), 3.0f);
}

TEST_P(WindowShapeScreenshot, TheLanguageChooserIsWholeAndMarksTheCurrentLanguage) {
    const Image& shot = shots->chooser;
    Box panel = BoundsOf(shot, paper, Whole(), 3);
    ExpectInside(panel, 0, "chooser panel");
    ExpectSize(panel, {380, 700}, "chooser panel");
    ExpectCentredAcross(panel, "chooser panel");
    Box close = BoundsOf(shot, closeRed, {0, panel.y1 - 40, shots->width, shots->height}, 3);
    ExpectInside(close, 0, "close button");
    ExpectSize(close, {120, 40}, "close button");
    // English, the first entry, is the one lit, and only it.
    Box mark = BoundsOf(shot, currentMark, panel, 3);
    ExpectInside(mark, 0, "current-language mark");
    EXPECT_NEAR(mark.Width(), Px(340), 3.0f);
    EXPECT_LT(mark.Height(), Px(60));
    EXPECT_LT(mark.y0, panel.y0 + Px(160));  // the top entry
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, WindowShapeScreenshot,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& param) {
                             return param.param.x == 540 ? std::string("Portrait540x960")
                                                         : std::string("Landscape1280x720");
                         });

}  // namespace
