#pragma once
// Geometry: vertices with position, normal, colour and texture coordinate, and triangles. A mesh
// is built on the CPU (primitives, data, or by merging others for static batching) and uploaded
// to the GPU the first time it is drawn.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"

// An axis-aligned box in a mesh's own space.
struct MeshBox {
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
};

// A run of a mesh's indices that may be drawn on its own, and boxes that hold all it draws.
struct MeshPart {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::vector<MeshBox> boxes;
};

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

class Mesh : public Asset {
public:
    explicit Mesh(std::string meshName) : Asset(std::move(meshName)) {}
    ~Mesh() override;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Bounds in the mesh's own space, for culling; recomputed by UpdateBounds().
    glm::vec3 boundsCenter{0.0f};
    float boundsRadius = 0.0f;
    void UpdateBounds();

    // For a game's own occlusion culling (MeshOccluder). A mesh in `parts` (at most maxParts,
    // each a run of its indices with boxes that hold all it draws) draws only the parts the
    // occluder does not hide; a mesh without parts is drawn whole and never asked about.
    // `solidBoxes`: boxes wholly inside the mesh's closed, opaque shapes, which hide whatever
    // lies behind them. Both stay when the CPU copy is given up.
    std::vector<MeshPart> parts;
    std::vector<MeshBox> solidBoxes;
    static constexpr size_t maxParts = 32;
    // Groups the triangles into parts by their keys (one a triangle; parts in rising order of
    // key, triangles in their order within each), and bounds each part by the triangles whose
    // middles fall in each `cell` by `cell` square across x and z, tallest box first. Refused,
    // leaving the mesh whole, when the keys do not match the triangles or are too many.
    bool SplitIntoParts(const std::vector<int>& keyOfTriangle, float cell);

    // Appends another mesh moved by `transform` and tinted by `tint` (static batching).
    void Append(const Mesh& other, const glm::mat4& transform, const Color& tint = {});

    // A mesh built once and never read again (a street segment's) may give up its vertices and
    // indices when they are uploaded. On a software GL the driver's copy lives in this process
    // too: keeping both would hold every street twice. Bounds and counts stay; a mesh that gave
    // its copy up cannot be changed, appended from or uploaded again.
    bool keepCpuCopy = true;

    // GPU side (render thread = main thread). Uploads when the data changed.
    void Bind() const;
    // Uploads now if the data changed, leaving no vertex array bound (for uploads ahead of use).
    void Upload() const;
    void MarkChanged() { uploaded = false; }
    size_t IndexCount() const { return cpuCopyReleased ? releasedIndexCount : indices.size(); }
    size_t TriangleCount() const { return IndexCount() / 3; }

private:
    mutable uint32_t vertexArray = 0;
    mutable uint32_t vertexBuffer = 0;
    mutable uint32_t indexBuffer = 0;
    mutable bool uploaded = false;
    mutable bool cpuCopyReleased = false;
    mutable size_t releasedIndexCount = 0;

    void ReleaseCpuCopy() const;
};

using MeshRef = AssetRef<Mesh>;
