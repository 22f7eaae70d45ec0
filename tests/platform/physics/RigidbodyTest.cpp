/*
 * Checks how rigidbodies move, and how changes to their fields, transforms and hierarchy reach the
 * simulation. Tests write to the components directly, run frames, then read velocities and
 * positions back. Most use frames as long as the fixed step; those about interpolation use 7 or 13
 * ms, so that the drawn pose and the stepped pose differ and some frames run no step. The last
 * test puts several colliders under one rigidbody and follows the result through body counts, ray
 * hits and contact logs.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {

TEST(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
    struct Case {
        bool useGravity;
        glm::vec3 worldGravity;
        float velocityY;  // after one second
    };
    const Case cases[] = {
        {true, {0, -9.81f, 0}, -9.81f},
        {false, {0, -9.81f, 0}, 0.0f},
        {true, {0, -2.0f, 0}, -2.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.velocityY);
        PhysicsScene scene;
        scene.physics.SetGravity(test.worldGravity);
        SphereCollider* ball = scene.Sphere("Ball", {0, 10, 0}, 0.5f);
        Rigidbody* body = PhysicsScene::Body(*ball, false, test.useGravity);
        scene.Run(50);
        EXPECT_NEAR(body->velocity.y, test.velocityY, 1e-3f);
        // Each step adds its velocity change before it moves: a little more than g t² / 2.
        float fallen = 10.0f - ball->GetTransform().Position().y;
        // Over 50 steps the fall is g * 0.02² * (1 + 2 + ... + 50) = g * 0.0004 * 1275 = 0.51 g,
        // about 5.0 for 9.81.
        EXPECT_NEAR(fallen, -test.velocityY * 0.51f, 0.05f);
        EXPECT_EQ(body->velocity.x, 0.0f);
    }
}

TEST(RigidbodyTest, ForcesChangeVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        glm::vec3 vector;
        float atOnce;     // velocity z straight after AddForce
        float afterStep;  // velocity z after one fixed step
    };
    // A 2 kg body.
    const Case cases[] = {
        {ForceMode::velocityChange, {0, 0, 4}, 4.0f, 4.0f},
        {ForceMode::impulse, {0, 0, 4}, 2.0f, 2.0f},
        {ForceMode::force, {0, 0, 100}, 0.0f, 1.0f},        // 100 N / 2 kg * 0.02 s
        {ForceMode::acceleration, {0, 0, 50}, 0.0f, 1.0f},  // 50 m/s² * 0.02 s
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        PhysicsScene scene;
        SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
        Rigidbody* body = PhysicsScene::Body(*ball);
        body->mass = 2.0f;
        // The ball has neither speed nor gravity, so this step leaves it at the origin with its
        // new mass; the position checked later comes from the one step after the push.
        scene.Run(1);
        body->AddForce(test.vector, test.mode);
        // Velocity change and impulse show up before a step runs, the impulse divided by mass: 4 /
        // 2 = 2. The other two modes still read 0 here because they act over the coming step.
        EXPECT_NEAR(body->velocity.z, test.atOnce, 1e-5f);
        scene.Run(1);
        EXPECT_NEAR(body->velocity.z, test.afterStep, 1e-4f);
        // The step moves the ball with the already updated velocity: at 1 m/s it goes the full
        // 0.02, not half of that.
        EXPECT_NEAR(ball->GetTransform().Position().z, test.afterStep * 0.02f, 1e-5f);
        scene.Run(1);
        EXPECT_NEAR(body->velocity.z, test.afterStep, 1e-4f) << "a force lasts one step";
    }
}

TEST(RigidbodyTest, InterpolatedBodiesAreDrawnBetweenTheirLastTwoSteps) {
    for (auto interpolation : {RigidbodyInterpolation::interpolate, RigidbodyInterpolation::none}) {
        SCOPED_TRACE(static_cast<int>(interpolation));
        PhysicsScene scene;
        SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
        Rigidbody* body = PhysicsScene::Body(*ball);
        body->interpolation = interpolation;
        body->velocity = {0, 0, 1};
        // Frames of 7 ms fall at every fraction of the 20 ms step.
        for (int frame = 1; frame <= 40; ++frame) {
            scene.Run(1, 0.007f);
            const GameTime& time = scene.world.Time();
            // At 1 m/s from the origin, the stepped z in metres equals the fixed time in seconds.
            float stepped = static_cast<float>(time.fixedTime);
            EXPECT_NEAR(time.interpolationFraction,
                        (time.time - time.fixedTime) / GameTime::fixedDeltaTime, 1e-4);
            EXPECT_NEAR(body->PhysicsPosition().z, stepped, 1e-5f);
            // In frame 6, for example, time is 0.042 and fixed time 0.04, a fraction of 0.1.
            // Blending from 0.02 to 0.04 draws the ball at 0.022, which is 0.042 - 0.02.
            float drawn = ball->GetTransform().Position().z;
            if (interpolation == RigidbodyInterpolation::none) {
                EXPECT_NEAR(drawn, stepped, 1e-5f);
            } else if (time.fixedTime >= 2 * GameTime::fixedDeltaTime) {
                // A step behind the clock: the pose the body had one step ago, blended on.
                EXPECT_NEAR(drawn, static_cast<float>(time.time) - GameTime::fixedDeltaTime, 1e-4f);
            }
        }
    }
}

TEST(RigidbodyTest, MovingAnInterpolatedBodyByItsTransformPutsItThere) {
    PhysicsScene scene;
    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* body = PhysicsScene::Body(*ball);
    body->interpolation = RigidbodyInterpolation::interpolate;
    body->velocity = {0, 0, 1};
    scene.Run(10, 0.013f);
    ball->GetTransform().SetLocalPosition({5, 0, 0});
    // This frame takes the clock from 0.130 to 0.143 s, past the step at 0.14. A blend from the
    // old x of 0 would draw the ball at 0.15 * 5 = 0.75 instead of 5.
    scene.Run(1, 0.013f);
    EXPECT_NEAR(ball->GetTransform().Position().x, 5.0f, 1e-5f) << "no blend from the old place";
    EXPECT_NEAR(body->PhysicsPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body->velocity.z, 1.0f, 1e-5f) << "the move keeps its velocity";
}

// Game code that walks an interpolated body a little every frame (a runner changing lanes) keeps
// every step of it, also on frames that run no physics step.
TEST(RigidbodyTest, MovesByTheTransformOnFramesWithoutAStepAreKept) {
    PhysicsScene scene;
    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* body = PhysicsScene::Body(*ball);
    body->interpolation = RigidbodyInterpolation::interpolate;
    body->useGravity = false;
    scene.Run(3, 0.007f);
    for (int frame = 1; frame <= 30; ++frame) {
        Transform& placed = ball->GetTransform();
        // Each move builds on the position read back, and the body has no velocity of its own, so
        // one lost move would leave x short by 0.1 from then on.
        placed.SetPosition(placed.Position() + glm::vec3(0.1f, 0, 0));
        scene.Run(1, 0.007f);  // a step every third frame or so
        EXPECT_NEAR(placed.Position().x, 0.1f * frame, 1e-4f) << frame;
    }
}

TEST(RigidbodyTest, RestingBodiesFallAsleepAndWakeWhenPushed) {
    PhysicsScene scene;
    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* body = PhysicsScene::Body(*ball);
    scene.Run(150);  // Bullet puts a body still for two seconds to sleep
    EXPECT_TRUE(body->IsSleeping());
    // The push must wake the body immediately: the next check comes before a frame has run.
    body->AddForce({1, 0, 0}, ForceMode::velocityChange);
    EXPECT_FALSE(body->IsSleeping());
    scene.Run(5);
    EXPECT_FALSE(body->IsSleeping());
    // Five steps at 1 m/s cover about 0.1, so the limit of 0.05 leaves room to spare.
    EXPECT_GT(ball->GetTransform().Position().x, 0.05f);
    // The body is still moving here, so Sleep has to stop it and not just wait for it to come to
    // rest.
    body->Sleep();
    scene.Run(5);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));
}

TEST(RigidbodyTest, FieldsSetFromTheConsoleRebuildTheBody) {
    PhysicsScene scene;
    BoxCollider* floor = scene.Box("Floor", {0, 0, 0}, {10, 1, 10});
    SphereCollider* ball = scene.Sphere("Ball", {0, 1.0f, 0}, 0.5f);
    PhysicsScene::Body(*ball, false, /*gravity=*/true);
    scene.Run(30);
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.02f);
    floor->size.y = 3.0f;  // the floor's top rises to 1.5 under the ball
    glm::vec3 raised = ball->GetTransform().LocalPosition();
    // Lifts the ball's underside to 2.0, clear of the raised top at 1.5, so it lands on the new
    // surface instead of starting inside it. It comes to rest at 1.5 + 0.5 = 2.0.
    raised.y = 2.5f;
    ball->GetTransform().SetLocalPosition(raised);
    scene.Run(30);
    EXPECT_NEAR(ball->GetTransform().Position().y, 2.0f, 0.02f);
    floor->isTrigger = true;
    scene.Run(30);
    EXPECT_LT(ball->GetTransform().Position().y, 1.0f) << "a trigger holds nothing up";
}

}  // namespace

