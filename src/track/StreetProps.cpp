/*
 * Builds street props out of a few coloured primitives, appended to the caller's mesh at offsets
 * from the given foot point. Boxes are placed by their centre and full size, so one standing on
 * the ground is raised by half its height, while cylinders, cones and gables are placed by their
 * foot. Where a prop takes `side`, an offset of `-side` leads toward the lanes and `side` away
 * from them. Details stand slightly proud of the body behind them, since faces in the same plane
 * would flicker.
 */
#include "track/StreetProps.h"

#include "track/CityPalette.h"
#include "track/MeshParts.h"

namespace StreetProps {

using MeshParts::AddBox;
using MeshParts::AddCone;
using MeshParts::AddCylinder;
using MeshParts::AddGable;
namespace P = CityPalette;

// The arm and the head hang toward the lanes: a lamp at x = 8.5 on the right has its head centred
// at 8.5 - 1.3 = 7.2.
void Lamp(Mesh& mesh, glm::vec3 base, float side) {
    AddBox(mesh, base + glm::vec3(0, 0.2f, 0), {0.4f, 0.4f, 0.4f}, P::soot, false);
    AddBox(mesh, base + glm::vec3(0, 2.6f, 0), {0.16f, 5.2f, 0.16f}, P::slate, false);
    AddBox(mesh, base + glm::vec3(-side * 0.7f, 5.15f, 0), {1.5f, 0.14f, 0.18f}, P::slate);
    AddBox(mesh, base + glm::vec3(-side * 1.3f, 5.0f, 0), {0.5f, 0.2f, 0.34f}, P::glassLit);
}

// The legs end at 0.44, where the seat's underside lies (0.48 - 0.04). The back rest is on the far
// side, so a sitter faces the lanes.
void Bench(Mesh& mesh, glm::vec3 base, float side) {
    for (float z : {-0.8f, 0.8f}) {
        AddBox(mesh, base + glm::vec3(0, 0.22f, z), {0.5f, 0.44f, 0.1f}, P::soot, false);
    }
    AddBox(mesh, base + glm::vec3(0, 0.48f, 0), {0.55f, 0.08f, 2.0f}, P::bark);
    AddBox(mesh, base + glm::vec3(side * 0.25f, 0.8f, 0), {0.08f, 0.45f, 2.0f}, P::bark);
}

void Bin(Mesh& mesh, glm::vec3 base) {
    AddCylinder(mesh, base, 0.3f, 0.9f, 6, P::awningGreen);
    AddCylinder(mesh, base + glm::vec3(0, 0.9f, 0), 0.34f, 0.08f, 6, P::soot);
}

// The crossbar is 0.6 wide through a body 0.4 across, so an outlet sticks out 0.1 on either side.
void Hydrant(Mesh& mesh, glm::vec3 base) {
    AddCylinder(mesh, base, 0.2f, 0.7f, 6, P::danger);
    AddCone(mesh, base + glm::vec3(0, 0.7f, 0), 0.2f, 0.18f, 6, P::danger);
    AddBox(mesh, base + glm::vec3(0, 0.45f, 0), {0.6f, 0.12f, 0.12f}, P::danger);
}

// The layers step toward the lanes: the post's face is at 0.05, the plate's at 0.085 and the white
// stripe's at 0.1, so the stripe stays visible on the plate.
void StreetSign(Mesh& mesh, glm::vec3 base, float side, const Color& plate) {
    AddBox(mesh, base + glm::vec3(0, 1.5f, 0), {0.1f, 3.0f, 0.1f}, P::slate, false);
    AddBox(mesh, base + glm::vec3(-side * 0.06f, 2.7f, 0), {0.05f, 0.8f, 0.8f}, plate);
    AddBox(mesh, base + glm::vec3(-side * 0.09f, 2.7f, 0), {0.02f, 0.15f, 0.55f}, P::white);
}

// The glass back stands away from the lanes, leaving the shelter open toward them. The roof ends
// at z = 2.2, so the sign's pole at 2.6 stands clear of it.
void BusStop(Mesh& mesh, glm::vec3 base, float side) {
    constexpr float length = 4.0f;
    for (float z : {-length * 0.5f, length * 0.5f}) {
        AddBox(mesh, base + glm::vec3(side * 0.6f, 1.2f, z), {0.12f, 2.4f, 0.12f}, P::slate, false);
    }
    AddBox(mesh, base + glm::vec3(side * 0.7f, 1.3f, 0), {0.06f, 2.0f, length}, P::glass);
    AddBox(mesh, base + glm::vec3(0, 2.5f, 0), {1.8f, 0.15f, length + 0.4f}, P::teal);
    AddBox(mesh, base + glm::vec3(side * 0.3f, 0.5f, 0), {0.4f, 0.08f, length - 1.0f}, P::bark);
    // The stop's pole and its sign, at the front.
    AddBox(mesh, base + glm::vec3(-side * 0.7f, 1.4f, length * 0.5f + 0.6f), {0.1f, 2.8f, 0.1f},
           P::slate, false);
    AddBox(mesh, base + glm::vec3(-side * 0.7f, 2.7f, length * 0.5f + 0.6f), {0.08f, 0.6f, 0.6f},
           P::mustard);
}

// The lights face -z, toward the oncoming view. The housing's front is at z = -0.35 and the lamps
// reach -0.38; from top to bottom they sit at 4.0, 3.6 and 3.2, inside the housing's 2.95 to 4.25.
void TrafficLight(Mesh& mesh, glm::vec3 base, float side) {
    AddBox(mesh, base + glm::vec3(0, 2.2f, 0), {0.18f, 4.4f, 0.18f}, P::soot, false);
    AddBox(mesh, base + glm::vec3(0, 3.6f, -0.2f), {0.45f, 1.3f, 0.3f}, P::soot);
    const Color lights[] = {P::danger, P::mustard, P::leaf};
    for (int i = 0; i < 3; ++i) {
        AddBox(mesh, base + glm::vec3(0, 4.0f - 0.4f * static_cast<float>(i), -0.36f),
               {0.28f, 0.28f, 0.04f}, lights[i]);
    }
    // An arm reaching over the sidewalk's edge toward the lanes.
    AddBox(mesh, base + glm::vec3(-side * 1.2f, 4.3f, 0), {2.4f, 0.12f, 0.12f}, P::soot);
}

// The gable starts at 2.4, the body's top, and overhangs it by 0.2 all round.
void Kiosk(Mesh& mesh, glm::vec3 base, float side) {
    AddBox(mesh, base + glm::vec3(0, 1.2f, 0), {2.0f, 2.4f, 2.6f}, P::teal, false);
    AddBox(mesh, base + glm::vec3(-side * 1.02f, 1.5f, 0), {0.05f, 0.9f, 2.0f}, P::glassLit);
    AddGable(mesh, base + glm::vec3(0, 2.4f, 0), {2.4f, 0.8f, 3.0f}, P::awningRed);
}

// The greenery starts at 0.6, sunk 0.1 into the tub's top at 0.7, so no gap shows between them.
void Planter(Mesh& mesh, glm::vec3 base) {
    AddBox(mesh, base + glm::vec3(0, 0.35f, 0), {1.2f, 0.7f, 1.2f}, P::concrete, false);
    AddBox(mesh, base + glm::vec3(0, 0.85f, 0), {1.0f, 0.5f, 1.0f}, P::hedge, false);
}

void Bollard(Mesh& mesh, glm::vec3 base) {
    AddCylinder(mesh, base, 0.12f, 0.9f, 5, P::slate);
}

// Two crossed boxes make the crown: at size 1 the wide one spans 2.0 to 4.0 in height and the
// narrow one 1.9 to 4.5, so only its top and bottom show. The trunk ends at 2.2, inside both.
void TreeRound(Mesh& mesh, glm::vec3 base, float size) {
    AddCylinder(mesh, base, 0.18f * size, 2.2f * size, 5, P::bark);
    AddBox(mesh, base + glm::vec3(0, 3.0f * size, 0), glm::vec3(2.4f, 2.0f, 2.4f) * size, P::leaf);
    AddBox(mesh, base + glm::vec3(0, 3.2f * size, 0), glm::vec3(1.7f, 2.6f, 1.7f) * size,
           P::grassDark);
}

// The cones overlap to read as one tree: at size 1 the lower spans 1.0 to 3.6 and the upper 2.6 to
// 5.0.
void TreePine(Mesh& mesh, glm::vec3 base, float size) {
    AddCylinder(mesh, base, 0.16f * size, 1.2f * size, 5, P::bark);
    AddCone(mesh, base + glm::vec3(0, 1.0f * size, 0), 1.5f * size, 2.6f * size, 6, P::pine);
    AddCone(mesh, base + glm::vec3(0, 2.6f * size, 0), 1.1f * size, 2.4f * size, 6, P::pine);
}

// Only x and z of `center` are the middle; its y is the ground, as the box is raised by half its
// height here.
void Hedge(Mesh& mesh, glm::vec3 center, float length, bool alongZ) {
    glm::vec3 size = alongZ ? glm::vec3(1.0f, 1.2f, length) : glm::vec3(length, 1.2f, 1.0f);
    AddBox(mesh, center + glm::vec3(0, 0.6f, 0), size, P::hedge, false);
}

void Bush(Mesh& mesh, glm::vec3 base, float size) {
    AddBox(mesh, base + glm::vec3(0, 0.45f * size, 0), glm::vec3(1.4f, 0.9f, 1.2f) * size,
           P::grassDark, false);
}

void PicketFence(Mesh& mesh, glm::vec3 center, float length) {
    for (float y : {0.35f, 0.8f}) {
        AddBox(mesh, center + glm::vec3(0, y, 0), {0.06f, 0.1f, length}, P::lineWhite);
    }
    // For a length of 40 the pickets run from -19.8 to 19.8, so none crosses into the next
    // segment.
    for (float z = -length * 0.5f + 0.2f; z < length * 0.5f; z += 0.6f) {
        AddBox(mesh, center + glm::vec3(0, 0.5f, z), {0.08f, 1.0f, 0.16f}, P::lineWhite, false);
    }
}

void ChainFence(Mesh& mesh, glm::vec3 center, float length) {
    // The mesh reads as a see-through grey band between posts: a thin slab a shade off the sky.
    AddBox(mesh, center + glm::vec3(0, 1.2f, 0), {0.03f, 2.0f, length}, P::haze);
    AddBox(mesh, center + glm::vec3(0, 2.25f, 0), {0.08f, 0.08f, length}, P::slate);
    // Posts stay inside the fence's length, so fences of neighbouring segments meet cleanly.
    for (float z = -length * 0.5f + 0.05f; z <= length * 0.5f - 0.05f; z += 4.0f) {
        AddBox(mesh, center + glm::vec3(0, 1.2f, z), {0.1f, 2.4f, 0.1f}, P::slate, false);
    }
}

void Railing(Mesh& mesh, glm::vec3 center, float length) {
    AddBox(mesh, center + glm::vec3(0, 1.0f, 0), {0.08f, 0.08f, length}, P::teal);
    AddBox(mesh, center + glm::vec3(0, 0.55f, 0), {0.05f, 0.05f, length}, P::teal);
    // Starts half a post (0.04) inside the end, so the first post's outer face is flush with the
    // rails.
    for (float z = -length * 0.5f + 0.04f; z <= length * 0.5f - 0.04f; z += 2.0f) {
        AddBox(mesh, center + glm::vec3(0, 0.5f, z), {0.08f, 1.0f, 0.08f}, P::teal, false);
    }
}

// The body is 2.6 tall from `base`, so callers stack containers by raising `base` 2.6 a level.
void Container(Mesh& mesh, glm::vec3 base, const Color& color, bool alongZ) {
    glm::vec3 size = alongZ ? glm::vec3(2.4f, 2.6f, 6.0f) : glm::vec3(6.0f, 2.6f, 2.4f);
    AddBox(mesh, base + glm::vec3(0, 1.3f, 0), size, color, false);
    // Ribs along the long sides.
    glm::vec3 rib = alongZ ? glm::vec3(2.5f, 2.4f, 0.12f) : glm::vec3(0.12f, 2.4f, 2.5f);
    for (float t : {-2.0f, -0.7f, 0.7f, 2.0f}) {
        glm::vec3 at = alongZ ? glm::vec3(0, 1.3f, t) : glm::vec3(t, 1.3f, 0);
        AddBox(mesh, base + at, rib, MeshParts::Shade(color, 0.8f), false);
    }
}

// The three barrels stand side by side on the ground. The front two are 0.7 apart with a radius of
// 0.33, which leaves 0.04 between them.
void BarrelStack(Mesh& mesh, glm::vec3 base) {
    const glm::vec3 spots[] = {{-0.35f, 0, -0.35f}, {0.35f, 0, -0.35f}, {0, 0, 0.35f}};
    for (glm::vec3 spot : spots) AddCylinder(mesh, base + spot, 0.33f, 1.0f, 6, P::steelBlue);
}

void Pallets(Mesh& mesh, glm::vec3 base) {
    AddBox(mesh, base + glm::vec3(0, 0.3f, 0), {1.3f, 0.6f, 1.3f}, P::bark, false);
    AddBox(mesh, base + glm::vec3(0, 0.95f, 0), {1.1f, 0.7f, 1.1f}, P::cream, false);
}

// The lit panel is on the -z face of the head, reaching 0.045 out of it.
void FloodMast(Mesh& mesh, glm::vec3 base) {
    AddBox(mesh, base + glm::vec3(0, 6.0f, 0), {0.35f, 12.0f, 0.35f}, P::slate, false);
    AddBox(mesh, base + glm::vec3(0, 12.0f, 0), {2.2f, 0.6f, 0.6f}, P::soot);
    AddBox(mesh, base + glm::vec3(0, 11.8f, -0.32f), {2.0f, 0.35f, 0.05f}, P::glassLit);
}

void QuayBollard(Mesh& mesh, glm::vec3 base) {
    AddCylinder(mesh, base, 0.25f, 0.5f, 6, P::soot);
    AddCylinder(mesh, base + glm::vec3(0, 0.5f, 0), 0.35f, 0.12f, 6, P::soot);
}

// Housing and lamps face -z like the traffic light's; the lamps sit right on the housing's front
// at z = -0.25.
void SignalPost(Mesh& mesh, glm::vec3 base, float side) {
    AddBox(mesh, base + glm::vec3(0, 2.0f, 0), {0.15f, 4.0f, 0.15f}, P::white, false);
    AddBox(mesh, base + glm::vec3(-side * 0.1f, 3.8f, -0.1f), {0.5f, 1.0f, 0.3f}, P::soot);
    AddBox(mesh, base + glm::vec3(-side * 0.1f, 4.05f, -0.27f), {0.26f, 0.26f, 0.04f}, P::danger);
    AddBox(mesh, base + glm::vec3(-side * 0.1f, 3.6f, -0.27f), {0.26f, 0.26f, 0.04f}, P::leaf);
}

// Unlike the street furniture, this reaches along `side`, away from the lanes. `height` is that of
// the legs; the load hangs down to `height` - 6.45, so a crane must be taller than that to keep it
// off the ground.
void Crane(Mesh& mesh, glm::vec3 base, float side, float height) {
    for (float x : {-3.0f, 3.0f}) {
        for (float z : {-2.5f, 2.5f}) {
            AddBox(mesh, base + glm::vec3(x, height * 0.5f, z), {0.6f, height, 0.6f},
                   P::craneYellow, false);
        }
        AddBox(mesh, base + glm::vec3(x, height * 0.45f, 0), {0.4f, 0.4f, 5.0f}, P::craneYellow);
    }
    // The boom runs across the legs and out over the water.
    AddBox(mesh, base + glm::vec3(side * 8.0f, height + 0.6f, 0), {28.0f, 1.2f, 1.6f},
           P::craneYellow);
    AddBox(mesh, base + glm::vec3(side * 1.0f, height + 2.2f, 0), {4.0f, 2.2f, 3.0f}, P::slate);
    AddBox(mesh, base + glm::vec3(side * 14.0f, height - 3.0f, 0), {0.1f, 6.0f, 0.1f}, P::soot);
    AddBox(mesh, base + glm::vec3(side * 14.0f, height - 6.2f, 0), {1.6f, 0.5f, 2.6f}, P::soot);
}

// The hull reaches 0.5 below `center`, whose y is thus about the waterline, not the middle of the
// ship.
void Ship(Mesh& mesh, glm::vec3 center, float length, const Color& hull) {
    AddBox(mesh, center + glm::vec3(0, 1.5f, 0), {9.0f, 4.0f, length}, hull, false);
    AddBox(mesh, center + glm::vec3(0, 3.55f, 0), {9.1f, 0.3f, length}, P::white);
    // Containers on deck and the bridge at the stern.
    MeshParts::Dice stacks{"ship"};
    // A step of 6.5 leaves 0.5 between containers 6 long. A ship of 34 gets pairs at -13, -6.5, 0
    // and 6.5, the last ending at 9.5, just where the bridge begins.
    for (float z = -length * 0.5f + 4.0f; z < length * 0.5f - 10.0f; z += 6.5f) {
        static const Color colors[] = {P::brick, P::teal, P::mustard, P::steelBlue};
        Container(mesh, center + glm::vec3(-1.5f, 3.7f, z), colors[stacks.Pick(4)], true);
        Container(mesh, center + glm::vec3(1.5f, 3.7f, z), colors[stacks.Pick(4)], true);
    }
    AddBox(mesh, center + glm::vec3(0, 6.5f, length * 0.5f - 5.0f), {7.0f, 6.0f, 5.0f}, P::white);
    AddBox(mesh, center + glm::vec3(0, 8.8f, length * 0.5f - 7.5f), {6.0f, 0.6f, 0.1f}, P::glass);
    AddBox(mesh, center + glm::vec3(0, 11.0f, length * 0.5f - 4.0f), {1.2f, 3.0f, 1.2f}, P::brick);
}

void Swing(Mesh& mesh, glm::vec3 base) {
    for (float z : {-1.5f, 1.5f}) {
        AddBox(mesh, base + glm::vec3(0, 1.3f, z), {0.12f, 2.6f, 0.12f}, P::danger, false);
    }
    AddBox(mesh, base + glm::vec3(0, 2.6f, 0), {0.14f, 0.14f, 3.2f}, P::danger);
    // The ropes span 0.6 to 2.6, from the seat up to the top bar.
    for (float z : {-0.7f, 0.7f}) {
        AddBox(mesh, base + glm::vec3(0, 1.6f, z), {0.03f, 2.0f, 0.03f}, P::soot);
        AddBox(mesh, base + glm::vec3(0, 0.6f, z), {0.5f, 0.06f, 0.3f}, P::mustard);
    }
}

// The water's top at 0.13 lies above the rim's at 0.1, or the rim's slab would cover it; the rim
// shows 0.5 wide around it.
void Pond(Mesh& mesh, glm::vec3 center, float width, float length) {
    AddBox(mesh, center + glm::vec3(0, 0.05f, 0), {width + 1.0f, 0.1f, length + 1.0f}, P::path,
           false);
    AddBox(mesh, center + glm::vec3(0, 0.08f, 0), {width, 0.1f, length}, P::water, false);
}

void Mailbox(Mesh& mesh, glm::vec3 base) {
    AddBox(mesh, base + glm::vec3(0, 0.5f, 0), {0.08f, 1.0f, 0.08f}, P::bark, false);
    AddBox(mesh, base + glm::vec3(0, 1.1f, 0), {0.3f, 0.3f, 0.5f}, P::steelBlue);
}

}  // namespace StreetProps
