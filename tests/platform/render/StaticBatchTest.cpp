// A StaticBatch merges the opaque meshes under its object into one per material and colour,
// placed as they were, and leaves the rest drawing on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/StaticBatch.h"

namespace {

class StaticBatchTest : public ::testing::Test {
protected:
    MeshRenderer* Add(GameObject* parent, glm::vec3 position, std::shared_ptr<Material> material,
                      Color color = {}) {
        GameObject* object = world.CreateObject("prop", parent);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Primitives::Box("box", {1, 1, 1});
        renderer->material = material;
        renderer->color = color;
        return renderer;
    }
    const std::vector<MeshRenderer*>& Drawn() {
        return world.Services().Get<RenderRegistry>().meshes.Items();
    }

    World world;
    std::shared_ptr<Material> brick = std::make_shared<Material>("brick");
    std::shared_ptr<Material> slate = std::make_shared<Material>("slate");
    std::shared_ptr<Material> glass = std::make_shared<Material>("glass");
};

TEST_F(StaticBatchTest, MergesByMaterialAndColourAndLeavesTheRest) {
    glass->transparent = true;
    GameObject* segment = world.CreateObject("segment");
    segment->SetActive(false);  // as pooled content is made, woken later
    segment->GetTransform().SetLocalPosition({0, 0, 100});
    MeshRenderer* beside = Add(segment, {}, brick);  // not under the batch's object
    GameObject* props = world.CreateObject("props", segment);
    auto* own = props->AddComponent<MeshRenderer>();  // the object's own: drawn alone
    own->mesh = Primitives::Box("box", {1, 1, 1});
    own->material = brick;
    MeshRenderer* wall = Add(props, {2, 0, 0}, brick);
    Add(&wall->GetGameObject(), {0, 3, 0}, brick);  // deeper down, merged too
    Add(props, {-2, 0, 0}, slate);
    Add(props, {0, 0, 5}, brick, {1, 0, 0, 1});         // another colour: its own batch
    MeshRenderer* pane = Add(props, {0, 1, 0}, glass);  // transparent: drawn alone
    MeshRenderer* hidden = Add(props, {0, 2, 0}, brick);
    hidden->SetEnabled(false);  // not drawn: not merged
    MeshRenderer* other = Add(props, {0, 4, 0}, brick);
    other->GetGameObject().SetLayer(3);  // another layer: drawn alone
    auto* batch = props->AddComponent<StaticBatch>();
    segment->SetActive(true);

    EXPECT_EQ(batch->MergedCount(), 4);
    ASSERT_EQ(batch->Batches().size(), 3u);
    std::vector<const MeshRenderer*> drawn(Drawn().begin(), Drawn().end());
    for (const MeshRenderer* kept : {beside, own, pane, other}) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), kept), drawn.end());
    }
    EXPECT_EQ(drawn.size(), 4u + 3u);
    const MeshRenderer* bricks = batch->Batches()[0];
    EXPECT_EQ(bricks->material, brick);
    EXPECT_EQ(bricks->mesh->TriangleCount(), 2u * 12u);
    // Placed as they were, relative to the batch's object, which carries them from here on.
    EXPECT_EQ(bricks->GetGameObject().Parent(), props);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const Vertex& vertex : bricks->mesh->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    EXPECT_EQ(low, glm::vec3(1.5f, -0.5f, -0.5f));
    EXPECT_EQ(high, glm::vec3(2.5f, 3.5f, 0.5f));
    EXPECT_EQ(batch->Batches()[2]->color, (Color{1, 0, 0, 1}));
}

}  // namespace