namespace {

TEST(RigidbodyTest, CollidersBelowARigidbodyAreOneBodyWithIt) {
    PhysicsScene scene;
    // A track segment: a kinematic root, its blocks on children.
    GameObject* segment = scene.Object("Segment", {0, 0, 4});
    GameObject* block = scene.world.CreateObject("Block", segment);
    block->AddComponent<BoxCollider>();
    GameObject* side = scene.world.CreateObject("Side", segment);
    side->GetTransform().SetLocalPosition({3, 0, 0});
    side->AddComponent<BoxCollider>();
    Rigidbody* segmentBody = segment->AddComponent<Rigidbody>();
    segmentBody->isKinematic = true;
    scene.Run(1);
    EXPECT_EQ(scene.physics.BodyCount(), 1u);
    // Disabling the rigidbody has to split the body into its two blocks, and enabling it again has
    // to join them.
    segmentBody->SetEnabled(false);
    scene.Run(1);
    EXPECT_EQ(scene.physics.BodyCount(), 2u) << "without the rigidbody each block stands alone";
    segmentBody->SetEnabled(true);
    scene.Run(1);
    EXPECT_EQ(scene.physics.BodyCount(), 1u);

    RaycastHit hit;
    // The ray runs along x = 3, where only the side block stands. The hit names the child that
    // owns the collider, but the rigidbody comes from the parent.
    ASSERT_TRUE(scene.physics.Raycast({3, 0, 0}, {0, 0, 1}, 10.0f, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), side);
    EXPECT_EQ(hit.rigidbody, segmentBody);

    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* ballBody = PhysicsScene::Body(*ball);
    ContactLog* ballLog = PhysicsScene::Log(*ball);
    ContactLog* segmentLog = segment->AddComponent<ContactLog>();
    ContactLog* blockLog = block->AddComponent<ContactLog>();
    for (int i = 0; i < 100; ++i) {
        // 0.04 per 0.02 s step is 2 m/s. The block's face at z = 3.5 has 3.0 to cover to the
        // ball's surface at 0.5, about 75 frames, so some 25 frames of contact remain. The side
        // block passes well clear at x = 2.5 and beyond.
        segment->GetTransform().Translate({0, 0, -0.04f});
        scene.Run(1);
    }
    // Contact lasts for many steps yet must be entered once, and the ball is told of the child it
    // touched, not of the segment.
    ASSERT_EQ(ballLog->Count("enter"), 1);
    EXPECT_EQ(ballLog->First("enter")->other, "Block");
    EXPECT_EQ(blockLog->Count("enter"), 1);
    EXPECT_EQ(segmentLog->Count("enter"), 1) << "the rigidbody's object hears its children's";
    EXPECT_LT(ballBody->velocity.z, -1.5f) << "the sliding segment pushed the ball";
}

}  // namespace
