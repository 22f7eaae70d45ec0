#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

Mesh::~Mesh() {
    // A mesh can outlive the GL context in tests that never draw; only free what was made.
    if (vertexArray) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
}

void Mesh::UpdateBounds() {
    if (vertices.empty()) {
        boundsCenter = glm::vec3(0.0f);
        boundsRadius = 0.0f;
        return;
    }
    glm::vec3 low = vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    boundsCenter = (low + high) * 0.5f;
    boundsRadius = 0.0f;
    for (const Vertex& vertex : vertices) {
        boundsRadius = std::max(boundsRadius, glm::length(vertex.position - boundsCenter));
    }
}

namespace {

// Boxes around a run of triangles: those whose middles share a `cell` square across x and z
// share a box. Tallest first: the likeliest to show over whatever stands in front.
std::vector<MeshBox> BoxesByCell(const Mesh& mesh, size_t firstIndex, size_t indexCount,
                                 float cell) {
    std::map<std::pair<int, int>, MeshBox> cells;
    for (size_t i = firstIndex; i + 2 < firstIndex + indexCount; i += 3) {
        const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
        glm::vec3 middle = (a + b + c) / 3.0f;
        std::pair<int, int> key{static_cast<int>(std::floor(middle.x / cell)),
                                static_cast<int>(std::floor(middle.z / cell))};
        glm::vec3 low = glm::min(a, glm::min(b, c));
        glm::vec3 high = glm::max(a, glm::max(b, c));
        auto [box, added] = cells.try_emplace(key, MeshBox{low, high});
        if (!added) {
            box->second.low = glm::min(box->second.low, low);
            box->second.high = glm::max(box->second.high, high);
        }
    }
    std::vector<MeshBox> boxes;
    for (const auto& [key, box] : cells) boxes.push_back(box);
    std::sort(boxes.begin(), boxes.end(),
              [](const MeshBox& x, const MeshBox& y) { return x.high.y > y.high.y; });
    return boxes;
}

}  // namespace

bool Mesh::SplitIntoParts(const std::vector<int>& keyOfTriangle, float cell) {
    size_t triangles = indices.size() / 3;
    std::vector<int> keys(keyOfTriangle);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    if (keyOfTriangle.size() != triangles || keys.size() > maxParts || cell <= 0.0f) return false;
    std::vector<uint32_t> grouped;
    grouped.reserve(indices.size());
    parts.clear();
    for (int key : keys) {
        MeshPart part;
        part.firstIndex = static_cast<uint32_t>(grouped.size());
        for (size_t t = 0; t < triangles; ++t) {
            if (keyOfTriangle[t] != key) continue;
            grouped.insert(grouped.end(), indices.begin() + static_cast<std::ptrdiff_t>(t * 3),
                           indices.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
        }
        part.indexCount = static_cast<uint32_t>(grouped.size()) - part.firstIndex;
        parts.push_back(std::move(part));
    }
    indices = std::move(grouped);
    for (MeshPart& part : parts) {
        part.boxes = BoxesByCell(*this, part.firstIndex, part.indexCount, cell);
    }
    uploaded = false;
    return true;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const Color& tint) {
    auto base = static_cast<uint32_t>(vertices.size());
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
    glm::vec4 tintColor(tint.r, tint.g, tint.b, tint.a);
    for (const Vertex& vertex : other.vertices) {
        Vertex moved = vertex;
        moved.position = glm::vec3(transform * glm::vec4(vertex.position, 1.0f));
        moved.normal = glm::normalize(normalMatrix * vertex.normal);
        moved.color = vertex.color * tintColor;
        vertices.push_back(moved);
    }
    for (uint32_t index : other.indices) indices.push_back(base + index);
    uploaded = false;
}

namespace {

// What the GL holds of a vertex: 28 bytes where the mesh's own is 48. The normal as signed
// 10-bit fractions and the colour as bytes are all lighting needs, and a software GL keeps its
// copy of every mesh in the process's memory.
struct PackedVertex {
    glm::vec3 position;
    uint32_t normal;  // x, y, z in the low 30 bits (GL_INT_2_10_10_10_REV)
    uint8_t color[4];
    glm::vec2 uv;
};
static_assert(sizeof(PackedVertex) == 28);

uint32_t PackSigned10(float value) {
    auto scaled = static_cast<int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 511.0f));
    return static_cast<uint32_t>(scaled) & 0x3ffu;
}

uint8_t PackUnit8(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

PackedVertex Pack(const Vertex& vertex) {
    PackedVertex packed{};
    packed.position = vertex.position;
    packed.normal = PackSigned10(vertex.normal.x) | (PackSigned10(vertex.normal.y) << 10) |
                    (PackSigned10(vertex.normal.z) << 20);
    for (int i = 0; i < 4; ++i) packed.color[i] = PackUnit8(vertex.color[i]);
    packed.uv = vertex.uv;
    return packed;
}

}  // namespace

void Mesh::Bind() const {
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
    } else {
        glBindVertexArray(vertexArray);
    }
    if (!uploaded && !cpuCopyReleased) {
        // One scratch buffer for every upload: the particles' mesh is written anew each frame,
        // and after the first frames this allocates nothing.
        static std::vector<PackedVertex> packed;
        packed.resize(vertices.size());
        std::transform(vertices.begin(), vertices.end(), packed.begin(), Pack);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                     packed.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        uploaded = true;
        if (!keepCpuCopy) ReleaseCpuCopy();
    }
}

void Mesh::Upload() const {
    Bind();
    glBindVertexArray(0);
}

void Mesh::ReleaseCpuCopy() const {
    releasedIndexCount = indices.size();
    cpuCopyReleased = true;
    // Every mesh is made as a mutable object and handed out as a const asset; what it gives up
    // here is, like the GL objects above, part of uploading it, not of what it looks like.
    auto& self = const_cast<Mesh&>(*this);
    std::vector<Vertex>().swap(self.vertices);  // assigning {} would keep the capacity
    std::vector<uint32_t>().swap(self.indices);
}
