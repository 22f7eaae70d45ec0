#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"

using ::testing::ElementsAre;

namespace {

class Flag : public Pollable {
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

class Walker : public Component<Walker> {
public:
    static constexpr const char* className = "Walker";
    std::vector<std::string> steps;
    Flag flag;
    bool recordLate = false;

    Routine Seconds() {
        steps.push_back("begin");
        co_await WaitForSeconds(0.25f);
        steps.push_back("after 0.25");
        co_await NextFrame{};
        steps.push_back("next frame");
    }
    Routine EndOfFrameThenPoll() {
        co_await EndOfFrame{};
        steps.push_back("end of frame " + std::to_string(Time().frameCount));
        co_await WaitUntilDone(flag);
        steps.push_back("flag");
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    }
    Routine StopsItself() {
        steps.push_back("before");
        StopAllCoroutines();
        co_await NextFrame{};
        steps.push_back("never");
    }

protected:
    void LateUpdate() override {
        if (recordLate) steps.push_back("late " + std::to_string(Time().frameCount));
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(0.1f);
    }
    World world;
    Walker* walker = world.CreateObject("w")->AddComponent<Walker>();
};

TEST_F(RoutineTest, WaitsForGameSecondsThenTheNextFrame) {
    walker->StartCoroutine(walker->Seconds());
    EXPECT_THAT(walker->steps, ElementsAre("begin"));  // ran up to its first wait at once
    Run(2);
    EXPECT_THAT(walker->steps, ElementsAre("begin"));
    world.Time().timeScale = 0.0f;  // frozen game time holds the wait
    Run(5);
    EXPECT_THAT(walker->steps, ElementsAre("begin"));
    world.Time().timeScale = 1.0f;
    Run(1);
    EXPECT_THAT(walker->steps, ElementsAre("begin", "after 0.25"));
    Run(1);
    EXPECT_THAT(walker->steps, ElementsAre("begin", "after 0.25", "next frame"));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateAndPollingWaitsForTheSource) {
    Run(1);
    walker->recordLate = true;
    walker->StartCoroutine(walker->EndOfFrameThenPoll());
    Run(2);
    walker->flag.done = true;
    Run(1);
    EXPECT_THAT(walker->steps, ElementsAre("late 2", "end of frame 2", "late 3", "flag", "late 4"));
}

TEST_F(RoutineTest, RoutinesStopWhenTheirComponentIsDisabledOrDestroyedOrAsked) {
    RoutineId first = walker->StartCoroutine(walker->Forever());
    Run(1);
    walker->SetEnabled(false);
    EXPECT_FALSE(world.Routines().IsRunning(first));
    walker->SetEnabled(true);
    RoutineId second = walker->StartCoroutine(walker->Forever());
    walker->StopCoroutine(second);
    EXPECT_EQ(world.Routines().Count(), 0u);

    walker->StartCoroutine(walker->Forever());
    world.Destroy(walker);
    Run(1);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnComponentsRoutinesEndsSafely) {
    walker->StartCoroutine(walker->StopsItself());
    Run(2);
    EXPECT_THAT(walker->steps, ::testing::Contains("before"));
    EXPECT_THAT(walker->steps, ::testing::Not(::testing::Contains("never")));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectsStartNoRoutines) {
    walker->GetGameObject().SetActive(false);
    EXPECT_EQ(walker->StartCoroutine(walker->Forever()), 0u);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
