#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"

namespace {

// The index of the first event of a kind, or -1.
int IndexOf(const ContactLog& log, const std::string& kind) {
    for (size_t i = 0; i < log.events.size(); ++i) {
        if (log.events[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
}

TEST(ContactTest, KinematicBodySlidingIntoDynamicOneEntersStaysAndExits) {
    PhysicsScene scene;
    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* ballBody = PhysicsScene::Body(*ball);
    BoxCollider* wall = scene.Box("Wall", {0, 0, 3}, {2, 2, 0.5f});
    PhysicsScene::Body(*wall, /*kinematic=*/true);
    ContactLog* ballLog = PhysicsScene::Log(*ball);
    ContactLog* wallLog = PhysicsScene::Log(*wall);

    // The wall slides toward the ball at 2 m/s, as track segments do, by its Transform alone,
    // then stops; the ball, pushed, goes on and leaves it.
    Transform& wallPlace = wall->GetTransform();
    for (int i = 0; i < 70; ++i) {
        wallPlace.Translate({0, 0, -0.04f});
        scene.Run(1);
    }
    scene.Run(20);
    EXPECT_LT(ballBody->velocity.z, -1.5f) << "the moving wall pushed the ball along";
    EXPECT_EQ(ballLog->Count("enter"), 1);
    EXPECT_GE(ballLog->Count("stay"), 1);
    EXPECT_EQ(ballLog->Count("exit"), 1);
    EXPECT_LT(IndexOf(*ballLog, "enter"), IndexOf(*ballLog, "stay"));
    EXPECT_LT(IndexOf(*ballLog, "stay"), IndexOf(*ballLog, "exit"));
    EXPECT_EQ(wallLog->Count("enter"), 1);
    EXPECT_EQ(wallLog->Count("exit"), 1);

    const ContactEvent& ballEnter = *ballLog->First("enter");
    EXPECT_EQ(ballEnter.other, "Wall");
    ASSERT_FALSE(ballEnter.points.empty());
    for (const ContactPoint& point : ballEnter.points) {
        // Normals point from the other collider to the receiver: from the wall to the ball.
        EXPECT_NEAR(point.normal.z, -1.0f, 1e-3f);
        EXPECT_LE(point.separation, 0.01f);
        EXPECT_NEAR(point.localPoint.z, 0.5f, 0.05f) << "on the ball's face toward the wall";
        EXPECT_NEAR(glm::length(glm::vec2(point.localPoint.x, point.localPoint.y)), 0.0f, 0.05f);
    }
    const ContactEvent& wallEnter = *wallLog->First("enter");
    EXPECT_EQ(wallEnter.other, "Ball");
    ASSERT_FALSE(wallEnter.points.empty());
    for (const ContactPoint& point : wallEnter.points) {
        EXPECT_NEAR(point.normal.z, 1.0f, 1e-3f);
        EXPECT_NEAR(point.localPoint.z, -0.25f, 0.05f) << "on the wall's face toward the ball";
        EXPECT_NEAR(point.point.z, ballEnter.points[0].point.z, 1e-4f);
    }
    EXPECT_TRUE(ballLog->First("exit")->points.empty());
}

struct TriggerCase {
    const char* name;
    // Builds the two objects; returns their colliders (the mover first).
    std::function<std::pair<Collider*, Collider*>(PhysicsScene&)> build;
    // Moves things before each frame.
    std::function<void(Collider& mover)> beforeFrame;
};

// A runner-like body (a capsule set off from its object, so a compound of one child) standing
// on the ground for seconds keeps one contact: no exit, no second enter, no sinking.
TEST(ContactTest, ABodyRestingOnTheGroundStaysInContact) {
    PhysicsScene scene;
    scene.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* runner = scene.Object("Runner", {0, 0, 0});
    auto* body = runner->AddComponent<Rigidbody>();
    body->mass = 60;
    body->freezeRotation = true;
    GameObject* shape = scene.world.CreateObject("Shape", runner);
    shape->GetTransform().SetLocalPosition({0, 1.1f, 0});
    auto* capsule = shape->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 2.2f;
    ContactLog* log = runner->AddComponent<ContactLog>();
    for (int frame = 0; frame < 400; ++frame) {  // over six seconds at 60 frames a second
        scene.world.RunFrame(1.0f / 60.0f);
        if (body->IsSleeping()) body->WakeUp();  // a runner never sleeps
    }
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
    EXPECT_GT(runner->GetTransform().Position().y, -0.002f);
}

TEST(ContactTest, TriggersReportEnterStayAndExitOnBothSides) {
    auto slide = [](Collider& mover) {
        mover.GetTransform().SetLocalPosition(mover.GetTransform().LocalPosition() +
                                              glm::vec3(0, 0, (-0.1f)));
    };
    auto none = [](Collider&) {};
    const TriggerCase cases[] = {
        {"dynamic ball through a static trigger",
         [](PhysicsScene& scene) {
             SphereCollider* ball = scene.Sphere("Mover", {0, 0, 3}, 0.5f);
             PhysicsScene::Body(*ball)->velocity = {0, 0, -5};
             BoxCollider* zone = scene.Box("Still", {0, 0, 0}, {1, 1, 1});
             zone->isTrigger = true;
             return std::pair<Collider*, Collider*>(ball, zone);
         },
         none},
        {"kinematic trigger sliding through a static collider",
         [](PhysicsScene& scene) {
             SphereCollider* coin = scene.Sphere("Mover", {0, 0, 3}, 0.5f);
             coin->isTrigger = true;
             PhysicsScene::Body(*coin, /*kinematic=*/true);
             BoxCollider* block = scene.Box("Still", {0, 0, 0}, {1, 1, 1});
             return std::pair<Collider*, Collider*>(coin, block);
         },
         slide},
        {"trigger of a dynamic body through a static collider",
         [](PhysicsScene& scene) {
             SphereCollider* sensor = scene.Sphere("Mover", {0, 0, 3}, 0.5f);
             sensor->isTrigger = true;
             PhysicsScene::Body(*sensor)->velocity = {0, 0, -5};
             BoxCollider* block = scene.Box("Still", {0, 0, 0}, {1, 1, 1});
             return std::pair<Collider*, Collider*>(sensor, block);
         },
         none},
    };
    for (const TriggerCase& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        auto [mover, still] = test.build(scene);
        ContactLog* moverLog = PhysicsScene::Log(*mover);
        ContactLog* stillLog = PhysicsScene::Log(*still);
        for (int i = 0; i < 60; ++i) {  // 6 m: in and out the other side
            test.beforeFrame(*mover);
            scene.Run(1);
        }
        for (ContactLog* log : {moverLog, stillLog}) {
            EXPECT_EQ(log->Count("triggerEnter"), 1);
            EXPECT_GE(log->Count("triggerStay"), 1);
            EXPECT_EQ(log->Count("triggerExit"), 1);
            EXPECT_EQ(log->Count("enter"), 0) << "triggers never collide";
            EXPECT_LT(IndexOf(*log, "triggerEnter"), IndexOf(*log, "triggerExit"));
        }
        EXPECT_EQ(moverLog->First("triggerEnter")->other, "Still");
        EXPECT_EQ(stillLog->First("triggerEnter")->other, "Mover");
        EXPECT_LT(mover->GetTransform().Position().z, -1.0f) << "it passed through";
    }
}

// A game's matrix: the track's layers meet neither themselves nor each other, the runner's
// meets them all. The broadphase then searches pairs only from bodies that can have them; a
// pair the matrix allows must still be found, whichever side it is seen from, also when the
// matrix changes while the two already overlap.
TEST(ContactTest, LayersKeptApartMeetOnlyWhereTheMatrixSays) {
    constexpr int runnerLayer = 8, coinLayer = 9, wallLayer = 10;
    struct Case {
        const char* name;
        int stillLayer;
        bool stillDynamic;
        bool coinsMeetWalls;    // the matrix lets the coin's and the wall's layers meet
        bool switchedOnInside;  // ... only once the coin stands inside the other
        int enters;
    };
    const Case cases[] = {
        {"kinematic trigger through a static wall, kept apart", wallLayer, false, false, false, 0},
        {"the same, the two layers meet", wallLayer, false, true, false, 1},
        {"the same, switched on inside the wall", wallLayer, false, true, true, 1},
        {"kinematic trigger through a sleeping dynamic body", runnerLayer, true, false, false, 1},
        {"kinematic trigger through a static box of its own layer", coinLayer, false, false, false,
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        for (int a : {coinLayer, wallLayer}) {
            for (int b : {coinLayer, wallLayer}) scene.physics.SetLayerCollision(a, b, false);
        }
        bool meetFromStart = test.coinsMeetWalls && !test.switchedOnInside;
        scene.physics.SetLayerCollision(coinLayer, wallLayer, meetFromStart);
        SphereCollider* coin = scene.Sphere("Coin", {0, 0, 3}, 0.5f, coinLayer);
        coin->isTrigger = true;
        PhysicsScene::Body(*coin, /*kinematic=*/true);
        BoxCollider* still = scene.Box("Still", {0, 0, 0}, {1, 1, 1}, test.stillLayer);
        if (test.stillDynamic) PhysicsScene::Body(*still)->Sleep();
        ContactLog* log = PhysicsScene::Log(*still);
        Transform& coinPlace = coin->GetTransform();
        for (int i = 0; i < 60; ++i) {  // 6 m: in and out the other side
            coinPlace.SetLocalPosition(coinPlace.LocalPosition() + glm::vec3(0, 0, -0.1f));
            if (test.switchedOnInside && i == 30) {
                scene.physics.SetLayerCollision(coinLayer, wallLayer, true);
            }
            scene.Run(1);
        }
        EXPECT_EQ(log->Count("triggerEnter"), test.enters);
        EXPECT_EQ(log->Count("triggerExit"), test.enters);
    }
}

enum class OnHit { destroyOther, disableOtherCollider, destroySelf };

class Hazard : public Component<Hazard> {
public:
    static constexpr const char* className = "TestHazard";
    OnHit action = OnHit::destroyOther;
    void OnCollisionEnter(const Collision& collision) override {
        switch (action) {
            case OnHit::destroyOther:
                GetWorld().Destroy(collision.gameObject);
                break;
            case OnHit::disableOtherCollider:
                collision.collider->SetEnabled(false);
                break;
            case OnHit::destroySelf:
                GetWorld().Destroy(&GetGameObject());
                break;
        }
    }
};

TEST(ContactTest, CallbacksMayDestroyOrDisableWhatTheyTouch) {
    struct Case {
        OnHit action;
        bool ballSurvives;
        bool hazardSurvives;
        int hazardExits;  // the ball's collider still exists, so its leaving is reported
        int ballExits;
    };
    const Case cases[] = {
        {OnHit::destroyOther, false, true, 0, 0},
        {OnHit::disableOtherCollider, true, true, 1, 1},
        {OnHit::destroySelf, true, false, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.action));
        PhysicsScene scene;
        SphereCollider* ball = scene.Sphere("Ball", {0, 0, 2}, 0.5f);
        PhysicsScene::Body(*ball)->velocity = {0, 0, -5};
        BoxCollider* block = scene.Box("Hazard", {0, 0, 0}, {1, 1, 1});
        block->GetGameObject().AddComponent<Hazard>()->action = test.action;
        Ref<ContactLog> hazardLog = PhysicsScene::Log(*block);
        Ref<ContactLog> ballLog = PhysicsScene::Log(*ball);
        Ref<GameObject> ballObject = &ball->GetGameObject();
        Ref<GameObject> hazardObject = &block->GetGameObject();

        scene.Run(40);
        EXPECT_EQ(bool(ballObject), test.ballSurvives);
        EXPECT_EQ(bool(hazardObject), test.hazardSurvives);
        if (hazardLog) {
            EXPECT_EQ(hazardLog->Count("enter"), 1);
            EXPECT_EQ(hazardLog->Count("exit"), test.hazardExits);
        }
        if (ballLog) {
            EXPECT_EQ(ballLog->Count("enter"), 1) << "the ball heard of the contact too";
            EXPECT_EQ(ballLog->Count("exit"), test.ballExits);
        }
        // A rigidbody keeps its body without colliders; a destroyed object takes its own away.
        EXPECT_EQ(scene.physics.BodyCount(), size_t{test.ballSurvives} + test.hazardSurvives);
    }
}

}  // namespace
