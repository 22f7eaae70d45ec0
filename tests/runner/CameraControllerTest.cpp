/*
 * Checks where the camera stands relative to what it follows, frame by frame in a small world. The
 * first fixture follows a plain object and covers the lag, parking, the restart with its wait for
 * the menu animation, and the loss of the followed object. The second follows a real runner and
 * measures only the height offset, which depends on the runner's height and on flags in Modules.
 * Both set the reset pose first and then run some frames, because following begins at a later
 * check and takes its offsets from that pose.
 */
#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "platform/anim/AnimationClipBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CameraController.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// A camera following a plain object (no runner on it: no height damping).
class CameraControllerTest : public ::testing::Test {
protected:
    // The reset pose is filled in before any frame runs, since the follow copies it into its
    // offsets when it begins.
    void SetUp() override {
        Modules::ResetToDefaults();
        target = world.CreateObject("Target");
        Modules::mainCharacter = target;
        cameraObject = world.CreateObject("MainCamera");
        camera = cameraObject->AddComponent<CameraController>();
        camera->originPoint = {0, 6, -9};
        camera->originAngle = {18, 0, 0};
        RunSeconds(0.2f);  // no animator: it follows at the first check
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.15 s gives 9 frames, and a quotient just
        // under 12 still gives 12 instead of being cut to 11.
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) world.RunFrame(frame);
    }
    // The goal is the target's position plus the current offset, so 0 means the camera has
    // arrived.
    float DistanceToGoal() const {
        return glm::length(cameraObject->GetTransform().Position() -
                           (target->GetTransform().Position() + camera->deltaPoint));
    }

    World world;
    GameObject* target = nullptr;
    GameObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, FollowingStartsWithTheResetPoseAsItsOffsets) {
    EXPECT_TRUE(camera->mesStartFollow);
    EXPECT_EQ(camera->objectFollow.Get(), target);
    EXPECT_EQ(camera->deltaPoint, glm::vec3(0, 6, -9));
    EXPECT_EQ(camera->originDeltaPoint, glm::vec3(0, 6, -9));
    EXPECT_EQ(camera->deltaAngle, glm::vec3(18, 0, 0));
}

// The target jumps 10 units sideways. After 0.1 s the stiff lag may have at most 0.01 left, while
// the loose one must still have at least 8 and closes to 0.05 within 5 more seconds.
TEST_F(CameraControllerTest, AStiffLagArrivesInAFewFramesALooseOneTrails) {
    struct Case {
        float timeFollow;
        float afterTenthOfASecond;  // distance left, at most (stiff) or at least (loose)
        bool stiff;
    };
    for (const Case& c : {Case{0.01f, 0.01f, true}, Case{1.0f, 8.0f, false}}) {
        camera->timeFollow = c.timeFollow;
        // Speed left over from the previous case would carry into this one, so it is cleared and
        // the camera is put on its goal before the jump.
        camera->velocityPoint = glm::vec3(0.0f);
        cameraObject->GetTransform().SetPosition(camera->deltaPoint);
        target->GetTransform().SetPosition({0, 0, 0});
        RunSeconds(0.5f);
        target->GetTransform().SetPosition({10, 0, 0});
        RunSeconds(0.1f);
        if (c.stiff) {
            EXPECT_LE(DistanceToGoal(), c.afterTenthOfASecond) << c.timeFollow;
        } else {
            EXPECT_GE(DistanceToGoal(), c.afterTenthOfASecond) << c.timeFollow;
            RunSeconds(5.0f);
            EXPECT_LE(DistanceToGoal(), 0.05f) << "it gets there in the end";
        }
    }
}

TEST_F(CameraControllerTest, AParkedCameraHoldsItsPoseThenEasesBackWithTheParkingLag) {
    RunSeconds(3.0f);  // settled behind the target
    // Point, angles, seconds to hold, and the lag used for the way back.
    camera->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, 1.5f, 1.0f);
    // Eight steps of 0.15 s make 1.2 s, inside the 1.5 s hold. The target swings between -5, 0 and
    // 5 and climbs to 3.5 meanwhile, and the exact comparison lets the camera drift by nothing.
    for (int step = 0; step < 8; ++step) {
        target->GetTransform().SetPosition({step % 3 * 5.0f - 5.0f, step * 0.5f, 0});
        RunSeconds(0.15f);
        EXPECT_EQ(cameraObject->GetTransform().Position(), glm::vec3(0, 19.5f, -5.5f));
        glm::vec3 angles = cameraObject->GetTransform().EulerAngles();
        EXPECT_NEAR(angles.x, 25.0f, 1e-3f);
    }
    EXPECT_FALSE(camera->allowFollow);
    // 1.2 + 0.4 = 1.6 s since parking, so the hold has run out and the parking lag has become
    // timeFollow.
    RunSeconds(0.4f);  // past the 1.5 s
    EXPECT_TRUE(camera->allowFollow);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
    float before = DistanceToGoal();
    RunSeconds(0.1f);
    EXPECT_LT(DistanceToGoal(), before);
    EXPECT_GT(DistanceToGoal(), 0.5f * before);  // eased, not snapped
}

