/*
 * Checks what physics queries report, comparing rays, sphere overlaps and bounds with coordinates
 * worked out by hand from each shape's centre and half size. Several tests move objects without
 * stepping, or query straight after a step, because results must follow the transforms as they
 * stand. The layer tests come at filtering from two sides: masks passed to a query, and the
 * collision matrix that decides whether a falling ball lands. Most cases sit in tables, and where
 * a case changes the world it gets a scene of its own.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/MeshCollider.h"

namespace {

// Layer numbers, not masks: a query takes 1u << hero, while Box, Sphere and SetLayerCollision take
// the number itself.
constexpr int hero = 8;
constexpr int barrier = 9;
constexpr int terrain = 10;

// Along +z from the origin: a trigger, then boxes on the default, hero and barrier layers.
class QueryScene : public PhysicsScene {
public:
    // The boxes are 1 deep, so along z they span 0.5 to 1.5, 1.5 to 2.5, 3.5 to 4.5 and 5.5 to
    // 6.5. The near faces are the distances the ray test expects.
    QueryScene() {
        Box("Trigger", {0, 0, 1}, {1, 1, 1})->isTrigger = true;
        Box("Default", {0, 0, 2}, {1, 1, 1});
        Box("Hero", {0, 0, 4}, {1, 1, 1}, hero);
        Box("Barrier", {0, 0, 6}, {1, 1, 1}, barrier);
        Run(1);
    }
};

TEST(QueryTest, RaysHitTheNearestColliderOnTheirLayers) {
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {allLayers, QueryTriggers::ignore, "Default", 1.5f},
        {allLayers, QueryTriggers::collide, "Trigger", 0.5f},
        {(1u << hero) | (1u << barrier), QueryTriggers::ignore, "Hero", 3.5f},
        {1u << barrier, QueryTriggers::collide, "Barrier", 5.5f},
        {1u << terrain, QueryTriggers::collide, nullptr, 0.0f},
    };
    QueryScene scene;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected ? test.expected : "none");
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units, 1.5
        // to the near face of "Default" and not 0.75.
        bool found =
            scene.physics.Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, hit, test.mask, test.triggers);
        ASSERT_EQ(found, test.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetGameObject().Name(), test.expected);
        EXPECT_NEAR(hit.distance, test.distance, 1e-3f);
        // The ray starts at z = 0 and runs along +z, so the hit's z equals its distance, and the
        // face it meets looks back along -z.
        EXPECT_NEAR(hit.point.z, test.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
    RaycastHit missed;
    // The trigger's face at 0.5 is within reach and the first solid face at 1.5 is not, so this
    // miss also shows that triggers are ignored by default.
    EXPECT_FALSE(scene.physics.Raycast({0, 0, 0}, {0, 0, 1}, 1.2f, missed)) << "too short";
    EXPECT_FALSE(scene.physics.Raycast({0, 0, 0}, {0, 0, -1}, 100.0f, missed)) << "behind";
}

TEST(QueryTest, SphereOverlapsListTheCollidersOnTheirLayers) {
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {allLayers, QueryTriggers::ignore, {"Default", "Hero", "Barrier"}},
        {allLayers, QueryTriggers::collide, {"Trigger", "Default", "Hero", "Barrier"}},
        {1u << hero, QueryTriggers::collide, {"Hero"}},
        {1u << 0, QueryTriggers::collide, {"Trigger", "Default"}},
        {1u << terrain, QueryTriggers::collide, {}},
    };
    QueryScene scene;
    // Shared by the calls below and not cleared between them, so the test relies on OverlapSphere
    // replacing the previous contents.
    std::vector<Collider*> found;
    for (const Case& test : cases) {
        // The sphere covers z from 1.2 to 6.8, so it reaches 0.3 into the trigger, which ends at
        // 1.5, and takes in part of each other box.
        int count = scene.physics.OverlapSphere({0, 0, 4}, 2.8f, found, test.mask, test.triggers);
        std::set<std::string> names;
        for (Collider* collider : found) names.insert(collider->GetGameObject().Name());
        EXPECT_EQ(names, test.expected);
        // The set would hide a collider listed twice, or two of the same name; comparing the count
        // as well exposes that.
        EXPECT_EQ(count, static_cast<int>(test.expected.size()));
    }
    // This small sphere lies wholly inside the hero box, 3.5 to 4.5, without touching a face, and
    // must still count as an overlap.
    EXPECT_EQ(scene.physics.OverlapSphere({0, 0, 4}, 0.2f, found, allLayers), 1);
    EXPECT_EQ(scene.physics.OverlapSphere({0, 5, 4}, 1.0f, found, allLayers), 0);
}

TEST(QueryTest, EveryShapeIsWhereItsFieldsSay) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float top;  // where a ray straight down from above x = z = 0 meets it
        glm::vec3 normal;
    };
    const Case cases[] = {
        {"box",
         [](GameObject& o) {
             o.AddComponent<BoxCollider>()->size = {2, 3, 2};
         },
         1.5f,
         {0, 1, 0}},
        {"box off centre",
         [](GameObject& o) {
             auto* box = o.AddComponent<BoxCollider>();
             box->center = {0, 1, 0};
         },
         1.5f,
         {0, 1, 0}},
        {"sphere",
         [](GameObject& o) { o.AddComponent<SphereCollider>()->radius = 0.7f; },
         0.7f,
         {0, 1, 0}},
        {"upright capsule",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>(); },
         1.0f,
         {0, 1, 0}},
        {"lying capsule",
         [](GameObject& o) {
             // Lying along z, the capsule shows its side to a ray from above, so the hit height is
             // the radius, 0.3, whatever the length.
             auto* capsule = o.AddComponent<CapsuleCollider>();
             capsule->direction = CapsuleDirection::z;
             capsule->radius = 0.3f;
         },
         0.3f,
         {0, 1, 0}},
        {"ramp rising along z",
         [](GameObject& o) {
             // A wedge whose top climbs from y = 0 at z = -1 to y = 1 at z = 1, so it passes 0.5
             // at z = 0. The slope runs along (0, 1, 2), which is perpendicular to the expected
             // normal (0, 2, -1).
             o.AddComponent<MeshCollider>()->points = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1},
                                                       {1, 0, 1},   {-1, 1, 1}, {1, 1, 1}};
         },
         0.5f + 0.01f, glm::normalize(glm::vec3(0, 2, -1))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        test.add(*scene.Object("Shape", {0, 0, 0}));
        RaycastHit hit;
        // No frame has run since the shape was added, so the query itself has to take in new
        // colliders.
        ASSERT_TRUE(scene.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
        EXPECT_NEAR(hit.point.y, test.top, 0.012f);
        // For unit vectors the dot product is 1 when they agree; a tolerance of 1e-3 allows a tilt
        // of about 2.6 degrees.
        EXPECT_NEAR(glm::dot(hit.normal, test.normal), 1.0f, 1e-3f);
    }
}

TEST(QueryTest, AHullOfTooFewPointsCollidesWithNothing) {
    PhysicsScene scene;
    // All four points have y = 0, so they enclose no volume. The ray below goes through the middle
    // of the square and must still miss.
    scene.Object("Flat", {0, 0, 0})->AddComponent<MeshCollider>()->points = {
        {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    RaycastHit hit;
    EXPECT_FALSE(scene.physics.Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(scene.physics.BodyCount(), 1u) << "it is there, shapeless";
}

TEST(QueryTest, QueriesSeeCollidersWhereTheirTransformsAreNow) {
    QueryScene scene;
    GameObject* barrierObject = scene.world.FindObject("Barrier");
    barrierObject->GetTransform().SetLocalPosition({0, 0, 0.2f});  // moved by game code, no step
    RaycastHit hit;
    // The box's near face is now at 0.2 - 0.5 = -0.3; a query that still used the old position
    // would report 5.5.
    ASSERT_TRUE(scene.physics.Raycast({0, 0, -3}, {0, 0, 1}, 100.0f, hit, 1u << barrier));
    EXPECT_NEAR(hit.point.z, -0.3f, 1e-3f);
}

// Right after the steps a moving body is where its last step left it, and so is a trigger that
// follows it on its own object: a query finds each at its front, not where the step began.
TEST(QueryTest, QueriesSeeAMovingBodyWhereItsLastStepLeftIt) {
    PhysicsScene scene;
    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    PhysicsScene::Body(*ball)->velocity = {0, 0, 6};
    auto* sensor = ball->GetGameObject().AddComponent<SphereCollider>();
    sensor->radius = 0.5f;
    sensor->isTrigger = true;
    scene.Run(30);
    std::vector<Collider*> found;
    for (QueryTriggers triggers : {QueryTriggers::ignore, QueryTriggers::collide}) {
        SCOPED_TRACE(triggers == QueryTriggers::collide ? "triggers too" : "solids");
        // The probe reaches from 0.485 to 0.495 ahead of the centre, just inside the radius of
        // 0.5. The ball moves 6 * 0.02 = 0.12 per step, so a pose one step old would end at 0.38
        // and be missed.
        glm::vec3 front = ball->GetTransform().Position() + glm::vec3(0, 0, 0.49f);
        ASSERT_EQ(scene.physics.OverlapSphere(front, 0.005f, found, allLayers, triggers),
                  triggers == QueryTriggers::collide ? 2 : 1);
        scene.Run(1);
    }
}

TEST(QueryTest, TheCollisionMatrixDecidesWhichLayersMeet) {
    struct Case {
        const char* name;
        int offA, offB;  // a layer pair switched off (-1: none)
        bool whileResting;
        bool rests;
    };
    const Case cases[] = {
        {"every layer meets", -1, -1, false, true},
        {"hero and terrain apart", hero, terrain, false, false},
        {"terrain and hero apart (either order)", terrain, hero, false, false},
        {"an unrelated pair apart", hero, barrier, false, true},
        {"switched off while resting", hero, terrain, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        scene.Box("Floor", {0, 0, 0}, {10, 1, 10}, terrain);
        // The ball's underside starts at 0.7, above the floor's top at 0.5, so it drops 0.2 and
        // rests with its centre at 1.0.
        SphereCollider* ball = scene.Sphere("Ball", {0, 1.2f, 0}, 0.5f, hero);
        PhysicsScene::Body(*ball, false, /*gravity=*/true);
        auto switchOff = [&] {
            if (test.offA < 0) return;
            scene.physics.SetLayerCollision(test.offA, test.offB, false);
            // Asked with the layers swapped: switching a pair off in one order must hold in the
            // other.
            EXPECT_FALSE(scene.physics.LayersCollide(test.offB, test.offA));
        };
        if (!test.whileResting) switchOff();
        scene.Run(50);
        if (test.whileResting) {
            EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.02f);
            // By now the ball is resting on the floor, so the switch must also end a contact that
            // already exists; the next second gives it time to fall.
            switchOff();
            scene.Run(50);
        }
        float height = ball->GetTransform().Position().y;
        if (test.rests) {
            EXPECT_NEAR(height, 1.0f, 0.02f) << "on the floor's top at 0.5";
        } else {
            EXPECT_LT(height, -1.0f) << "fell through the floor";
        }
    }
    // A new world starts with the layers meeting, even though scenes above switched this very pair
    // off: the matrix belongs to one world.
    PhysicsScene fresh;
    EXPECT_TRUE(fresh.physics.LayersCollide(hero, terrain));
    EXPECT_FALSE(fresh.physics.LayersCollide(-1, terrain)) << "out of range meets nothing";
}

