// Leaving out what the first row of buildings hides must change nothing that is seen: the same
// frames of a bot's run, in a wide window, drawn with the hidden far parts left out and with
// everything drawn, on the street and from a jetpack's flight over the roofs.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/ScreenCapture.h"
#include "support/ImageProbe.h"
#include "support/RunGame.h"

namespace {

// Pixels that differ at all between two shots.
long DifferentPixels(const Image& a, const Image& b) {
    return std::lround(ChangedShare(a, b, {0, 0, a.width, a.height}, 0) * a.width * a.height);
}

std::vector<int> Triangles(const std::string& output) {
    std::vector<int> counts;
    static const std::regex line("renderstats draws \\d+ triangles (\\d+)");
    for (std::sregex_iterator i(output.begin(), output.end(), line), end; i != end; ++i) {
        counts.push_back(std::stoi((*i)[1]));
    }
    return counts;
}

TEST(StreetOcclusionTest, HidingWhatTheFirstRowCoversChangesNoPixel) {
    TempDirectory directory;
    std::string shots = directory.Path().string();
    std::string script = "set Modules.gameGuide NO\nframes 200\ntap 240 400\nframes 240\nbot on\n";
    const std::vector<std::string> moments = {"frames 150", "frames 260", "item jetpack\nframes 90",
                                              "frames 60"};
    for (size_t i = 0; i < moments.size(); ++i) {
        std::string shot = shots + "/" + std::to_string(i);
        script += moments[i] + "\nscreenshot " + shot + "culled.png\nrenderstats\n" +
                  "set @MainCamera/StreetOcclusion.cullHidden false\n" + "screenshot " + shot +
                  "whole.png\nrenderstats\n" + "set @MainCamera/StreetOcclusion.cullHidden true\n";
    }
    script += "quit\n";
    GameRun run = RunGame(directory, "--seed 5 --window 1280x720", script);
    ASSERT_EQ(run.status, 0) << run.output;

    std::vector<int> triangles = Triangles(run.output);
    ASSERT_EQ(triangles.size(), moments.size() * 2) << run.output;
    int fewer = 0;
    for (size_t i = 0; i < moments.size(); ++i) {
        auto culled = ScreenCapture::ReadPng(directory / (std::to_string(i) + "culled.png"));
        auto whole = ScreenCapture::ReadPng(directory / (std::to_string(i) + "whole.png"));
        ASSERT_TRUE(culled && whole) << i;
        // A pixel here and there may fall through a crack between two faces of a front building:
        // behind it the far row, or with that left out the sky.
        EXPECT_LE(DifferentPixels(*culled, *whole), 3) << "moment " << i;
        EXPECT_LE(triangles[2 * i], triangles[2 * i + 1]) << "moment " << i;
        if (triangles[2 * i] < triangles[2 * i + 1]) ++fewer;
    }
    EXPECT_GE(fewer, 3) << "the hidden parts were left out";
}

}  // namespace