TEST_F(CameraControllerTest, CallStartResetsThePoseAndTheLagAndWaitsForTheAnimationAgain) {
    // The lag and offset are given values unlike the ones expected after the restart, so a field
    // that CallStart left alone would show.
    camera->originTimeFollow = 0.25f;
    camera->timeFollow = 1.0f;
    camera->deltaPoint = {0, 9, 0};
    target->GetTransform().SetPosition({5, 0, 0});
    auto* animator = cameraObject->AddComponent<Animator>();
    // The trigger is the only way out of CameraMenu, so the test decides when the menu animation
    // moves on and the camera may take over.
    animator->controller = AnimatorControllerBuilder("CameraMenu")
                               .Trigger("TriPlay")
                               .State("CameraMenu")
                               .State("CameraMenuRun")
                               .Transition("CameraMenu", "CameraMenuRun")
                               .When("TriPlay")
                               .Build();
    camera->CallStart();
    // The target stands at x = 5, but the restart puts the camera on the bare reset point, without
    // adding the target's position.
    EXPECT_EQ(cameraObject->GetTransform().Position(), glm::vec3(0, 6, -9));
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
    EXPECT_EQ(camera->deltaPoint, glm::vec3(0.0f));
    // Still following (mesStartFollow stays set) but with no offset until the hand-over.
    RunSeconds(1.0f);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(camera->deltaPoint, glm::vec3(0.0f));
    // Once the animation has moved on, the camera switches the animator off and takes the reset
    // pose as its offset again.
    animator->SetTrigger("TriPlay");
    RunSeconds(0.25f);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(camera->deltaPoint, glm::vec3(0, 6, -9));
}

TEST_F(CameraControllerTest, ADestroyedFollowedObjectStopsTheFollowUntilANewOneIsSet) {
    world.Destroy(target);
    // These frames let the destruction take effect before the resting position is recorded.
    RunSeconds(0.1f);
    glm::vec3 parked = cameraObject->GetTransform().Position();
    RunSeconds(0.5f);
    EXPECT_EQ(cameraObject->GetTransform().Position(), parked);
    GameObject* gate = world.CreateObject("GatePoint");
    gate->GetTransform().SetPosition({0, 3, 20});
    camera->SetObjectFollow(gate);
    RunSeconds(0.2f);
    EXPECT_NE(cameraObject->GetTransform().Position(), parked);
}

// Under a roof the camera sits lower by (y + 1) / 2.5 for runner heights from -1 up to 14; in
// the open, in flight or on the balloon it keeps the whole offset.
class CameraHeightTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Without this, physics could move the runner between placing it and measuring the camera.
        heroObject->GetComponent<Rigidbody>()->isKinematic = true;  // placed by the test alone
        Modules::mainCharacter = heroObject;
        cameraObject = world.CreateObject("MainCamera");
        camera = cameraObject->AddComponent<CameraController>();
        camera->originPoint = {0, 6, -9};
        RunFrames(12);
        camera->timeFollow = 0.0001f;  // arrive in one frame
    }
    // Returns the camera's height above the runner: 6 is the whole offset, anything less is the
    // lowering.
    float CameraYAt(float heroY) {
        heroObject->GetTransform().SetPosition({0, heroY, 0});
        RunFrames(3);
        return cameraObject->GetTransform().Position().y - heroY;
    }

    GameObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraHeightTest, UnderARoofTheCameraSitsLowerUpToTheDampingHeight) {
    ASSERT_TRUE(camera->mesStartFollow);
    struct Case {
        float heroY;
        float offsetY;
    };
    Modules::allowUseHoverbike = false;  // under a roof
    // At 4 the lowering is 5 / 2.5 = 2, leaving 4; at 13.9 it is 5.96, leaving 0.04; at exactly 14
    // it has ended. The two cases below -1 fit the same rule with 19.7 added to the height: -10
    // counts as 9.7 and leaves 1.72, while -5.7 counts as 14 and keeps the whole 6.
    for (const Case& c : {Case{-1.0f, 6.0f}, Case{0.0f, 5.6f}, Case{4.0f, 4.0f}, Case{13.9f, 0.04f},
                          Case{14.0f, 6.0f}, Case{30.0f, 6.0f}, Case{-10.0f, 6.0f - 10.7f / 2.5f},
                          Case{-5.7f, 6.0f}}) {
        EXPECT_NEAR(CameraYAt(c.heroY), c.offsetY, 1e-3f) << c.heroY;
    }
    Modules::allowUseHoverbike = true;  // the open sky
    for (float heroY : {-1.0f, 4.0f, 13.0f}) EXPECT_NEAR(CameraYAt(heroY), 6.0f, 1e-3f);
}

TEST_F(CameraHeightTest, FlightsTheBalloonAndAHiddenRunnerKeepTheWholeOffset) {
    Modules::allowUseHoverbike = false;
    // Each flag is raised alone and cleared again, so each must be enough by itself to keep the
    // whole offset.
    for (bool* flag : {&Modules::useJumper, &Modules::useRocket, &Modules::useCable}) {
        *flag = true;
        EXPECT_NEAR(CameraYAt(4.0f), 6.0f, 1e-3f);
        *flag = false;
    }
    Modules::statusGame = StatusGame::flyScene;
    EXPECT_NEAR(CameraYAt(4.0f), 6.0f, 1e-3f);
    Modules::statusGame = StatusGame::play;
    hero->hideMeshBonus = true;
    EXPECT_NEAR(CameraYAt(4.0f), 6.0f, 1e-3f);
    hero->hideMeshBonus = false;
    // With every exception cleared the lowering is back, which shows that the sixes above came
    // from the flags and the status.
    EXPECT_NEAR(CameraYAt(4.0f), 4.0f, 1e-3f);
}

}  // namespace
