#include "platform/render/Mesh.h"

#include <algorithm>
#include <cstddef>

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

void Mesh::Bind() const {
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        glBindVertexArray(vertexArray);
    }
    if (!uploaded) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        uploaded = true;
    }
}
