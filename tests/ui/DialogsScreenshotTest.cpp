// The dialogs of a run as they are seen, in a real window (offscreen where there is no display):
// the pause dialog whole in the middle of a portrait 540x960 and a landscape 1280x720 window, its
// resume countdown over the street, and the save-me ring emptying as the offer runs.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/render/ScreenCapture.h"
#include "support/ImageProbe.h"
#include "support/RunGame.h"

namespace {

constexpr Rgb panelColour{0xff, 0xfa, 0xf0};
constexpr Rgb teal{0x2a, 0x9d, 0x8f};
constexpr Rgb ringColour{0xe9, 0xc4, 0x6a};

// The share of a region's pixels close to a colour.
double Share(const Image& image, Box region, Rgb colour) {
    return ColourShare(image, region, colour, 11);
}

class DialogsScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory = new TempDirectory();
        const std::string shots = directory->Path().string() + "/";
        const std::string pause =
            "frames 200\nexpect Scene.name MainGame\ncall MessagePauseGame.ShowMessageBox\n"
            "frames 30\n";  // risen into place, in real time
        GameRun portrait = RunGame(
            *directory, "--seed 1 --window 540x960",
            pause + "screenshot " + shots + "pause.png\ncall MessagePauseGame.ButtonCloseClick\n" +
                "frames 20\nscreenshot " + shots + "countdown.png\nseconds 3.5\n" +
                "set Modules.totalKey 3\ncall MessageSaveMe.StartShowMessage\nframes 25\n" +
                "screenshot " + shots + "offer-early.png\nframes 90\nscreenshot " + shots +
                "offer-late.png\nquit\n");
        GameRun landscape = RunGame(*directory, "--seed 1 --window 1280x720",
                                    pause + "screenshot " + shots + "landscape.png\nquit\n");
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

// The panel (400x440 units at 1.125 pixels a unit) stands in the middle, its buttons on it.
TEST_F(DialogsScreenshotTest, ThePauseDialogStandsWholeInAPortraitWindow) {
    Image shot = Shot("pause.png");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GT(Share(shot, {55, 240, 160, 255}, panelColour), 0.9);  // its top edge
    EXPECT_GT(Share(shot, {55, 700, 485, 720}, panelColour), 0.9);  // its bottom edge
    EXPECT_GT(Share(shot, {110, 370, 160, 455}, teal), 0.9);        // the resume button
    EXPECT_LT(Share(shot, {0, 0, 40, 960}, panelColour), 0.01);     // the street beside it
    EXPECT_LT(Share(shot, {0, 0, 540, 220}, panelColour), 0.01);
}

TEST_F(DialogsScreenshotTest, ResumingShowsTheCountdownOverTheStreet) {
    Image shot = Shot("countdown.png");
    EXPECT_LT(Share(shot, {55, 240, 485, 720}, panelColour), 0.05);  // the dialog is gone
    EXPECT_LT(Share(shot, {110, 370, 160, 455}, teal), 0.05);
}

// Fitted by height, the panel stands whole in the middle with the street on either side.
TEST_F(DialogsScreenshotTest, InLandscapeThePauseDialogStandsWholeInTheMiddle) {
    Image shot = Shot("landscape.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_GT(Share(shot, {470, 168, 560, 180}, panelColour), 0.9);  // its top edge
    EXPECT_GT(Share(shot, {470, 540, 810, 552}, panelColour), 0.9);  // its bottom edge
    EXPECT_GT(Share(shot, {515, 275, 560, 338}, teal), 0.9);         // the resume button
    EXPECT_LT(Share(shot, {0, 0, 400, 720}, panelColour), 0.01);
    EXPECT_LT(Share(shot, {880, 0, 1280, 720}, panelColour), 0.01);
}

// The ring around the save-me button (236 units square, 40 above the middle) empties.
TEST_F(DialogsScreenshotTest, TheSaveMeRingEmptiesAsTheOfferRuns) {
    const Box ring{137, 302, 403, 568};
    const double early = Share(Shot("offer-early.png"), ring, ringColour);
    const double late = Share(Shot("offer-late.png"), ring, ringColour);
    EXPECT_GT(early, 0.3);
    EXPECT_LT(late, early - 0.1);
}

}  // namespace
