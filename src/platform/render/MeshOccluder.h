#pragma once
// What hides meshes from a camera that only the game knows about its own world. Before a camera
// gathers its meshes the occluder is told where that camera stands; then it is asked about each
// mesh in parts (Mesh::parts) that is still in view after the frustum and fog tests. It may
// leave out a part only when none of its pixels would show. Set as the `occluder` of a world's
// RenderRegistry; main thread only.
#include <cstdint>

#include <glm/mat4x4.hpp>

class Camera;
class MeshRenderer;
struct RenderRegistry;
struct RenderSettings;

class MeshOccluder {
public:
    virtual ~MeshOccluder() = default;
    // `viewProjection`: the camera's, at the aspect it draws at.
    virtual void BeginView(const RenderRegistry& registry, const RenderSettings& settings,
                           const Camera& camera, const glm::mat4& viewProjection) = 0;
    // The parts to draw, a bit each (part i: 1 << i); 0 leaves the mesh out. `model` is the
    // renderer's world matrix this frame.
    virtual uint32_t ShownParts(const MeshRenderer& renderer, const glm::mat4& model) const = 0;
};
