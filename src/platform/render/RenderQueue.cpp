#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshOccluder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

RenderQueue::RenderQueue() {
    opaque.reserve(2048);
    transparent.reserve(1024);
}

void RenderQueue::Gather(const RenderRegistry& registry, const RenderSettings& worldSettings,
                         const Camera& viewer, float aspect) {
    camera = &viewer;
    settings = &worldSettings;
    view = viewer.ViewMatrix();
    eye = viewer.GetTransform().Position();
    tanHalfWidth = std::tan(glm::radians(viewer.fieldOfView) * 0.5f) * aspect;
    sideSlack = std::sqrt(1.0f + tanHalfWidth * tanHalfWidth);
    opaque.clear();
    transparent.clear();
    culled = 0;
    occluded = 0;
    MeshOccluder* occluder = registry.occluder;
    if (occluder) {
        occluder->BeginView(registry, worldSettings, viewer,
                            viewer.ProjectionMatrix(aspect) * view);
    }
    int listed = 0;
    for (const MeshRenderer* renderer : registry.meshes.Items()) {
        Item item{};
        if (!Visible(*renderer, item)) {
            ++culled;
            continue;
        }
        if (occluder && !renderer->mesh->parts.empty()) {
            item.parts = occluder->ShownParts(*renderer, *item.model);
            if (item.parts == 0) {
                ++culled;
                ++occluded;
                continue;
            }
        }
        item.listed = listed++;
        if (renderer->material->transparent) {
            item.depth = glm::length(renderer->GetTransform().Position() - eye);
            transparent.push_back(item);
        } else {
            opaque.push_back(item);
        }
    }
    // Ties keep the listing order, so that equal meshes do not trade places between frames
    // (std::stable_sort would, but it allocates).
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.textured != b.textured) return b.textured;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.listed < b.listed;
    });
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.listed < b.listed;
    });
}

bool RenderQueue::Visible(const MeshRenderer& renderer, Item& item) const {
    const GameObject& object = renderer.GetGameObject();
    if (!camera->ShowsLayer(object.Layer()) || !renderer.mesh || !renderer.material) return false;
    // A bounding sphere in view space against the near, far and side planes. The vertical
    // planes are left out: the bend moves far geometry down the screen.
    const Transform& transform = object.GetTransform();
    glm::vec3 scale = glm::abs(transform.LossyScale());
    float radius = renderer.mesh->boundsRadius * std::max({scale.x, scale.y, scale.z});
    const glm::mat4& model = transform.LocalToWorldMatrix();
    glm::vec3 world = glm::vec3(model * glm::vec4(renderer.mesh->boundsCenter, 1.0f));
    glm::vec3 center = glm::vec3(view * glm::vec4(world, 1.0f));
    if (center.z + radius < camera->nearClip || center.z - radius > camera->farClip) return false;
    if (std::abs(center.x) > center.z * tanHalfWidth + radius * sideSlack) return false;
    if (LostInFog(world, radius, renderer.material->curved)) return false;
    item = {&renderer, &model, center.z - radius, static_cast<bool>(renderer.material->texture),
            0,         ~0u};
    return true;
}

bool RenderQueue::LostInFog(const glm::vec3& center, float radius, bool curved) const {
    // Fully fogged, a mesh has the fog's colour; so has the sky wherever it is seen below the
    // eye's height (Shaders::skyFragment). A solid background has not.
    if (!settings->fog || camera->clear != CameraClear::sky) return false;
    // Fully fogged from fogEnd on; with the two the wrong way round, from the later one.
    float fullFog = std::max(settings->fogStart, settings->fogEnd);
    if (glm::length(center - eye) - radius <= fullFog) return false;
    float top = center.y + radius;
    if (curved && settings->curvedWorld) {
        if (settings->bendVertical < 0.0f) return false;  // bent upwards, the far side rises
        // The bend lowers every point of the mesh at least as far as its nearest one.
        float ahead = std::max(0.0f, center.z - radius - eye.z - settings->bendBias);
        top -= settings->bendVertical * ahead * ahead;
    }
    return top < eye.y;
}
