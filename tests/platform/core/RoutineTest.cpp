/*
 * Tests how a component's routines start, wait and stop as the world runs frames. Walker's
 * routines write to a list of steps, and the tests compare that list to prove the order of
 * resumption, LateUpdate and cleanup. StartCoroutine runs a routine up to its first wait at once;
 * after that RunFrame moves it on. The parameterised part stops an outer routine from within one
 * it has just started.
 */
#include <functional>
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
        // Called while this routine is on the stack, so the body still runs on to the next
        // co_await, where it ends; "never" must not be written.
        StopAllCoroutines();
        co_await NextFrame{};
        steps.push_back("never");
    }

    // Notes when the routine frame holding it is freed.
    struct FrameTrace {
        // The destructor writes through this reference, so the vector must outlive the routine
        // frame.
        std::vector<std::string>& steps;
        ~FrameTrace() { steps.push_back("outer frame freed"); }
    };
    // Waits a frame, then starts `inner` on `starter` (which runs it at once) and carries on.
    Routine StartsInner(Walker& starter, std::function<Routine()> inner) {
        FrameTrace trace{steps};
        co_await NextFrame{};
        // The inner routine runs within this call and may stop the outer one; the next line still
        // reads this from the outer frame, so that frame must not be freed yet.
        starter.StartCoroutine(inner());
        steps.push_back("outer goes on");
        co_await NextFrame{};
        steps.push_back("never");
    }
    Routine Does(std::function<void()> action) {
        action();
        co_await NextFrame{};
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
    // With the scale back at 1, the third counted frame reaches 0.3 s, past 0.25; the five frozen
    // ones added nothing.
    Run(1);
    EXPECT_THAT(walker->steps, ElementsAre("begin", "after 0.25"));
    Run(1);
    EXPECT_THAT(walker->steps, ElementsAre("begin", "after 0.25", "next frame"));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateAndPollingWaitsForTheSource) {
    // Uses up frame 1, so the routine starts between frames and first waits for the end of frame
    // 2.
    Run(1);
    walker->recordLate = true;
    walker->StartCoroutine(walker->EndOfFrameThenPoll());
    Run(2);
    walker->flag.done = true;
    Run(1);
    // "flag" before "late 4" shows that polling resumes ahead of LateUpdate, whereas the
    // end-of-frame step follows it.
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
    // Zero also shows that enabling the component again did not bring the first routine back.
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

// A routine started by another runs inside it; stopping the outer one from there must wait until
// the outer one is off the stack.
struct StopFromInner {
    const char* name;
    bool innerOnOtherObject;
    std::function<void(Walker& outerOwner, RoutineId outer)> stop;
    friend void PrintTo(const StopFromInner& test, std::ostream* out) { *out << test.name; }
};

class StopFromInnerTest : public RoutineTest,
                          public ::testing::WithParamInterface<StopFromInner> {};

TEST_P(StopFromInnerTest, TheOuterRoutineEndsAtItsNextWaitNotWhileItRuns) {
    Walker* other = world.CreateObject("other")->AddComponent<Walker>();
    Walker& starter = GetParam().innerOnOtherObject ? *other : *walker;
    // Captured by reference and set before it is read: the outer routine first waits a frame, so
    // StartCoroutine has returned the id by the time the inner one uses it.
    RoutineId outer = 0;
    outer = walker->StartCoroutine(walker->StartsInner(starter, [&] {
        return starter.Does([&] {
            GetParam().stop(*walker, outer);
            EXPECT_FALSE(world.Routines().IsRunning(outer));
        });
    }));
    Run(1);
    // "outer goes on" comes after the stop, and the frame is freed only at the following wait;
    // freeing it earlier would reverse the two.
    EXPECT_THAT(walker->steps, ElementsAre("outer goes on", "outer frame freed"));
    Run(2);
    EXPECT_THAT(walker->steps, ElementsAre("outer goes on", "outer frame freed"));
    EXPECT_FALSE(world.Routines().IsRunning(outer));
}

// With false, both routines belong to one component, so a stop there covers the running inner one
// as well; with true, the stop is aimed at the outer owner alone.
INSTANTIATE_TEST_SUITE_P(
    Stops, StopFromInnerTest,
    ::testing::Values(
        StopFromInner{"StopAllOfTheSharedComponent", false,
                      [](Walker& owner, RoutineId) { owner.StopAllCoroutines(); }},
        StopFromInner{"StopTheOuterById", true,
                      [](Walker& owner, RoutineId outer) { owner.StopCoroutine(outer); }},
        StopFromInner{"DisableTheOuterComponent", true,
                      [](Walker& owner, RoutineId) { owner.SetEnabled(false); }},
        StopFromInner{"DisableTheSharedComponent", false,
                      [](Walker& owner, RoutineId) { owner.SetEnabled(false); }},
        StopFromInner{"DeactivateTheOuterObject", true,
                      [](Walker& owner, RoutineId) { owner.GetGameObject().SetActive(false); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RoutineTest, InactiveObjectsStartNoRoutines) {
    walker->GetGameObject().SetActive(false);
    // The id 0 marks a routine that was not started.
    EXPECT_EQ(walker->StartCoroutine(walker->Forever()), 0u);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
