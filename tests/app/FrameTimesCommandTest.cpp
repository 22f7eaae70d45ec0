// The window's `frametimes` command, on the real game in a window (offscreen without a display):
// it tells what the frames drawn since its reset cost, and refuses arguments it does not know.
#include <gtest/gtest.h>

#include "support/RunGame.h"

namespace {

TEST(FrameTimesCommandTest, CountsTheFramesSinceAReset) {
    TempDirectory directory;
    GameRun run =
        RunGame(directory, "--seed 1", "frames 4\nframetimes reset\nframes 6\nframetimes\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("frametimes frames 6, "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" ms/frame, peak rss "), std::string::npos) << run.output;

    run = RunGame(directory, "--seed 1", "frametimes now\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("frametimes takes nothing or reset"), std::string::npos)
        << run.output;
}

}  // namespace
