#include "runner/CarriedMeshes.h"

#include "runner/PowerUpColors.h"
#include "track/MeshParts.h"

namespace {

using MeshParts::AddBox;
using MeshParts::AddCone;
using MeshParts::AddCylinder;
using MeshParts::AddTurnedBox;
using namespace PowerUpColors;

constexpr Color springSteel{0.70f, 0.74f, 0.80f, 1};
constexpr Color poleSilver{0.86f, 0.88f, 0.92f, 1};
constexpr Color tankSilver{0.78f, 0.80f, 0.85f, 1};
constexpr Color flameOrange{1.00f, 0.45f, 0.08f, 1};
constexpr Color boardTeal{0.10f, 0.55f, 0.58f, 1};
constexpr Color boardBrick{0.80f, 0.26f, 0.20f, 1};
constexpr Color boardCream{0.97f, 0.92f, 0.80f, 1};
constexpr Color boardSlate{0.30f, 0.36f, 0.46f, 1};
constexpr Color boardPink{0.96f, 0.45f, 0.65f, 1};

// A sneaker around the foot bone (whose box is 0.16 x 0.1 x 0.28 about its pivot): toe to +z.
// `side` -1 left, +1 right puts the heel tab's stripe on the outside.
void BuildShoe(Mesh& mesh, float side) {
    AddBox(mesh, {0, -0.07f, 0.01f}, {0.22f, 0.07f, 0.36f}, soleWhite);            // the thick sole
    AddBox(mesh, {0, 0.0f, 0.0f}, {0.2f, 0.12f, 0.32f}, neonGreen);                // the upper
    AddBox(mesh, {0, 0.02f, 0.14f}, {0.18f, 0.08f, 0.08f}, neonGreen);             // the toe cap
    AddBox(mesh, {0, 0.07f, -0.13f}, {0.16f, 0.12f, 0.06f}, heelOrange);           // the heel tab
    AddBox(mesh, {side * 0.105f, 0.0f, -0.02f}, {0.02f, 0.05f, 0.2f}, soleWhite);  // the stripe
    // A coil under the heel: three flat rings, seen from behind as a spring.
    for (int ring = 0; ring < 3; ++ring) {
        AddCylinder(mesh, {0, -0.2f + ring * 0.04f, -0.1f}, 0.06f, 0.02f, 6, springSteel);
    }
    AddBox(mesh, {0, -0.21f, -0.1f}, {0.14f, 0.02f, 0.14f}, soleWhite);  // its foot plate
}

// A horseshoe magnet in the hand (the lower arm's pivot is its elbow, the hand 0.3 below): its
// bend at the hand, its two poles pointing down past the fist.
void BuildMagnet(Mesh& mesh) {
    const float hand = -0.3f;
    AddBox(mesh, {0, hand + 0.02f, 0}, {0.34f, 0.1f, 0.12f}, magnetRed);  // the bend
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 0.12f, hand - 0.12f, 0}, {0.1f, 0.22f, 0.12f}, magnetRed);
        AddBox(mesh, {side * 0.12f, hand - 0.28f, 0}, {0.1f, 0.1f, 0.12f}, poleSilver);
    }
}

// Twin tanks on the back, outside the backpack (the spine's box has its back face at -0.13 and
// the backpack reaches -0.27): they stand from the waist to the shoulders, flames below.
void BuildRocket(Mesh& mesh) {
    const float back = -0.4f;
    AddBox(mesh, {0, 0.3f, -0.3f}, {0.3f, 0.3f, 0.06f}, bikeDark);  // the harness plate
    for (float side : {-1.0f, 1.0f}) {
        glm::vec3 base{side * 0.13f, 0.0f, back};
        AddCylinder(mesh, base, 0.11f, 0.55f, 8, tankSilver);
        AddCylinder(mesh, base + glm::vec3(0, 0.2f, 0), 0.115f, 0.1f, 8, magnetRed);   // a band
        AddCone(mesh, base + glm::vec3(0, 0.55f, 0), 0.11f, 0.16f, 8, magnetRed);      // the nose
        AddCylinder(mesh, base + glm::vec3(0, -0.07f, 0), 0.07f, 0.07f, 8, bikeDark);  // nozzle
        // The plume: an orange cone pointing down with a yellow core, upside-down cones.
        AddTurnedBox(mesh, base + glm::vec3(0, -0.25f, 0), {0.1f, 0.3f, 0.1f}, {0, 1, 0}, 45.0f,
                     flameOrange);
        AddTurnedBox(mesh, base + glm::vec3(0, -0.2f, 0), {0.06f, 0.2f, 0.06f}, {0, 1, 0}, 45.0f,
                     flameYellow);
    }
}

