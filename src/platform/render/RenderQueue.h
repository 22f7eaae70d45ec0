#pragma once
// What one camera draws of the world's meshes this frame, culled and in drawing order. Opaque
// meshes come untextured first, then textured (one program change between), each near to far:
// with software GL nearly all of a frame is fragment work, and a fragment hidden by a nearer one
// already drawn is rejected before it is shaded. Transparent meshes come far to near, for
// blending. Left out: meshes on layers the camera does not show, outside its view, and those so
// deep in the fog that they would be drawn in the very colour of the sky behind them, and those
// the world's occluder (MeshOccluder) says are hidden.
// The queues keep their capacity, so a steady frame gathers without allocating. Main thread only.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class Camera;
class MeshRenderer;
struct RenderRegistry;
struct RenderSettings;

class RenderQueue {
public:
    struct Item {
        const MeshRenderer* renderer;
        const glm::mat4* model;  // the transform's cached matrix, valid through the frame
        float depth;             // opaque: nearest view depth; transparent: distance to the eye
        bool textured;
        int listed;            // place in the world's list, to break ties the same way every frame
        uint32_t parts = ~0u;  // of a mesh in parts, those to draw (a bit each)
    };

    RenderQueue();
    // Sorts what `camera` (drawing at `aspect`, width over height) sees into the two queues.
    void Gather(const RenderRegistry& registry, const RenderSettings& settings,
                const Camera& camera, float aspect);
    const std::vector<Item>& Opaque() const { return opaque; }
    const std::vector<Item>& Transparent() const { return transparent; }
    // Meshes the last Gather left out, and how many of them the occluder hid whole.
    int Culled() const { return culled; }
    int Occluded() const { return occluded; }

private:
    // Whether a mesh shows; if so, `item` is filled in.
    bool Visible(const MeshRenderer& renderer, Item& item) const;
    // Whether a mesh with these world bounds would be drawn only in the fog's colour over the
    // part of the sky that has that colour too (below the eye's height).
    bool LostInFog(const glm::vec3& center, float radius, bool curved) const;

    std::vector<Item> opaque;
    std::vector<Item> transparent;
    int culled = 0;
    int occluded = 0;
    // The camera of the current Gather.
    const Camera* camera = nullptr;
    const RenderSettings* settings = nullptr;
    glm::mat4 view{1.0f};
    glm::vec3 eye{0.0f};
    float tanHalfWidth = 1.0f;
    float sideSlack = 1.5f;
};
