// What must be seen, in a real window (offscreen where there is no display): the street with
// fog, the bend, the runner, a camera that leaves a layer out. Compared with reference images
// under tests/reference and with each other, with a tolerance for rasteriser differences.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/render/ScreenCapture.h"
#include "support/ImageProbe.h"
#include "support/RunGame.h"

namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory = new TempDirectory();
        std::string shots = directory->Path().string();
        // One run of the game takes every picture, in this order.
        const std::string script =
            "frames 66\n"  // the loading bar part-filled
            "screenshot " +
            shots +
            "/loading.png\n"
            "frames 134\n"
            "expect Scene.name MainGame\n"
            "screenshot " +
            shots +
            "/street.png\n"
            "set RenderSettings.curvedWorld false\n"
            "screenshot " +
            shots +
            "/flat.png\n"
            "set RenderSettings.curvedWorld true\n"
            "set RenderSettings.fog false\n"
            "screenshot " +
            shots +
            "/clear.png\n"
            "set RenderSettings.fog true\n"
            "set Camera.cullingMask -257\n"  // all but RQX-Hero (8)
            "screenshot " +
            shots +
            "/noHero.png\n"
            "set Camera.cullingMask -1\n"
            "tap @LanguageButton\n"
            "frames 30\n"  // the chooser has risen into place
            "screenshot " +
            shots +
            "/chooser.png\n"
            "quit\n";
        GameRun run = RunGame(*directory, "--seed 1", script);
        runOutput = run.output;
        ran = run.status == 0;
    }
    static void TearDownTestSuite() { delete directory; }
    // A failed run fails every test (a failure in the suite's set-up would only skip them).
    void SetUp() override { ASSERT_TRUE(ran) << runOutput; }
    static Image Shot(const char* name) {
        auto image = ScreenCapture::ReadPng(directory->Path() / name);
        EXPECT_TRUE(image) << name;
        return image.value_or(Image{});
    }
    static inline TempDirectory* directory = nullptr;
    static inline bool ran = false;
    static inline std::string runOutput;
};

constexpr Box whole{0, 0, 540, 960};

TEST_F(ScreenshotTest, ScreensMatchTheirReferenceImages) {
    // The loading bar part-filled; the street with "Tap to play"; the language chooser with the
    // eleven names, each in its own script.
    for (const char* name : {"loading.png", "street.png", "chooser.png"}) {
        Image shot = Shot(name);
        ASSERT_EQ(shot.width, 540) << name;
        ASSERT_EQ(shot.height, 960) << name;
        auto reference =
            ScreenCapture::ReadPng(std::string(TARVOLO_SOURCE_DIR) + "/tests/reference/" + name);
        ASSERT_TRUE(reference) << "tests/reference/" << name;
        EXPECT_LT(MeanDifference(shot, *reference, whole), 3.0) << name;
        EXPECT_LT(ChangedShare(shot, *reference, whole), 0.01) << name;
    }
}

TEST_F(ScreenshotTest, TheBendMovesTheFarStreetAndLeavesTheNearOneAlone) {
    Image bent = Shot("street.png");
    Image flat = Shot("flat.png");
    EXPECT_GT(ChangedShare(bent, flat, {0, 150, 540, 450}), 0.05);   // far buildings drop
    EXPECT_LT(MeanDifference(bent, flat, {0, 680, 540, 840}), 1.0);  // the street at the feet
}

TEST_F(ScreenshotTest, FogFadesTheDistanceOnly) {
    Image fogged = Shot("street.png");
    Image clear = Shot("clear.png");
    EXPECT_GT(MeanDifference(fogged, clear, {420, 280, 540, 380}), 8.0);  // the street's end
    EXPECT_LT(MeanDifference(fogged, clear, {0, 680, 540, 840}), 1.0);
}

TEST_F(ScreenshotTest, TheRunnerStandsOnTheStreetAndACameraCanLeaveItsLayerOut) {
    Image street = Shot("street.png");
    Image noHero = Shot("noHero.png");
    // The menu's camera looks past the runner's right shoulder down the street.
    Box runner{200, 390, 340, 660};
    EXPECT_GT(ChangedShare(street, noHero, runner, 24), 0.25);
    EXPECT_LT(ChangedShare(street, noHero, {0, 0, 540, 370}), 0.001);  // nothing else changes
}

// Long labels in the two scripts that stress shaping most: Arabic (joined letters, right to left,
// with numbers running left to right inside) and Vietnamese (stacked marks), each wrapping over
// several lines with colour tags, shown by the game from a content folder of their own.
const char* longTextScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Back", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"color": "#20303c"}}]},
        {"name": "Arabic", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}},
            {"type": "Text", "fields": {"font": "DejaVu Sans:style=Book", "fontSize": 30, "color": "#ffffff",
                "alignH": "right", "alignV": "top",
                "text": "اجمع <color=#ffd54f>العملات الذهبية</color> على طول الطريق، واقفز فوق الحواجز وانزلق تحت الجسور. أمامك <color=green>3</color> فرص قبل أن يلحق بك <color=red>الحارس</color>، فلا تتوقف عن الركض! أفضل نتيجة اليوم: 12500 نقطة."}}]},
        {"name": "Vietnamese", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [-40, -40]}},
            {"type": "Text", "fields": {"font": "DejaVu Sans:style=Book", "fontSize": 30, "color": "#ffffff",
                "alignH": "left", "alignV": "top",
                "text": "Thu thập <color=#ffd54f>những đồng xu vàng</color> dọc đường, nhảy qua rào chắn và trượt dưới cầu. Bạn còn <color=green>3</color> lượt trước khi <color=red>người gác</color> đuổi kịp, vì vậy đừng bao giờ dừng chạy! Kỷ lục hôm nay: 12500 điểm."}}]}
    ]}
]})";

// Pixels of a region close to a colour.
int PixelsNear(const Image& image, Box region, int r, int g, int b) {
    int found = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            found += std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30;
        }
    }
    return found;
}

TEST(LongTextScreenshot, ArabicAndVietnameseRichTextWrapInTheirOwnScripts) {
    TempDirectory directory;
    std::filesystem::path content = directory / "content";
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "Loading.json") << longTextScene;
    // The game starts only with the game scene there too.
    std::ofstream(content / "scenes" / "MainGame.json") << R"({"objects": []})";
    std::string shot = (directory / "longtext.png").string();
    GameRun run = RunGame(directory, "--setting assetsDirectory=" + content.string(),
                          "frames 2\nscreenshot " + shot + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto image = ScreenCapture::ReadPng(shot);
    auto reference =
        ScreenCapture::ReadPng(std::string(TARVOLO_SOURCE_DIR) + "/tests/reference/longtext.png");
    ASSERT_TRUE(image && reference);
    EXPECT_LT(MeanDifference(*image, *reference, whole), 3.0);
    EXPECT_LT(ChangedShare(*image, *reference, whole), 0.01);
    // The colour tags colour their words in both labels.
    for (Box half : {Box{0, 0, 540, 480}, Box{0, 480, 540, 960}}) {
        EXPECT_GT(PixelsNear(*image, half, 0xff, 0xd5, 0x4f), 100);
        EXPECT_GT(PixelsNear(*image, half, 0x00, 0x80, 0x00), 10);
        EXPECT_GT(PixelsNear(*image, half, 0xff, 0x00, 0x00), 50);
    }
}

}  // namespace
