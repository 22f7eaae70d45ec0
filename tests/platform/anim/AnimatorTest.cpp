/*
 * Drives an Animator frame by frame in a small World and checks its state, its parameters and the
 * position it writes. The clips from HoldX keep Body at a fixed x, so that x shows which state's
 * clip was applied last. Parameters are set between frames and acted on in the next RunFrames
 * call, whose frames last 0.25 seconds unless told otherwise. Tests that need several independent
 * runs build their own world and figure in place of the fixture's.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationClipBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"

namespace {

using animtest::Figure;
using animtest::RunFrames;
using Mode = AnimatorConditionMode;

// Body held at one x; `seconds` long.
AssetRef<AnimationClip> HoldX(std::string name, float x, float seconds = 1.0f) {
    // Both keys hold the same x, so the second serves only to give the clip its length, which exit
    // times are measured against.
    return AnimationClipBuilder(std::move(name))
        .PositionAxis("Body", AnimationClipBuilder::Axis::x, {{0, x}, {seconds, x}})
        .Build();
}

// A runner-like machine: Idle <-> Run on "speed", any state -> Jump on "Jump", Jump back to
// Run when its clip ends, Run -> Fall when not grounded, Fall -> Land on "Land", lane 1 -> Lean.
AssetRef<AnimatorController> RunnerController() {
    // When, WhenNot and ExitTime refine the transition named just before them, so their order
    // matters. "grounded" starts true, or Run would be left for Fall at once. "speed" starts at 0,
    // so a Run entered without setting it goes back to Idle on a later frame.
    return AnimatorControllerBuilder("Runner")
        .Trigger("Jump")
        .Trigger("Land")
        .Bool("grounded", true)
        .Float("speed")
        .Int("lane")
        .State("Idle", HoldX("Idle", 0))
        .State("Run", HoldX("Run", 1), {1.0f, true})
        .State("Jump", HoldX("JumpClip", 2, 0.5f))
        .State("Fall", HoldX("FallClip", 3))
        .State("Land")
        .State("Lean")
        .Transition("Idle", "Run")
        .When("speed", Mode::greater, 0.5f)
        .Transition("Run", "Idle")
        .When("speed", Mode::less, 0.5f)
        .AnyStateTransition("Jump")
        .When("Jump")
        .Transition("Jump", "Run")
        .ExitTime(1.0f)
        .Transition("Run", "Fall")
        .WhenNot("grounded")
        .Transition("Fall", "Land")
        .When("Land")
        .Transition("Run", "Lean")
        .When("lane", Mode::equals, 1.0f)
        .Build();
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator = figure.root->AddComponent<Animator>();
        animator->controller = RunnerController();
    }
    float BodyX() const { return figure.body->GetTransform().LocalPosition().x; }

    // The world is declared before the figure because members are initialised in order and the
    // figure creates its objects in it.
    World world;
    Figure figure{world};
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParameterConditionsMoveBetweenStates) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // "greater" is strict: a speed of exactly 0.5 leaves the machine in Idle.
    std::vector<Case> cases{
        {"nothing set", [](Animator&) {}, "Idle"},
        {"float above", [](Animator& a) { a.SetFloat("speed", 1.0f); }, "Run"},
        {"float not above", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "Idle"},
        {"trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "Jump"},
        {"bool false",
         [](Animator& a) {
             a.Play("Run");
             // Run -> Idle also holds while speed is below 0.5. Raising it leaves the transition
             // under test as the only one that can fire.
             a.SetFloat("speed", 1.0f);
             a.SetBool("grounded", false);
         },
         "Fall"},
        {"int equals",
         [](Animator& a) {
             a.Play("Run");
             a.SetFloat("speed", 1.0f);
             a.SetInteger("lane", 1);
         },
         "Lean"},
    };
    for (const Case& c : cases) {
        // A world for each case keeps parameters and states from carrying over into the next.
        World caseWorld;
        Figure caseFigure(caseWorld);
        auto* caseAnimator = caseFigure.root->AddComponent<Animator>();
        caseAnimator->controller = RunnerController();
        c.set(*caseAnimator);
        RunFrames(caseWorld, 1);
        EXPECT_EQ(caseAnimator->GetCurrentStateName(), c.state) << c.what;
    }
}

TEST_F(AnimatorTest, ATransitionConsumesItsTriggerAndTheClipEndLeadsOn) {
    animator->SetTrigger("Jump");
    // A trigger that is set but not yet used reads as true through GetBool.
    EXPECT_TRUE(animator->GetBool("Jump"));
    RunFrames(world, 1);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The new state's clip is applied in the same frame that enters it.
    EXPECT_FLOAT_EQ(BodyX(), 2.0f);
    // Half a second of jump clip: the frame that reaches its end follows the exit time.
    RunFrames(world, 1);
    EXPECT_TRUE(animator->IsInState("Jump"));
    // The frame that entered Jump left its time at 0. This one adds 0.25 of the clip's 0.5
    // seconds, and the next reaches 1, the exit time.
    EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 0.5f);
    RunFrames(world, 1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);
}

TEST_F(AnimatorTest, APendingTriggerWaitsUntilUsedUnlessReset) {
    for (bool reset : {false, true}) {
        World caseWorld;
        Figure caseFigure(caseWorld);
        auto* caseAnimator = caseFigure.root->AddComponent<Animator>();
        caseAnimator->controller = RunnerController();
        caseAnimator->Play("Run");
        caseAnimator->SetFloat("speed", 1.0f);
        caseAnimator->SetTrigger("Land");  // nothing leaves Run on "Land": it stays set
        RunFrames(caseWorld, 1);
        EXPECT_TRUE(caseAnimator->IsInState("Run"));
        if (reset) caseAnimator->ResetTrigger("Land");
        caseAnimator->SetBool("grounded", false);
        // It takes two frames because each follows one transition: the first goes Run -> Fall, the
        // second Fall -> Land if the trigger is still set.
        RunFrames(caseWorld, 2);
        EXPECT_EQ(caseAnimator->GetCurrentStateName(), reset ? "Fall" : "Land") << reset;
    }
}

TEST_F(AnimatorTest, EachLayerHasItsOwnStateAndTheLaterOneWins) {
    // State and Transition calls belong to the layer named last, so "Rest" and "Waving" go to
    // "Arms".
    animator->controller = AnimatorControllerBuilder("Layered")
                               .Trigger("Wave")
                               .Layer("Base")
                               .State("Stand", HoldX("Stand", 1))
                               .Layer("Arms")
                               .State("Rest")
                               .State("Waving", HoldX("WaveClip", 7))
                               .Transition("Rest", "Waving")
                               .When("Wave")
                               .Build();
    RunFrames(world, 1);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Stand");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Rest");
    // "Rest" has no clip, so the later layer writes nothing and the position from "Stand" stays.
    // Once "Waving" plays, both layers write x and the 7 of the later one remains.
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);
    animator->SetTrigger("Wave");
    RunFrames(world, 1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Stand");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Waving");
    EXPECT_FLOAT_EQ(BodyX(), 7.0f);
    // A layer index past the end gives an empty name.
    EXPECT_EQ(animator->GetCurrentStateName(5), "");
    // Layer -1 lets Play look for the state in whichever layer has it: "Waving" is found though it
    // isn't in the first layer, and a name found in none returns false.
    EXPECT_FALSE(animator->Play("Nowhere", -1));
    EXPECT_TRUE(animator->Play("Waving", -1));
}

TEST_F(AnimatorTest, ADisabledAnimatorDoesNothingAndStartsOverWhenEnabled) {
    animator->SetFloat("speed", 1.0f);
    RunFrames(world, 1);
    ASSERT_TRUE(animator->IsInState("Run"));
    glm::vec3 held = figure.body->GetTransform().LocalPosition();
    // No clip writes 42, so a single write by the disabled animator would show.
    held.x = 42.0f;
    figure.body->GetTransform().SetLocalPosition(held);

    animator->keepStateOnDisable = true;
    animator->SetEnabled(false);
    // Parameters can still be set while disabled; the trigger stays pending because no frame acts
    // on it.
    animator->SetTrigger("Jump");
    RunFrames(world, 3);
    EXPECT_FLOAT_EQ(BodyX(), 42.0f);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_TRUE(animator->GetBool("Jump"));

    // Without keepStateOnDisable, disabling returns to the default state and parameters.
    animator->keepStateOnDisable = false;
    // Enabling first makes the next call a real change to disabled. No frame runs in between, so
    // the cleared trigger below comes from the reset and not from a transition.
    animator->SetEnabled(true);
    animator->SetEnabled(false);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.0f);
    // Parameters return to their declared defaults, so "grounded" is true again and not merely
    // cleared.
    EXPECT_TRUE(animator->GetBool("grounded"));
}

TEST_F(AnimatorTest, ABlendMixesBothStatesAndReportsTheOneItLeaves) {
    animator->controller = AnimatorControllerBuilder("Blend")
                               .Trigger("Go")
                               .State("From", HoldX("FromClip", 0))
                               .State("To", HoldX("ToClip", 8))
                               .Transition("From", "To")
                               .When("Go")
                               .Blend(1.0f)
                               .Build();
    animator->SetTrigger("Go");
    // This frame starts the blend at weight 0. The next adds 0.25 of its 1 second, so x is a
    // quarter of the way from 0 to 8, which is 2. Three more frames complete it, and only then
    // does "To" become the current state.
    RunFrames(world, 1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateName(), "From");
    EXPECT_EQ(animator->GetNextStateName(), "To");
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(BodyX(), 2.0f);
    RunFrames(world, 3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateName(), "To");
    EXPECT_FLOAT_EQ(BodyX(), 8.0f);
}

TEST_F(AnimatorTest, SpeedAndTimeScaleZeroHoldTheState) {
    animator->SetTrigger("Jump");
    RunFrames(world, 1);
    animator->speed = 0.0f;
    RunFrames(world, 4);
    EXPECT_TRUE(animator->IsInState("Jump"));
    animator->speed = 1.0f;
    world.Time().timeScale = 0.0f;
    RunFrames(world, 4);
    EXPECT_TRUE(animator->IsInState("Jump"));
    // Eight frames have passed since Jump was entered, four held by the animator's own speed and
    // four by the world's time scale, and neither group moved the clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 0.0f);
    animator->unscaledTime = true;
    // Unscaled time ignores the zero time scale, so two frames cover the clip's half second and
    // lead to Run. A third would go on to Idle, as speed is still 0.
    RunFrames(world, 2);
    EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, BadNamesAreRefusedWithoutEffect) {
    animator->SetTrigger("Nope");
    animator->SetFloat("Jump", 1.0f);  // a trigger, not a float
    // If this were taken as a 1, speed would exceed 0.5 and the next frame would enter Run.
    animator->SetBool("speed", true);  // a float, not a bool
    EXPECT_FALSE(animator->Play("Nope"));
    RunFrames(world, 1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool("Jump"));

    // An animator without a controller accepts calls and frames, and reports no layers and an
    // empty state name.
    Animator* empty = figure.body->AddComponent<Animator>();
    empty->SetTrigger("TriOpen");
    RunFrames(world, 1);
    EXPECT_EQ(empty->GetCurrentStateName(), "");
    EXPECT_EQ(empty->LayerCount(), 0);
}

}  // namespace
