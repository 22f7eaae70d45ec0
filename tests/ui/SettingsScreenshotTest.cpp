// The settings dialog as it is seen, in a real window (offscreen where there is no display), in
// portrait 540x960 and landscape 1280x720: the game page matches its reference image, the
// system page shows other rows in the same panel, closing takes the dialog away, and in
// landscape the panel stands in the middle with the street on both sides.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/render/ScreenCapture.h"
#include "support/ImageProbe.h"
#include "support/RunGame.h"

namespace {

// The share of a region's pixels close to the panel's colour (#fffaf0).
double PanelShare(const Image& image, Box region) {
    return ColourShare(image, region, {0xff, 0xfa, 0xf0}, 11);
}

class SettingsScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory = new TempDirectory();
        const std::string shots = directory->Path().string() + "/";
        const std::string open =
            "frames 200\nexpect Scene.name MainGame\ncall MessageSetting.OpenSetting\n"
            "frames 30\n";  // risen into place
        GameRun portrait = RunGame(*directory, "--seed 1 --window 540x960",
                                   open + "screenshot " + shots + "game.png\n" +
                                       "call SettingTabs.ShowTab 1\nframes 2\nscreenshot " + shots +
                                       "system.png\ncall MessageSetting.ButtonCloseMessage\n"
                                       "frames 30\n"
                                       "screenshot " +
                                       shots + "closed.png\nquit\n");
        GameRun landscape = RunGame(*directory, "--seed 1 --window 1280x720",
                                    open + "screenshot " + shots + "landscape.png\nquit\n");
        output = portrait.output + landscape.output;
        ran = portrait.status == 0 && landscape.status == 0;
    }
    static void TearDownTestSuite() { delete directory; }
    void SetUp() override { ASSERT_TRUE(ran) << output; }
    static Image Shot(const std::string& name) {
        auto image = ScreenCapture::ReadPng(directory->Path() / name);
        EXPECT_TRUE(image) << name;
        return image.value_or(Image{});
    }
    static inline TempDirectory* directory = nullptr;
    static inline bool ran = false;
    static inline std::string output;
};

// Inside the panel, which covers the street whole: the same whatever the street looks like.
constexpr Box panel{30, 60, 510, 890};

TEST_F(SettingsScreenshotTest, TheGamePageMatchesItsReference) {
    Image shot = Shot("game.png");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    auto reference =
        ScreenCapture::ReadPng(std::string(TARVOLO_SOURCE_DIR) + "/tests/reference/settings.png");
    ASSERT_TRUE(reference) << "tests/reference/settings.png";
    EXPECT_LT(ChangedShare(shot, *reference, panel), 0.01);
}

TEST_F(SettingsScreenshotTest, TheSystemPageShowsOtherRowsInTheSamePanel) {
    Image game = Shot("game.png");
    Image system = Shot("system.png");
    EXPECT_LT(ChangedShare(game, system, {30, 60, 510, 130}), 0.01);   // the same title
    EXPECT_GT(ChangedShare(game, system, {30, 220, 510, 560}), 0.05);  // other rows
    EXPECT_GT(PanelShare(system, panel), 0.4);
}

TEST_F(SettingsScreenshotTest, ClosingTakesTheDialogAway) {
    Image closed = Shot("closed.png");
    EXPECT_LT(PanelShare(closed, panel), 0.05);
    EXPECT_GT(ChangedShare(Shot("game.png"), closed, panel), 0.5);
}

// In landscape the reference area is fitted by height: the panel stands whole in the middle,
// the street on either side.
TEST_F(SettingsScreenshotTest, InLandscapeThePanelStandsWholeInTheMiddle) {
    Image shot = Shot("landscape.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_GT(PanelShare(shot, {560, 300, 720, 420}), 0.3);
    EXPECT_GT(PanelShare(shot, {450, 30, 830, 45}), 0.9);    // its top edge is on screen
    EXPECT_GT(PanelShare(shot, {450, 640, 580, 685}), 0.9);  // and its bottom
    EXPECT_LT(PanelShare(shot, {0, 0, 200, 720}), 0.01);
    EXPECT_LT(PanelShare(shot, {1080, 0, 1280, 720}), 0.01);
}

}  // namespace
