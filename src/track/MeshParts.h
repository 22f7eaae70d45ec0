#pragma once
// Pieces the code-made city and obstacle meshes are merged from: flat-shaded boxes, prisms,
// cylinders and slopes written straight into one mesh, so a whole segment or obstacle is one
// vertex-coloured mesh and one draw call. Sizes are full extents.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace MeshParts {

// A box centred on `center`. Parts standing on the ground leave their bottom out (`bottom`
// false): nobody sees it, and it costs two triangles. `nearEnd` false leaves out the face toward
// -z, for a caller that builds only the part of it that can be seen.
void AddBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, const Color& color, bool bottom = true,
            bool nearEnd = true);
// A box turned by `degrees` about `axis`, around its own centre.
void AddTurnedBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 axis, float degrees,
                  const Color& color);
// A gable roof: a triangular prism on the rectangle `size.x` by `size.z` whose base is at
// `base` (its centre) rising `size.y` to a ridge along z (`ridgeAlongZ`) or along x.
void AddGable(Mesh& mesh, glm::vec3 base, glm::vec3 size, const Color& color,
              bool ridgeAlongZ = true);
// An upright cylinder of `sides` flat faces standing on `base`, without its bottom.
void AddCylinder(Mesh& mesh, glm::vec3 base, float radius, float height, int sides,
                 const Color& color);
// An upright cone (or a pyramid with few sides) standing on `base`.
void AddCone(Mesh& mesh, glm::vec3 base, float radius, float height, int sides, const Color& color);
// A flat quad lying on y = `y` a hair above what it marks, facing up: road markings.
void AddDecal(Mesh& mesh, glm::vec3 center, float width, float length, const Color& color);
// An upright quad in the plane x = `center.x`, `length` along z and `height` tall, facing
// -x (`facing` -1) or +x (+1): a window or a door on a facade, two triangles.
void AddPanel(Mesh& mesh, glm::vec3 center, float length, float height, float facing,
              const Color& color);
// An upright quad in the plane z = `center.z`, `width` across x and `height` tall, facing -z:
// the near end of a wall.
void AddNearEndPanel(Mesh& mesh, glm::vec3 center, float width, float height, const Color& color);
// `count` stripes side by side across x, alternating two colours, on a board of `size` at
// `center`.
void AddStripedBoard(Mesh& mesh, glm::vec3 center, glm::vec3 size, int count, const Color& first,
                     const Color& second);

// Orders a merged mesh's triangles for the depth test: small before large (a window before the
// facade it sits on, a marking before the road under it), and everything lying flat on the
// ground (facing up, below `groundTop`) after everything standing on it. What is covered is then
// rejected before it is shaded instead of being shaded and painted over. A mesh in parts is
// ordered within each part.
void OrderForDepthTest(Mesh& mesh, float groundTop = 0.3f);

// `color` darkened (factor below 1) or lightened toward white (above 1), alpha kept.
Color Shade(const Color& color, float factor);

// A small deterministic generator seeded by a text, so code-made content looks the same every
// run for the same name.
class Dice {
public:
    explicit Dice(const std::string& seed);
    // Uniform in [low, high).
    float Between(float low, float high);
    // Uniform in 0 .. count - 1.
    int Pick(int count);
    // True with the given chance.
    bool Chance(float chance) { return Between(0.0f, 1.0f) < chance; }

private:
    uint32_t state = 2166136261u;
};

}  // namespace MeshParts
