/*
 * Checks that a world's RenderRegistry follows its components as they are enabled, disabled,
 * hidden with their object or destroyed. The fixture keeps pointers to five meshes, and Listed
 * turns the registry's contents into indices among them, so that each test compares plain numbers.
 * The last test sets up two worlds to show that services such as the registry and the settings are
 * held per world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/FramePacing.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

namespace {

// Several meshes on their own objects in one world, and what the world lists of them.
class RenderRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            GameObject* object = world.CreateObject("mesh" + std::to_string(i));
            meshes.push_back(object->AddComponent<MeshRenderer>());
        }
    }
    // Gives the sorted indices of the listed meshes, so the tests do not depend on the registry's
    // own order. A mesh listed twice appears twice and fails the comparison. Only addresses are
    // compared, so entries of destroyed meshes may stay in the vector.
    std::vector<int> Listed() {
        std::vector<int> listed;
        for (const MeshRenderer* mesh : world.Services().Get<RenderRegistry>().meshes.Items()) {
            auto at = std::find(meshes.begin(), meshes.end(), mesh);
            listed.push_back(static_cast<int>(at - meshes.begin()));
        }
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    World world;
    std::vector<MeshRenderer*> meshes;
};

TEST_F(RenderRegistryTest, ListsEachEnabledMeshOnceWhateverOrderTheyComeAndGoIn) {
    struct Step {
        const char* what;
        void (*apply)(std::vector<MeshRenderer*>&);
        std::vector<int> listed;
    };
    // The steps build on each other: each one starts from the state the previous one left, so
    // moving or removing a row changes what the later rows must expect.
    const Step steps[] = {
        {"all enabled", [](auto&) {}, {0, 1, 2, 3, 4}},
        {"a middle one disabled", [](auto& m) { m[1]->SetEnabled(false); }, {0, 2, 3, 4}},
        {"the last one disabled", [](auto& m) { m[4]->SetEnabled(false); }, {0, 2, 3}},
        {"the first one's object hidden",
         [](auto& m) { m[0]->GetGameObject().SetActive(false); },
         {2, 3}},
        {"disabled twice", [](auto& m) { m[1]->SetEnabled(false); }, {2, 3}},
        {"back in a new order",
         [](auto& m) {
             m[4]->SetEnabled(true);
             // Hiding the object left the component itself enabled, so showing the object again is
             // enough to list mesh 0.
             m[0]->GetGameObject().SetActive(true);
             m[1]->SetEnabled(true);
         },
         {0, 1, 2, 3, 4}},
        {"enabled twice", [](auto& m) { m[1]->SetEnabled(true); }, {0, 1, 2, 3, 4}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply(meshes);
        EXPECT_EQ(Listed(), step.listed);
        for (size_t i = 0; i < meshes.size(); ++i) {
            // What a mesh says of itself must agree with the registry after every step, also for
            // the meshes the step did not touch.
            bool listed = std::count(step.listed.begin(), step.listed.end(), i) > 0;
            EXPECT_EQ(meshes[i]->IsListed(), listed) << "mesh " << i;
        }
    }
}

// Meshes 1, 2 and 4 keep their order of creation, while 0 and then 3 move to the end. Coming back
// through the object counts just as coming back through the component does.
TEST_F(RenderRegistryTest, ListedOrderTellsWhichItemWasEnabledLast) {
    meshes[0]->SetEnabled(false);
    meshes[0]->SetEnabled(true);
    meshes[3]->GetGameObject().SetActive(false);
    meshes[3]->GetGameObject().SetActive(true);
    std::vector<MeshRenderer*> byOrder(meshes);
    std::sort(byOrder.begin(), byOrder.end(), [](const MeshRenderer* a, const MeshRenderer* b) {
        return a->ListedOrder() < b->ListedOrder();
    });
    EXPECT_EQ(byOrder,
              (std::vector<MeshRenderer*>{meshes[1], meshes[2], meshes[4], meshes[0], meshes[3]}));
}

TEST_F(RenderRegistryTest, ADestroyedMeshLeavesTheList) {
    // One mesh goes with its whole object, the other as a component alone. The list is read after
    // a full frame, so the test does not ask that either leaves it at once.
    world.Destroy(&meshes[2]->GetGameObject());
    world.Destroy(meshes[0]);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 4}));
}

TEST(RenderServicesTest, EachWorldHasItsOwnListsAndSettings) {
    World first;
    World second;
    first.CreateObject("sun")->AddComponent<Light>();
    first.Services().Get<RenderSettings>().fog = false;
    first.Services().Get<FramePacing>().targetFrameRate = 30;

    EXPECT_EQ(first.Services().Get<RenderRegistry>().lights.Items().size(), 1u);
    // The second world is compared after the first was changed, so a list or setting shared
    // between them would show here.
    EXPECT_TRUE(second.Services().Get<RenderRegistry>().lights.Items().empty());
    EXPECT_TRUE(second.Services().Get<RenderSettings>().fog);
    EXPECT_EQ(second.Services().Get<FramePacing>().targetFrameRate, -1);
}

}  // namespace
