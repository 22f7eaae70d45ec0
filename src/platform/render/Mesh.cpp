#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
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