// The world box of a collider: of a scaled box under a moved body, and of a body's child box,
// as they stand after the parent moved; nothing for a collider outside the world.
TEST(QueryTest, BoundsAreTheWorldBoxOfOneCollider) {
    PhysicsScene scene;
    BoxCollider* lone = scene.Box("Lone", {1, 2, 3}, {2, 1, 4});
    // The scale doubles the width from 2 to 4, so around x = 1 the box spans -1 to 3; y and z keep
    // their sizes.
    lone->GetTransform().SetLocalScale({2, 1, 1});
    GameObject* root = scene.Object("Root", {0, 0, 10}, barrier);
    PhysicsScene::Body(*root->AddComponent<BoxCollider>(), /*kinematic=*/true);
    GameObject* child = scene.world.CreateObject("Part", root);
    child->GetTransform().SetLocalPosition({5, 1, 0});
    child->AddComponent<BoxCollider>()->size = {1, 2, 1};
    scene.Run(1);
    // The child's centre becomes (5, 1, 4), so its z range is 3.5 to 4.5, where the last step had
    // it around 10. The root's own box must not widen the result.
    root->GetTransform().SetLocalPosition({0, 0, 4});  // moved since the last step
    struct Case {
        Collider* collider;
        glm::vec3 min, max;
    };
    for (const Case& c :
         {Case{lone, {-1, 1.5f, 1}, {3, 2.5f, 5}},
          Case{child->GetComponent<BoxCollider>(), {4.5f, 0, 3.5f}, {5.5f, 2, 4.5f}}}) {
        glm::vec3 min, max;
        ASSERT_TRUE(scene.physics.Bounds(*c.collider, min, max))
            << c.collider->GetGameObject().Name();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(min[axis], c.min[axis], 1e-3f)
                << c.collider->GetGameObject().Name() << axis;
            EXPECT_NEAR(max[axis], c.max[axis], 1e-3f)
                << c.collider->GetGameObject().Name() << axis;
        }
    }
    // Bounds must fail at once after this, with no frame run in between.
    lone->SetEnabled(false);
    glm::vec3 min, max;
    EXPECT_FALSE(scene.physics.Bounds(*lone, min, max));
}

}  // namespace
