#pragma once
// Pieces the code-made city and obstacle meshes are merged from.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace MeshParts {

// Appends a box of full extents `size` centred on `center`, in one colour.
inline void AddBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, const Color& color) {
    auto box = Primitives::Box("part", size, color);
    mesh.Append(*box, glm::translate(glm::mat4(1.0f), center));
}

}  // namespace MeshParts
