// What a camera's RenderQueue keeps of the world's meshes and in which order: opaque untextured
// near to far, then textured; transparent far to near; nothing outside the view or lost in fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* eye = world.CreateObject("Camera");
        eye->GetTransform().SetLocalPosition({0, 6.5f, -9});
        camera = eye->AddComponent<Camera>();
        plain->vertexColor = false;
        textured->texture = std::make_shared<Sprite>("white", 1, 1, std::vector<uint8_t>(4, 255));
        glass->transparent = true;
        flat->curved = false;
    }
    // A box of `size` standing with its centre at `position`.
    MeshRenderer* Add(const std::string& name, glm::vec3 position, glm::vec3 size = {2, 2, 2},
                      std::shared_ptr<Material> material = nullptr) {
        GameObject* object = world.CreateObject(name);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Primitives::Box(name, size);
        renderer->material = material ? material : plain;
        return renderer;
    }
    void Gather() {
        queue.Gather(world.Services().Get<RenderRegistry>(), world.Services().Get<RenderSettings>(),
                     *camera, 9.0f / 16.0f);
    }
    static std::vector<std::string> Names(const std::vector<RenderQueue::Item>& items) {
        std::vector<std::string> names;
        for (const RenderQueue::Item& item : items) {
            names.push_back(item.renderer->GetGameObject().Name());
        }
        return names;
    }
    RenderSettings& Settings() { return world.Services().Get<RenderSettings>(); }

    World world;
    Camera* camera = nullptr;
    RenderQueue queue;
    std::shared_ptr<Material> plain = std::make_shared<Material>("plain");
    std::shared_ptr<Material> textured = std::make_shared<Material>("textured");
    std::shared_ptr<Material> glass = std::make_shared<Material>("glass");
    std::shared_ptr<Material> flat = std::make_shared<Material>("flat");
};

TEST_F(RenderQueueTest, OpaqueUntexturedNearToFarThenTexturedAndTransparentFarToNear) {
    Add("far", {0, 1, 60});
    Add("sign", {0, 1, 5}, {2, 2, 2}, textured);
    Add("near", {0, 1, 10});
    Add("farGlass", {0, 1, 30}, {2, 2, 2}, glass);
    Add("middle", {0, 1, 30});
    Add("nearGlass", {0, 1, 12}, {2, 2, 2}, glass);
    Gather();
    EXPECT_EQ(Names(queue.Opaque()), (std::vector<std::string>{"near", "middle", "far", "sign"}));
    EXPECT_EQ(Names(queue.Transparent()), (std::vector<std::string>{"farGlass", "nearGlass"}));
    EXPECT_EQ(queue.Culled(), 0);
    EXPECT_TRUE(queue.Opaque().back().textured);
    EXPECT_EQ(queue.Opaque().front().model,
              &queue.Opaque().front().renderer->GetTransform().LocalToWorldMatrix());
}

TEST_F(RenderQueueTest, LeavesOutWhatTheCameraCannotShow) {
    Add("seen", {0, 1, 20});
    Add("behind", {0, 1, -40});
    Add("farBeside", {200, 1, 20});
    Add("pastTheFarClip", {0, 1, 500});
    Add("hiddenLayer", {0, 1, 20})->GetGameObject().SetLayer(5);
    Add("none", {0, 1, 20})->mesh = nullptr;
    camera->cullingMask = ~(1 << 5);
    Gather();
    EXPECT_EQ(Names(queue.Opaque()), (std::vector<std::string>{"seen"}));
    EXPECT_EQ(queue.Culled(), 5);
}

TEST_F(RenderQueueTest, LeavesOutOnlyWhatTheFogHidesInTheSkysOwnColour) {
    // Past fogEnd (160 m) a mesh has the fog's colour, and so has the sky below the eye's
    // height: a low block there cannot be seen; a tower rising over the eye can, unless the
    // curved world sinks it below the eye.
    struct Case {
        const char* name;
        void (*set)(RenderSettings&, Camera&);
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"fog, sky and bend",
         [](RenderSettings&, Camera&) {},
         {"inTheFog", "flatTower", "tallTower"}},
        {"no bend",
         [](RenderSettings& s, Camera&) { s.curvedWorld = false; },
         {"inTheFog", "bentTower", "flatTower", "tallTower"}},
        {"bent upwards",
         [](RenderSettings& s, Camera&) { s.bendVertical = -0.0015f; },
         {"inTheFog", "lowFar", "bentTower", "flatTower", "tallTower"}},
        {"fog ending before it starts",
         [](RenderSettings& s, Camera&) {
             s.fogStart = 300.0f;
             s.fogEnd = 100.0f;
         },
         {"inTheFog", "lowFar", "bentTower", "flatTower", "tallTower"}},
        {"no fog",
         [](RenderSettings& s, Camera&) { s.fog = false; },
         {"inTheFog", "lowFar", "bentTower", "flatTower", "tallTower"}},
        {"a solid background",
         [](RenderSettings&, Camera& c) { c.clear = CameraClear::solidColor; },
         {"inTheFog", "lowFar", "bentTower", "flatTower", "tallTower"}},
    };
    Add("inTheFog", {0, 1, 140});                      // in the fog, not past its end
    Add("lowFar", {0, 1, 250});                        // under the eye, past the fog's end
    Add("bentTower", {0, 10, 250}, {2, 20, 2});        // over the eye until the bend sinks it
    Add("flatTower", {0, 10, 252}, {2, 20, 2}, flat);  // the same, on a material never bent
    Add("tallTower", {0, 60, 254}, {2, 120, 2});       // over the eye, bent or not
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings() = RenderSettings{};
        camera->clear = CameraClear::sky;
        c.set(Settings(), *camera);
        Gather();
        std::vector<std::string> drawn = Names(queue.Opaque());
        std::sort(drawn.begin(), drawn.end());
        std::vector<std::string> expected = c.drawn;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