// A hoverbike under the seated rider (hips at about 0.75): nose to +z.
void BuildCable(Mesh& mesh) {
    AddBox(mesh, {0, 0.45f, 0.05f}, {0.5f, 0.28f, 1.5f}, bikeTeal);    // the body
    AddBox(mesh, {0, 0.62f, -0.25f}, {0.36f, 0.08f, 0.6f}, bikeDark);  // the seat
    AddTurnedBox(mesh, {0, 0.62f, 0.62f}, {0.44f, 0.24f, 0.36f}, {1, 0, 0}, -35.0f,
                 bikeTeal);  // the nose cowl
    AddTurnedBox(mesh, {0, 0.82f, 0.62f}, {0.36f, 0.22f, 0.03f}, {1, 0, 0}, -30.0f,
                 glassBlue);                                               // the windscreen
    AddBox(mesh, {0, 0.86f, 0.45f}, {0.7f, 0.05f, 0.05f}, bikeDark);       // the bars
    AddBox(mesh, {0, 0.74f, 0.47f}, {0.05f, 0.2f, 0.05f}, bikeDark);       // their stem
    AddBox(mesh, {0, 0.45f, -0.72f}, {0.36f, 0.18f, 0.06f}, flameOrange);  // the exhaust glow
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 0.3f, 0.38f, 0.05f}, {0.1f, 0.16f, 1.2f}, bikeDark);    // side skirts
        AddBox(mesh, {side * 0.42f, 0.5f, -0.3f}, {0.14f, 0.04f, 0.3f}, magnetRed);  // footrests
    }
    for (float z : {-0.45f, 0.5f}) {
        AddBox(mesh, {0, 0.28f, z}, {0.46f, 0.04f, 0.36f}, padGlow);  // the hover pads
    }
}

// The board along the track under the feet, its nose a little raised; each board of the shop
// has its own deck and stripe colours.
void BuildHoverboard(Mesh& mesh, const Color& boardMustard, const Color& boardTeal) {
    AddBox(mesh, {0, 0.06f, 0}, {0.5f, 0.07f, 1.5f}, boardMustard);
    AddTurnedBox(mesh, {0, 0.1f, 0.82f}, {0.46f, 0.06f, 0.24f}, {1, 0, 0}, -20.0f,
                 boardMustard);  // the nose
    AddTurnedBox(mesh, {0, 0.09f, -0.8f}, {0.46f, 0.06f, 0.2f}, {1, 0, 0}, 15.0f,
                 boardMustard);  // the tail
    for (float x : {-0.14f, 0.14f}) {
        AddBox(mesh, {x, 0.1f, 0}, {0.06f, 0.01f, 1.4f}, boardTeal);  // the stripes
    }
    for (float z : {-0.45f, 0.45f}) {
        AddBox(mesh, {0, 0.0f, z}, {0.34f, 0.05f, 0.26f}, padGlow);  // the hover pads
    }
}

}  // namespace

const std::vector<std::string>& CarriedMeshes::Kinds() {
    static const std::vector<std::string> kinds{"ShoeLeft",      "ShoeRight",    "Magnet",
                                                "Rocket",        "Cable",        "Hoverboard",
                                                "Hoverboard002", "Hoverboard003"};
    return kinds;
}

std::shared_ptr<Mesh> CarriedMeshes::Build(const std::string& kind) {
    auto mesh = std::make_shared<Mesh>("Carried." + kind);
    if (kind == "ShoeLeft") BuildShoe(*mesh, -1.0f);
    if (kind == "ShoeRight") BuildShoe(*mesh, 1.0f);
    if (kind == "Magnet") BuildMagnet(*mesh);
    if (kind == "Rocket") BuildRocket(*mesh);
    if (kind == "Cable") BuildCable(*mesh);
    if (kind == "Hoverboard") BuildHoverboard(*mesh, boardMustard, boardTeal);
    if (kind == "Hoverboard002") BuildHoverboard(*mesh, boardBrick, boardCream);
    if (kind == "Hoverboard003") BuildHoverboard(*mesh, boardSlate, boardPink);
    mesh->UpdateBounds();
    return mesh;
}
