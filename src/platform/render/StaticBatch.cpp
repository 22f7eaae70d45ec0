/*
 * Merges, once in Awake, the meshes below an object into one per material and colour. Renderers
 * are collected first, then grouped while their meshes are appended in the root's space, and only
 * then does a holder child get one renderer per group. Collecting before the holder exists keeps
 * the new renderers out of their own input.
 */
#include "platform/render/StaticBatch.h"

#include <memory>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr const char* holderName = "StaticBatch";

// Whether a renderer is one to merge: drawn, opaque, on the root's layer, and not one a batch
// made before (a copy of woken content brings its merged meshes along).
bool Mergeable(const MeshRenderer& renderer, const GameObject& root) {
    const GameObject& object = renderer.GetGameObject();
    if (object.Parent() == &root && object.Name() == holderName) return false;
    return renderer.Enabled() && renderer.mesh && renderer.material &&
           !renderer.material->transparent && object.Layer() == root.Layer();
}

}  // namespace

void StaticBatch::Awake() {
    GameObject& root = GetGameObject();
    std::vector<MeshRenderer*> found;
    for (GameObject* child : root.Children()) child->GetComponentsInChildren(found);
    // Cancels the root's own placement: with the root at x = 10 and a child at x = 12, neither
    // turned nor scaled, the child's mesh lands at x = 2.
    glm::mat4 toRoot = glm::inverse(root.GetTransform().LocalToWorldMatrix());
    struct Merging {
        const MeshRenderer* first;  // its material and colour are the batch's
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Merging> merging;
    for (MeshRenderer* renderer : found) {
        if (!Mergeable(*renderer, root)) continue;
        // Looked up afresh for each renderer, since a push_back can move the elements and leave an
        // older pointer dangling.
        Merging* into = nullptr;
        for (Merging& batch : merging) {
            if (batch.first->material == renderer->material &&
                batch.first->color == renderer->color) {
                into = &batch;
            }
        }
        if (!into) {
            merging.push_back(
                {renderer, std::make_shared<Mesh>("StaticBatch." + renderer->material->Name())});
            into = &merging.back();
        }
        into->mesh->Append(*renderer->mesh, toRoot * renderer->GetTransform().LocalToWorldMatrix());
        // Left enabled, it would be drawn twice: by itself and in the batch.
        renderer->SetEnabled(false);
        ++merged;
    }
    if (merging.empty()) return;
    GameObject* holder = GetWorld().CreateObject(holderName, &root);
    holder->SetLayer(root.Layer());
    for (Merging& batch : merging) {
        batch.mesh->UpdateBounds();
        auto* renderer = holder->AddComponent<MeshRenderer>();
        renderer->material = batch.first->material;
        renderer->color = batch.first->color;
        renderer->mesh = std::move(batch.mesh);
        batches.push_back(renderer);
    }
}
