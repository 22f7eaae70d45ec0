#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

// Counts its fixed steps and notes the game time each one and each frame's Update read.
class StepCounter : public Component<StepCounter> {
public:
    static constexpr const char* className = "StepCounter";
    int steps = 0;
    std::vector<double> stepTimes;
    std::vector<double> updateTimes;

protected:
    void FixedUpdate() override {
        ++steps;
        stepTimes.push_back(Time().time);
    }
    void Update() override { updateTimes.push_back(Time().time); }
};

class FixedStepTest : public ::testing::Test {
protected:
    StepCounter& Counter() {
        if (!counter) counter = world.CreateObject("counter")->AddComponent<StepCounter>();
        return *counter;
    }
    World world;
    StepCounter* counter = nullptr;
};

TEST_F(FixedStepTest, EveryFrameLengthRunsAStepForEachFiftiethOfGameTime) {
    // Three seconds of game time are 150 steps, however the frames cut them.
    const struct {
        float frameSeconds;
        int frames;
    } cases[] = {{1.0f / 60.0f, 180}, {0.1f, 30}, {0.3f, 10}, {0.5f, 6}, {1.0f, 3}};
    for (const auto& c : cases) {
        World fresh;
        auto* steps = fresh.CreateObject("counter")->AddComponent<StepCounter>();
        for (int i = 0; i < c.frames; ++i) fresh.RunFrame(c.frameSeconds);
        EXPECT_EQ(steps->steps, 150) << "frames of " << c.frameSeconds << " s";
        EXPECT_NEAR(fresh.Time().fixedTime, 3.0, 1e-5);
        EXPECT_EQ(fresh.Time().droppedTime, 0.0);
    }
}

TEST_F(FixedStepTest, InAFixedStepGameTimeIsTheStepsOwnTime) {
    Counter();
    world.RunFrame(0.1f);
    ASSERT_EQ(Counter().stepTimes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(Counter().stepTimes[i], 0.02 * static_cast<double>(i + 1), 1e-6) << i;
    }
    ASSERT_EQ(Counter().updateTimes.size(), 1u);
    EXPECT_NEAR(Counter().updateTimes[0], 0.1, 1e-6);
}

TEST_F(FixedStepTest, TheFrameIsAFractionOfAStepPastTheLastStep) {
    Counter();
    // Game time after each frame, the last step's time, and how far past it the frame is.
    const struct {
        float frameSeconds;
        double time;
        double fixedTime;
        float fraction;
    } frames[] = {{0.01f, 0.01, 0.0, 0.5f},
                  {0.005f, 0.015, 0.0, 0.75f},
                  {0.01f, 0.025, 0.02, 0.25f},
                  {0.015f, 0.04, 0.04, 0.0f},
                  {0.039f, 0.079, 0.06, 0.95f}};
    for (const auto& frame : frames) {
        world.RunFrame(frame.frameSeconds);
        const GameTime& time = world.Time();
        EXPECT_NEAR(time.time, frame.time, 1e-6) << frame.time;
        EXPECT_NEAR(time.fixedTime, frame.fixedTime, 1e-6) << frame.time;
        EXPECT_NEAR(time.interpolationFraction, frame.fraction, 1e-4) << frame.time;
        EXPECT_GE(time.interpolationFraction, 0.0f);
        EXPECT_LT(time.interpolationFraction, 1.0f);
    }
}

TEST_F(FixedStepTest, OverTheStepLimitTheSkippedTimeLeavesGameTimeToo) {
    Counter();
    world.Time().maxFixedStepsPerFrame = 16;  // as the window sets it against stalls
    world.RunFrame(0.1f);
    EXPECT_EQ(Counter().steps, 5);  // under the limit nothing is skipped
    EXPECT_EQ(world.Time().droppedTime, 0.0);

    world.RunFrame(1.0f);  // a stall: 50 steps due, 16 run
    EXPECT_EQ(Counter().steps, 21);
    const GameTime& time = world.Time();
    EXPECT_NEAR(time.time, 0.42, 1e-6);
    EXPECT_NEAR(time.fixedTime, 0.42, 1e-6);
    EXPECT_NEAR(time.deltaTime, 0.32, 1e-6);
    EXPECT_NEAR(time.droppedTime, 0.68, 1e-6);
    EXPECT_NEAR(time.unscaledTime, 1.1, 1e-6);  // real time is real
    EXPECT_EQ(Counter().updateTimes.back(), time.time);

    world.Time().maxFixedStepsPerFrame = 0;  // no limit again: steps keep up with time
    world.RunFrame(1.0f);
    EXPECT_EQ(Counter().steps, 71);
    EXPECT_NEAR(world.Time().time, 1.42, 1e-6);
}

}  // namespace
