// The track's structures beyond plain obstacles: a tunnel whose roof the ceiling check meets and
// whose markers span the lanes at its ends, a gate whose item the runner passes through with its
// camera point, and a moving train whose headlights wait to be switched on.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameContent.h"
#include "track/BarrierInformation.h"

namespace {

constexpr float placedZ = 40.0f;

class TrackStructuresTest : public ::testing::Test {
protected:
    void SetUp() override { LoadGameContent(content); }
    GameObject* Place(const std::string& prefab) {
        const GameObject* original = content.Prefab(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        if (!original) return nullptr;
        GameObject* copy = world.Instantiate(*original);
        copy->GetTransform().SetLocalPosition({0, 0, placedZ});
        world.RunFrame(0.02f);
        return copy;
    }
    // The world box of a box collider, and whether it is a trigger across all three lanes.
    static bool TriggerAcrossTheLanes(const GameObject& object, float& z) {
        auto* box = object.GetComponent<BoxCollider>();
        if (!box || !box->isTrigger) return false;
        const Transform& place = object.GetTransform();
        glm::vec3 low = place.TransformPoint(box->center - box->size * 0.5f);
        glm::vec3 high = place.TransformPoint(box->center + box->size * 0.5f);
        z = (low.z + high.z) * 0.5f;
        return low.x <= -6.0f && high.x >= 6.0f && low.y <= 0.5f && high.y >= 2.0f &&
               Layers::LayerToName(object.Layer()) == "RQX-Item";
    }
    World world;
    ContentLibrary content{world};
};

TEST_F(TrackStructuresTest, ATunnelRoofsTheLanesMarksItsEndsAndLeavesTheLanesOpen) {
    GameObject* tunnel = Place("Tunnel");
    ASSERT_NE(tunnel, nullptr);
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    for (float x : {-5.0f, 0.0f, 5.0f}) {
        SCOPED_TRACE("lane at x " + std::to_string(x));
        // The runner's ceiling check: straight up, a roof on a layer other than the default.
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({x, 1.5f, placedZ}, {0, 1, 0}, 50.0f, hit));
        EXPECT_NEAR(hit.point.y, 8.0f, 0.05f);
        EXPECT_NE(Layers::LayerToName(hit.collider->GetGameObject().Layer()), "Default");
        // Higher than a sneaker jump's clearance check needs: a normal jump stays under it.
        EXPECT_GT(hit.point.y, 5.0f + 1.8f);
        // Along the lane at a runner's height nothing stands in the way.
        EXPECT_FALSE(physics.Raycast({x, 1.0f, 0}, {0, 0, 1}, 100.0f, hit));
    }
    // Walls beside the outer lanes count as walls.
    RaycastHit wall;
    ASSERT_TRUE(physics.Raycast({-5, 1, placedZ}, {-1, 0, 0}, 10.0f, wall));
    EXPECT_TRUE(wall.collider->GetGameObject().GetComponent<BarrierInformation>()->isWallLeft);
    ASSERT_TRUE(physics.Raycast({5, 1, placedZ}, {1, 0, 0}, 10.0f, wall));
    EXPECT_TRUE(wall.collider->GetGameObject().GetComponent<BarrierInformation>()->isWallRight);
    // The start marker at the mouth, the end marker at the exit.
    float start = 0, end = 0;
    ASSERT_TRUE(TriggerAcrossTheLanes(*tunnel->FindChild("StartMarker"), start));
    ASSERT_TRUE(TriggerAcrossTheLanes(*tunnel->FindChild("EndMarker"), end));
    EXPECT_NEAR(start, placedZ - 15.0f, 0.01f);
    EXPECT_NEAR(end, placedZ + 15.0f, 0.01f);
}

TEST_F(TrackStructuresTest, AGateLetsTheRunnerThroughItsItemWithACameraPointAhead) {
    GameObject* gate = Place("Gate");
    ASSERT_NE(gate, nullptr);
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    RaycastHit hit;
    for (float x : {-5.0f, 0.0f, 5.0f}) {
        EXPECT_FALSE(physics.Raycast({x, 1.0f, 0}, {0, 0, 1}, 100.0f, hit)) << x;
        EXPECT_FALSE(physics.Raycast({x, 1.5f, placedZ}, {0, 1, 0}, 50.0f, hit)) << x;
    }
    GameObject* item = gate->FindChild("GateItem");
    ASSERT_NE(item, nullptr);
    float z = 0;
    EXPECT_TRUE(TriggerAcrossTheLanes(*item, z));
    EXPECT_NEAR(z, placedZ, 0.01f);
    GameObject* point = item->FindChild("CameraPoint");
    ASSERT_NE(point, nullptr);
    glm::vec3 at = point->GetTransform().Position();
    EXPECT_GT(at.y, 1.0f);
    EXPECT_GT(at.z, placedZ);
    // The arch's pillars stand beside the lanes and its beam above a train.
    auto* renderer = gate->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    for (const Vertex& vertex : renderer->mesh->vertices) {
        glm::vec3 p = vertex.position;
        EXPECT_TRUE(std::abs(p.x) >= 8.0f || p.y >= 8.0f) << p.x << ", " << p.y;
    }
}

TEST_F(TrackStructuresTest, AMovingTrainsHeadlightsWaitForTheHorn) {
    GameObject* train = Place("TrainMoving");
    ASSERT_NE(train, nullptr);
    GameObject* lights = train->FindChild("Lights");
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->ActiveSelf());
    auto* renderer = lights->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh->Name(), "Obstacle.TrainMovingLights");
    ASSERT_NE(renderer->material.get(), nullptr);
    EXPECT_TRUE(renderer->material->unlit);  // they shine, in the shade too
    // The lights sit on the nose, the end facing the runner.
    for (const Vertex& vertex : renderer->mesh->vertices) EXPECT_LT(vertex.position.z, -11.0f);
}

}  // namespace
