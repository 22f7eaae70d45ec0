/*
 * Feeds known frame times to a FrameTimes and checks the summary it gives back. Each test records
 * first and then calls Summarize, whose counts, average rate and percentiles cover what was
 * recorded since construction or the last Reset. The table's expected percentiles follow from
 * sorting the frames and counting up.
 */
#include <gtest/gtest.h>

#include "platform/render/FrameTimes.h"

namespace {

TEST(FrameTimesTest, NothingRecordedSummarizesToZeroes) {
    FrameTimes times;
    FrameTimes::Summary summary = times.Summarize();
    EXPECT_EQ(summary.frames, 0);
    EXPECT_EQ(summary.framesPerSecond, 0.0);
    EXPECT_EQ(summary.medianMs, 0.0);
    EXPECT_EQ(summary.p99Ms, 0.0);
    EXPECT_EQ(summary.cpuMsPerFrame, 0.0);
    // Peak memory is no product of the recorded frames, so it must be above zero even when there
    // are none.
    EXPECT_GT(summary.peakResidentMb, 0.0);
}

TEST(FrameTimesTest, PercentilesAreUpperEdgesOfTheirStep) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        double median, p99, max, fps;
        long long over50;
    };
    std::vector<double> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(i * 0.2);  // 0.2 .. 20 ms
    // The mean is (99 * 10 + 80) / 100 = 10.7 ms, but the 99th of the hundred sorted frames is
    // still 10 ms, so the slow one shows only in the maximum and the over-50 count.
    std::vector<double> oneSlow(99, 10.0);
    oneSlow.push_back(80.0);
    const Case cases[] = {
        {"one frame", {16.0}, 16.0, 16.0, 16.0, 62.5, 0},
        {"even spread", hundred, 10.0, 19.8, 20.0, 1000.0 / 10.1, 0},
        {"one long frame in a hundred", oneSlow, 10.0, 10.0, 80.0, 1000.0 / 10.7, 1},
        {"longer than the histogram", {1000.0, 2.0}, 2.0, 1000.0, 1000.0, 1000.0 / 501.0, 1},
        {"negative times count as none", {-3.0, 4.0}, 0.05, 4.0, 4.0, 500.0, 0},
    };
    for (const Case& c : cases) {
        FrameTimes times;
        for (double ms : c.frames) times.Record(ms);
        FrameTimes::Summary summary = times.Summarize();
        EXPECT_EQ(summary.frames, static_cast<long long>(c.frames.size())) << c.name;
        // A percentile errs long by at most one 0.05 ms step.
        EXPECT_NEAR(summary.medianMs, c.median, 0.051) << c.name;
        EXPECT_GE(summary.medianMs, c.median - 1e-9) << c.name;
        EXPECT_NEAR(summary.p99Ms, c.p99, 0.051) << c.name;
        EXPECT_DOUBLE_EQ(summary.maxMs, c.max) << c.name;
        EXPECT_NEAR(summary.framesPerSecond, c.fps, 1e-6) << c.name;
        EXPECT_EQ(summary.framesOver50Ms, c.over50) << c.name;
    }
}

TEST(FrameTimesTest, ResetForgetsEarlierFrames) {
    FrameTimes times;
    // A 90 ms frame would show in the count, the maximum and the over-50 count if Reset left it
    // behind.
    times.Record(90.0);
    times.Reset();
    times.Record(5.0);
    FrameTimes::Summary summary = times.Summarize();
    EXPECT_EQ(summary.frames, 1);
    EXPECT_DOUBLE_EQ(summary.maxMs, 5.0);
    EXPECT_EQ(summary.framesOver50Ms, 0);
    EXPECT_NE(FrameTimes::Describe(summary).find("frames 1, 200.0 fps"), std::string::npos)
        << FrameTimes::Describe(summary);
}

}  // namespace
