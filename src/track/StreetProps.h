#pragma once
// The street furniture of the code-made city, appended into a segment's one merged mesh: each
// prop stands on `base` (its foot, on the ground) and, where it has a front, faces the track
// from the street side `side` (-1 left of the lanes, +1 right). A prop is a handful of boxes,
// so a sidewalk full of them stays cheap to draw.
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/render/Mesh.h"

namespace StreetProps {

// Downtown.
void Lamp(Mesh& mesh, glm::vec3 base, float side);
void Bench(Mesh& mesh, glm::vec3 base, float side);
void Bin(Mesh& mesh, glm::vec3 base);
void Hydrant(Mesh& mesh, glm::vec3 base);
void StreetSign(Mesh& mesh, glm::vec3 base, float side, const Color& plate);
void BusStop(Mesh& mesh, glm::vec3 base, float side);
void TrafficLight(Mesh& mesh, glm::vec3 base, float side);
void Kiosk(Mesh& mesh, glm::vec3 base, float side);
void Planter(Mesh& mesh, glm::vec3 base);
void Bollard(Mesh& mesh, glm::vec3 base);

// Trees and greenery.
void TreeRound(Mesh& mesh, glm::vec3 base, float size);
void TreePine(Mesh& mesh, glm::vec3 base, float size);
void Hedge(Mesh& mesh, glm::vec3 center, float length, bool alongZ);
void Bush(Mesh& mesh, glm::vec3 base, float size);

// Fences along z, `length` long, centred on `center`'s z.
void PicketFence(Mesh& mesh, glm::vec3 center, float length);
void ChainFence(Mesh& mesh, glm::vec3 center, float length);
void Railing(Mesh& mesh, glm::vec3 center, float length);

// Harbour and rail yard.
void Container(Mesh& mesh, glm::vec3 base, const Color& color, bool alongZ);
void BarrelStack(Mesh& mesh, glm::vec3 base);
void Pallets(Mesh& mesh, glm::vec3 base);
void FloodMast(Mesh& mesh, glm::vec3 base);
void QuayBollard(Mesh& mesh, glm::vec3 base);
void SignalPost(Mesh& mesh, glm::vec3 base, float side);
// A gantry crane over the quay, its legs on `base` and its boom reaching out over the water
// toward `side`.
void Crane(Mesh& mesh, glm::vec3 base, float side, float height);
void Ship(Mesh& mesh, glm::vec3 center, float length, const Color& hull);

// Parks and suburbs.
void Swing(Mesh& mesh, glm::vec3 base);
void Pond(Mesh& mesh, glm::vec3 center, float width, float length);
void Mailbox(Mesh& mesh, glm::vec3 base);

}  // namespace StreetProps
