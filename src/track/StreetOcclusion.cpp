/*
 * Gathers the solid boxes of the street's front buildings once per camera view, then answers for a
 * mesh which of its parts those buildings leave visible. BeginView refills `walls` and sets `bent`
 * and `usable`; ShownParts only reads them, so it must come after BeginView for the same view.
 */
#include "track/StreetOcclusion.h"

#include <glm/mat3x3.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "track/StreetBuildings.h"

namespace {

// Whether the matrix only moves, neither turning nor scaling: the boxes then move with it.
bool OnlyMoves(const glm::mat4& model) {
    // The comparison is exact: the slightest turn or scale makes a mesh hide nothing and be drawn
    // whole.
    return glm::mat3(model) == glm::mat3(1.0f);
}

}  // namespace

StreetOcclusion::StreetOcclusion() : walls(StreetBuildings::walledSlotDepth) {}

void StreetOcclusion::Reflect(FieldVisitor& v) {
    v.Field("cullHidden", cullHidden);
}

void StreetOcclusion::OnEnable() {
    RenderRegistry& registry = GetWorld().Services().Get<RenderRegistry>();
    // The first one enabled keeps the slot, and OnDisable clears it only for its owner, so a
    // second one cannot unseat it.
    if (!registry.occluder) registry.occluder = this;
}

void StreetOcclusion::OnDisable() {
    RenderRegistry& registry = GetWorld().Services().Get<RenderRegistry>();
    if (registry.occluder == this) registry.occluder = nullptr;
}

void StreetOcclusion::BeginView(const RenderRegistry& registry, const RenderSettings& settings,
                                const Camera& camera, const glm::mat4& viewProjection) {
    // Only a bend downwards is known: one sideways or upwards hides nothing.
    bool curved = settings.curvedWorld;
    bent = curved && settings.bendVertical > 0.0f;
    usable = cullHidden &&
             !(curved && (settings.bendHorizontal != 0.0f || settings.bendVertical < 0.0f));
    // Cleared even when nothing will be hidden, so no walls of an earlier view linger.
    walls.Clear({camera.GetTransform().Position(), viewProjection,
                 bent ? settings.bendVertical : 0.0f, settings.bendBias});
    if (!usable) return;
    for (const MeshRenderer* renderer : registry.meshes.Items()) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || mesh->solidBoxes.empty() || !renderer->material) continue;
        const Material& material = *renderer->material;
        // In a bent world a flat material stays up while the street drops, so its boxes would not
        // match what is drawn.
        if (material.transparent || (bent && !material.curved)) continue;
        if (!camera.ShowsLayer(renderer->GetGameObject().Layer())) continue;
        const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
        if (!OnlyMoves(model)) continue;
        glm::vec3 offset(model[3]);
        for (const MeshBox& box : mesh->solidBoxes)
            walls.AddBuilding(box.low + offset, box.high + offset);
    }
}

// Bit i stands for part i: with parts 0 and 2 in sight the result is binary 101, or 5. When in
// doubt every bit is set.
uint32_t StreetOcclusion::ShownParts(const MeshRenderer& renderer, const glm::mat4& model) const {
    constexpr uint32_t all = ~0u;
    if (!usable || walls.BuildingCount() == 0 || !OnlyMoves(model)) return all;
    // Bent, a part is lowered at least as much as the buildings only if it is bent too.
    if (bent && !renderer.material->curved) return all;
    glm::vec3 offset(model[3]);
    const std::vector<MeshPart>& parts = renderer.mesh->parts;
    uint32_t shown = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        for (const MeshBox& box : parts[i].boxes) {
            if (!walls.Hides(box.low + offset, box.high + offset)) {
                // One box in sight is enough to draw the part, so the rest need no test.
                shown |= 1u << i;
                break;
            }
        }
    }
    return shown;
}
