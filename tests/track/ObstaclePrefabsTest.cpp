#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameContent.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"
#include "track/ObstacleMeshes.h"

namespace {

constexpr float obstacleZ = 20.0f;  // each obstacle stands in the middle lane this far ahead

struct Box3 {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{-std::numeric_limits<float>::max()};
    void Add(glm::vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

class ObstaclePrefabsTest : public ::testing::Test {
protected:
    void SetUp() override { LoadGameContent(content); }

    GameObject* Place(const std::string& prefab) {
        const GameObject* original = content.Prefab(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        if (!original) return nullptr;
        GameObject* copy = world.Instantiate(*original);
        copy->GetTransform().SetLocalPosition({0, 0, obstacleZ});
        return copy;
    }

    // The world box the obstacle's colliders fill (boxes are scaled unit boxes; hulls as given).
    static Box3 ColliderBounds(const GameObject& root) {
        Box3 bounds;
        std::vector<Collider*> colliders;
        root.GetComponentsInChildren(colliders);
        for (Collider* collider : colliders) {
            const Transform& place = collider->GetGameObject().GetTransform();
            if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
                for (float x : {-0.5f, 0.5f})
                    for (float y : {-0.5f, 0.5f})
                        for (float z : {-0.5f, 0.5f})
                            bounds.Add(place.TransformPoint(glm::vec3(x, y, z) * box->size));
            }
            if (auto* hull = dynamic_cast<MeshCollider*>(collider)) {
                for (glm::vec3 point : hull->points) bounds.Add(place.TransformPoint(point));
            }
        }
        return bounds;
    }

    World world;
    ContentLibrary content{world};
};

// Shape tells what to do: rays along the middle lane at a runner's heights, and down from
// above, meet each obstacle where its look says they would.
TEST_F(ObstaclePrefabsTest, EachObstacleStopsWhatItsShapeSays) {
    struct Ray {
        const char* prefab;
        glm::vec3 origin;
        glm::vec3 direction;
        bool hits;
        float expectedCoordinate;  // of the hit point, along the ray's axis
        const char* layer;
        TypeBarrier typeBarrier;
    };
    const glm::vec3 ahead{0, 0, 1}, down{0, -1, 0}, left{-1, 0, 0}, right{1, 0, 0};
    const float z = obstacleZ;
    const Ray rays[] = {
        // Low barrier: a runner's shins and chest hit its face; a jump over 1.4 clears it.
        {"BarrierLow", {0, 0.3f, 0}, ahead, true, z - 0.25f, "RQX-Barrier", TypeBarrier::normal},
        {"BarrierLow", {0, 1.3f, 0}, ahead, true, z - 0.25f, "RQX-Barrier", TypeBarrier::normal},
        {"BarrierLow", {0, 1.5f, 0}, ahead, false, 0, "", TypeBarrier::normal},
        {"BarrierLow", {0, 5, z}, down, true, 1.4f, "RQX-Barrier", TypeBarrier::normal},
        // High barrier: open below 2, the bar from 2 to 3.
        {"BarrierHigh", {0, 0.5f, 0}, ahead, false, 0, "", TypeBarrier::normal},
        {"BarrierHigh", {0, 1.9f, 0}, ahead, false, 0, "", TypeBarrier::normal},
        {"BarrierHigh", {0, 2.1f, 0}, ahead, true, z - 0.2f, "RQX-Barrier", TypeBarrier::normal},
        {"BarrierHigh", {0, 10, z}, down, true, 3.0f, "RQX-Barrier", TypeBarrier::normal},
        // A full block is too tall for a jump of 5 to clear.
        {"BlockFull", {0, 5.2f, 0}, ahead, true, z - 1, "RQX-Barrier", TypeBarrier::alwaysFall},
        // Cones: a low obstacle that only slows.
        {"ConesSlow", {0, 0.3f, 0}, ahead, true, z - 0.35f, "RQX-Barrier", TypeBarrier::slowSpeed},
        // Train car: its face is a barrier, its roof at 4.5 ground to land on.
        {"TrainCar", {0, 1, 0}, ahead, true, z - 12.5f, "RQX-Barrier", TypeBarrier::normal},
        {"TrainCar", {0, 4.1f, 0}, ahead, true, z - 12.5f, "RQX-Barrier", TypeBarrier::normal},
        {"TrainCar", {0, 10, z - 12}, down, true, 4.5f, "RQX-Terrain", TypeBarrier::neverFall},
        {"TrainCar", {0, 10, z + 12}, down, true, 4.5f, "RQX-Terrain", TypeBarrier::neverFall},
        {"TrainCar", {0, 4.6f, 0}, ahead, false, 0, "", TypeBarrier::normal},
        // Ramp: ground rising from 0 to 4.5 over 12, a train roof's height at its far end.
        {"TrainRamp", {0, 10, z}, down, true, 2.25f, "RQX-Terrain", TypeBarrier::neverFall},
        {"TrainRamp",
         {0, 10, z + 5.9f},
         down,
         true,
         4.4625f,
         "RQX-Terrain",
         TypeBarrier::neverFall},
        {"TrainRamp", {0, 10, z - 6.5f}, down, false, 0, "", TypeBarrier::normal},
        // Walls stand on the lane's edges: a side step into one meets it, the lane stays open.
        {"WallLeft", {0, 1, z}, left, true, -2.3f, "RQX-Barrier", TypeBarrier::normal},
        {"WallLeft", {0, 1, z}, right, false, 0, "", TypeBarrier::normal},
        {"WallLeft", {0, 1, 0}, ahead, false, 0, "", TypeBarrier::normal},
        {"WallRight", {0, 1, z}, right, true, 2.3f, "RQX-Barrier", TypeBarrier::normal},
        {"WallRight", {0, 1, z}, left, false, 0, "", TypeBarrier::normal},
        // A moving train is a car: face, roof and all.
        {"TrainMoving", {0, 1, 0}, ahead, true, z - 12.5f, "RQX-Barrier", TypeBarrier::normal},
        {"TrainMoving", {0, 10, z}, down, true, 4.5f, "RQX-Terrain", TypeBarrier::neverFall},
        // The long train is never-fall from end to end, its roof 39 long.
        {"TrainLong", {0, 1, 0}, ahead, true, z - 19.5f, "RQX-Barrier", TypeBarrier::neverFall},
        {"TrainLong", {0, 10, z + 19}, down, true, 4.5f, "RQX-Terrain", TypeBarrier::neverFall},
        {"TrainLong", {0, 10, z - 19}, down, true, 4.5f, "RQX-Terrain", TypeBarrier::neverFall},
        // A puddle lies flat: it only slows.
        {"PuddleSlow", {0, 0.05f, 0}, ahead, true, z - 1.6f, "RQX-Barrier", TypeBarrier::slowSpeed},
        {"PuddleSlow", {0, 0.3f, 0}, ahead, false, 0, "", TypeBarrier::normal},
    };
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    for (const Ray& ray : rays) {
        SCOPED_TRACE(std::string(ray.prefab) + " from " + std::to_string(ray.origin.y) + " high");
        GameObject* obstacle = Place(ray.prefab);
        ASSERT_NE(obstacle, nullptr);
        world.RunFrame(0.02f);
        RaycastHit hit;
        bool hits = physics.Raycast(ray.origin, ray.direction, 100.0f, hit);
        ASSERT_EQ(hits, ray.hits);
        if (hits) {
            float along = glm::dot(hit.point, glm::abs(ray.direction));
            // Bullet keeps a hull a centimetre or so proud of its points.
            EXPECT_NEAR(along, ray.expectedCoordinate, 0.02f);
            GameObject& struck = hit.collider->GetGameObject();
            EXPECT_EQ(Layers::LayerToName(struck.Layer()), ray.layer);
            auto* barrier = struck.GetComponent<BarrierInformation>();
            ASSERT_NE(barrier, nullptr);
            EXPECT_EQ(barrier->typeBarrier, ray.typeBarrier);
            // Clearing what was hit takes the whole obstacle.
            EXPECT_EQ(barrier->parentBarrier.Get(), obstacle);
        }
        world.Destroy(obstacle);
        world.RunFrame(0.02f);
    }
}

TEST_F(ObstaclePrefabsTest, WallsAndRidableSidesAreMarked) {
    struct Case {
        const char* prefab;
        bool wallLeft, wallRight, supportSkis;
    };
    for (Case test : {Case{"WallLeft", true, false, true}, Case{"WallRight", false, true, true},
                      Case{"TrainCar", false, false, true}, Case{"BarrierLow", false, false, false},
                      Case{"BlockFull", false, false, false}}) {
        SCOPED_TRACE(test.prefab);
        GameObject* obstacle = Place(test.prefab);
        ASSERT_NE(obstacle, nullptr);
        auto* barrier = obstacle->GetComponentInChildren<BarrierInformation>();
        ASSERT_NE(barrier, nullptr);
        EXPECT_EQ(barrier->isWallLeft, test.wallLeft);
        EXPECT_EQ(barrier->isWallRight, test.wallRight);
        EXPECT_EQ(barrier->supportSkis, test.supportSkis);
    }
}

// The obstacles that do something carry what does it: the moving train drives at the runner
// (slower than the track comes, so there is time to see it) and honks with its lights on; the
// tunnel's markers and the gate's trigger are the items that start and end a tunnel and turn
// the camera through the gate.
TEST_F(ObstaclePrefabsTest, TheMovingTrainTunnelAndGateCarryTheirControllerAndItems) {
    const GameObject* train = content.Prefab("TrainMoving");
    ASSERT_NE(train, nullptr);
    auto* drive = train->GetComponent<BarrierController>();
    ASSERT_NE(drive, nullptr);
    EXPECT_FLOAT_EQ(drive->lengthBarrier, 25.0f);
    EXPECT_LE(drive->speedMove, -0.2f);
    EXPECT_GE(drive->speedMove, -0.4f);
    EXPECT_TRUE(drive->audioHorn);
    ASSERT_NE(drive->listLights.Get(), nullptr);
    EXPECT_EQ(drive->listLights.Get(), train->FindChild("Lights"));
    EXPECT_FALSE(drive->listLights.Get()->ActiveSelf()) << "the lights are off until it honks";

    struct Case {
        const char* prefab;
        const char* part;
        TypeItems item;
        const char* follows;  // the child of the part the camera follows, or nullptr
    };
    for (Case test : {Case{"Tunnel", "StartMarker", TypeItems::startTunner, nullptr},
                      Case{"Tunnel", "EndMarker", TypeItems::endTunner, nullptr},
                      Case{"Gate", "GateItem", TypeItems::nextGate, "CameraPoint"}}) {
        SCOPED_TRACE(test.part);
        const GameObject* obstacle = content.Prefab(test.prefab);
        ASSERT_NE(obstacle, nullptr);
        const GameObject* part = obstacle->FindChild(test.part);
        ASSERT_NE(part, nullptr);
        auto* item = part->GetComponent<ItemInformation>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->typeItem, test.item);
        if (test.follows)
            EXPECT_EQ(item->pointFllow.Get(), part->FindChild(test.follows));
        else
            EXPECT_EQ(item->pointFllow.Get(), nullptr);
    }
}

// What the runner sees is what it hits: every obstacle's mesh fills the box its colliders
// fill (the high barrier's posts reach down past its bar: that gap is open on purpose), and
// every body slides with the track as a kinematic body the track moves.
TEST_F(ObstaclePrefabsTest, MeshesFillTheirCollidersAndBodiesAreKinematic) {
    for (const std::string& kind : ObstacleMeshes::Kinds()) {
        SCOPED_TRACE(kind);
        GameObject* obstacle = Place(kind);
        ASSERT_NE(obstacle, nullptr);
        auto* renderer = obstacle->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->mesh.get(), nullptr);
        EXPECT_EQ(renderer->mesh->Name(), "Obstacle." + kind);
        Box3 seen;
        for (const Vertex& vertex : renderer->mesh->vertices) {
            seen.Add(obstacle->GetTransform().TransformPoint(vertex.position));
        }
        Box3 solid = ColliderBounds(*obstacle);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(seen.high[axis], solid.high[axis], 0.2f) << "axis " << axis;
            if (kind != "BarrierHigh" || axis != 1) {
                EXPECT_NEAR(seen.low[axis], solid.low[axis], 0.2f) << "axis " << axis;
            }
        }
        std::vector<Rigidbody*> bodies;
        obstacle->GetComponentsInChildren(bodies);
        ASSERT_FALSE(bodies.empty());
        for (Rigidbody* body : bodies) {
            EXPECT_TRUE(body->isKinematic);
            EXPECT_FALSE(body->useGravity);
        }
    }
}

}  // namespace
