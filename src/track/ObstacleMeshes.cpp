/*
 * Turns an obstacle or structure name into one finished mesh. Build compares the name with fixed
 * strings, lets the matching builder append its coloured parts to a new mesh, then orders the
 * triangles and updates the bounds. The builders share no state. Each writes out centres and full
 * sizes, so a part's face lies half its size from its centre, and details are set a few hundredths
 * proud of the surface they decorate to stay visible.
 */
#include "track/ObstacleMeshes.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"
#include "track/CityPalette.h"
#include "track/MeshParts.h"

namespace {

using MeshParts::AddBox;
using MeshParts::AddStripedBoard;
using MeshParts::AddTurnedBox;

void BuildBarrierLow(Mesh& mesh) {
    AddBox(mesh, {0, 0.25f, 0}, {4.4f, 0.5f, 0.4f}, CityPalette::slate);
    // The board reaches 0.45 either way from 0.95, so it starts at 0.5, exactly on top of the
    // base, and ends at 1.4.
    AddStripedBoard(mesh, {0, 0.95f, 0}, {4.4f, 0.9f, 0.5f}, 8, CityPalette::danger,
                    CityPalette::white);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 1.9f, 0.05f, 0}, {0.3f, 0.1f, 0.8f}, CityPalette::soot);
    }
}

void BuildBarrierHigh(Mesh& mesh) {
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 2.1f, 1.5f, 0}, {0.25f, 3.0f, 0.25f}, CityPalette::slate);
        AddBox(mesh, {side * 2.1f, 0.05f, 0}, {0.5f, 0.1f, 0.8f}, CityPalette::soot);
    }
    // Half of 1.0 below 2.5 leaves an opening 2 high. The bar is deeper than the posts, 0.4
    // against 0.25, so its stripes run across them unbroken.
    AddStripedBoard(mesh, {0, 2.5f, 0}, {4.4f, 1.0f, 0.4f}, 8, CityPalette::mustard,
                    CityPalette::soot);
}

void BuildBlockFull(Mesh& mesh) {
    AddBox(mesh, {0, 2.75f, 0}, {4.4f, 5.5f, 2.0f}, CityPalette::slate);
    AddBox(mesh, {0, 5.55f, 0}, {4.5f, 0.1f, 2.1f}, CityPalette::mustard);
    for (float face : {-1.0f, 1.0f}) {
        // The plate is 0.06 thick, so centred at 1.03 its back touches the block's face at 1.0 and
        // its front is at 1.06. The arms sit 0.02 further out and end at 1.08.
        float z = face * 1.03f;
        AddBox(mesh, {0, 2.9f, z}, {3.8f, 4.8f, 0.06f}, CityPalette::danger);
        // A cross whose arms stay inside the red plate.
        float armDegrees = glm::degrees(std::atan2(4.8f, 3.8f));
        // The angle is that of the plate's diagonal, about 51.6 degrees, and its mirror image,
        // 128.4. Turned so, a 5.4 by 0.5 arm reaches about 1.87 sideways and 2.27 up, just inside
        // the plate's half sizes of 1.9 and 2.4.
        for (float turn : {armDegrees, 180.0f - armDegrees}) {
            AddTurnedBox(mesh, {0, 2.9f, z + face * 0.02f}, {5.4f, 0.5f, 0.06f}, {0, 0, 1}, turn,
                         CityPalette::white);
        }
    }
}

void AddCone(Mesh& mesh, float x) {
    // The boxes are stacked without gaps, with tops at 0.08, 0.33, 0.48, 0.73 and 0.83. Changing
    // one height means moving the centres of those above it.
    AddBox(mesh, {x, 0.04f, 0}, {0.7f, 0.08f, 0.7f}, CityPalette::soot);
    AddBox(mesh, {x, 0.205f, 0}, {0.5f, 0.25f, 0.5f}, CityPalette::cone);
    AddBox(mesh, {x, 0.405f, 0}, {0.4f, 0.15f, 0.4f}, CityPalette::white);
    AddBox(mesh, {x, 0.605f, 0}, {0.3f, 0.25f, 0.3f}, CityPalette::cone);
    AddBox(mesh, {x, 0.78f, 0}, {0.16f, 0.1f, 0.16f}, CityPalette::white);
}

void BuildConesSlow(Mesh& mesh) {
    for (float x : {-1.8f, -0.9f, 0.0f, 0.9f, 1.8f}) AddCone(mesh, x);
}

void BuildTrainCar(Mesh& mesh) {
    constexpr float length = 25.0f;
    constexpr float half = length * 0.5f;
    AddBox(mesh, {0, 0.3f, 0}, {2.6f, 0.6f, length - 1.0f}, CityPalette::soot);
    AddBox(mesh, {0, 2.45f, 0}, {3.0f, 3.7f, length}, CityPalette::teal);
    AddBox(mesh, {0, 4.4f, 0}, {3.0f, 0.2f, length}, CityPalette::slate);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 1.52f, 1.5f, 0}, {0.04f, 0.3f, length}, CityPalette::cream);
        // The loop tests where a window's slot starts, not where the window ends, hence the margin
        // of 1.5. The last slot starts at 9.5 and its pane covers 9.6 to 11.2, short of the car's
        // end at 12.5.
        for (float z = -half + 2.0f; z < half - 1.5f; z += 2.5f) {
            AddBox(mesh, {side * 1.52f, 3.1f, z + 0.9f}, {0.04f, 0.9f, 1.6f}, CityPalette::glass);
        }
    }
    for (float end : {-1.0f, 1.0f}) {
        float z = end * (half + 0.04f);
        AddBox(mesh, {0, 2.45f, z}, {2.8f, 3.5f, 0.08f}, CityPalette::danger);
        AddBox(mesh, {0, 3.3f, z + end * 0.02f}, {2.0f, 0.8f, 0.06f}, CityPalette::glass);
        AddBox(mesh, {0, 1.9f, z + end * 0.02f}, {2.8f, 0.25f, 0.06f}, CityPalette::white);
        for (float side : {-1.0f, 1.0f}) {
            AddBox(mesh, {side * 0.9f, 1.2f, z + end * 0.02f}, {0.45f, 0.35f, 0.06f},
                   CityPalette::glassLit);
        }
    }
}

void BuildTrainRamp(Mesh& mesh) {
    constexpr float length = 12.0f, height = 4.5f, width = 3.0f;
    auto wedge = Primitives::Wedge("part", {width, height, length}, CityPalette::mustard);
    mesh.Append(*wedge, glm::mat4(1.0f));
    // Red bands across the slope, lying on it, so it reads as a way up and not a wall.
    float slopeDegrees = glm::degrees(std::atan2(height, length));
    // The slope runs along (0, height, length); swapping the two and negating one gives its
    // normal. Bands are 0.05 thick and lifted 0.03 along it, so their undersides clear the wedge
    // by 0.005. At t = 0.4 a band lies at y = 1.8, z = -1.2. The turn is negative because a
    // positive one about x would tip the +z end down.
    glm::vec3 up = glm::normalize(glm::vec3(0, length, -height));
    for (float t : {0.15f, 0.4f, 0.65f, 0.9f}) {
        glm::vec3 onSlope(0, height * t, -length * 0.5f + length * t);
        AddTurnedBox(mesh, onSlope + up * 0.03f, {width, 0.05f, 0.7f}, {1, 0, 0}, -slopeDegrees,
                     CityPalette::danger);
    }
}

void BuildWall(Mesh& mesh, float edgeX) {
    constexpr float length = 12.0f;
    AddBox(mesh, {edgeX, 1.4f, 0}, {0.3f, 2.8f, length}, CityPalette::teal);
    AddBox(mesh, {edgeX, 2.9f, 0}, {0.4f, 0.2f, length}, CityPalette::mustard);
    // Posts stand at -6, -3, 0, 3 and 6, both ends included. The extra 0.01 keeps the last one if
    // a changed length or spacing makes the sum round slightly past the end.
    for (float z = -length * 0.5f; z <= length * 0.5f + 0.01f; z += 3.0f) {
        AddBox(mesh, {edgeX, 1.5f, z}, {0.4f, 3.0f, 0.3f}, CityPalette::slate);
    }
}

// The locomotive that drives toward the runner: its nose faces -z, with a windscreen and two
// headlights; its horn lights are a mesh of their own ("TrainMovingLights"), switched on as it
// honks.
void BuildTrainMoving(Mesh& mesh) {
    constexpr float length = 25.0f;
    constexpr float half = length * 0.5f;
    AddBox(mesh, {0, 0.3f, 0}, {2.6f, 0.6f, length - 1.0f}, CityPalette::soot);
    AddBox(mesh, {0, 2.45f, 0}, {3.0f, 3.7f, length}, CityPalette::brick);
    AddBox(mesh, {0, 4.4f, 0}, {3.0f, 0.2f, length}, CityPalette::slate);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 1.52f, 1.6f, 0}, {0.04f, 0.5f, length}, CityPalette::cream);
        for (float z = -half + 4.0f; z < half - 1.5f; z += 3.0f) {
            AddBox(mesh, {side * 1.52f, 3.1f, z + 0.9f}, {0.04f, 0.9f, 1.8f}, CityPalette::glass);
        }
    }
    // The nose: a yellow warning face, a wide windscreen, a black skirt and the headlights.
    float nose = -half - 0.04f;
    AddBox(mesh, {0, 2.45f, nose}, {3.0f, 3.7f, 0.08f}, CityPalette::craneYellow);
    // Layers step toward -z, each front a little ahead of what it covers: the yellow face at
    // -12.58, this surround at -12.59, the glass at -12.61. Reordering these offsets would bury a
    // layer.
    AddBox(mesh, {0, 3.35f, nose - 0.02f}, {2.6f, 1.0f, 0.06f}, CityPalette::soot);
    AddBox(mesh, {0, 3.35f, nose - 0.04f}, {2.3f, 0.8f, 0.06f}, CityPalette::glass);
    AddStripedBoard(mesh, {0, 0.9f, nose - 0.03f}, {3.0f, 0.6f, 0.06f}, 6, CityPalette::soot,
                    CityPalette::craneYellow);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 0.95f, 1.75f, nose - 0.05f}, {0.55f, 0.4f, 0.08f}, CityPalette::cream);
    }
    AddBox(mesh, {0, 2.45f, half + 0.04f}, {2.8f, 3.5f, 0.08f}, CityPalette::danger);
}

// Uses the locomotive's own coordinates, so both meshes must be placed at the same origin. The two
// lower lamps share the headlights' centres but are larger and reach -12.65 against -12.63, which
// hides the cream ones. Moving the headlights means changing both builders.
void BuildTrainMovingLights(Mesh& mesh) {
    constexpr float nose = -12.5f - 0.1f;
    const Color bright{1.0f, 0.98f, 0.80f, 1};
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 0.95f, 1.75f, nose}, {0.7f, 0.55f, 0.1f}, bright);
    }
    AddBox(mesh, {0, 4.2f, nose}, {0.6f, 0.3f, 0.1f}, bright);
    AddBox(mesh, {0, 4.6f, -11.5f}, {0.4f, 0.4f, 0.4f}, CityPalette::danger);
}

// Two cars coupled, 39 long, whose roof is ground from end to end: run along it.
void BuildTrainLong(Mesh& mesh) {
    constexpr float car = 19.0f;
    // Each 19 long car is centred 10 from the middle, so they cover 0.5 to 19.5 on either side.
    // The gap of 1.0 left between them is what the coupling and its roof piece fill.
    for (float middle : {-10.0f, 10.0f}) {
        AddBox(mesh, {0, 0.3f, middle}, {2.6f, 0.6f, car - 1.0f}, CityPalette::soot);
        AddBox(mesh, {0, 2.45f, middle}, {3.0f, 3.7f, car}, CityPalette::steelBlue);
        AddBox(mesh, {0, 4.4f, middle}, {3.0f, 0.2f, car}, CityPalette::slate);
        for (float side : {-1.0f, 1.0f}) {
            AddBox(mesh, {side * 1.52f, 1.5f, middle}, {0.04f, 0.3f, car}, CityPalette::cream);
            for (float z = middle - car * 0.5f + 1.5f; z < middle + car * 0.5f - 1.5f; z += 2.5f) {
                AddBox(mesh, {side * 1.52f, 3.1f, z + 0.9f}, {0.04f, 0.9f, 1.6f},
                       CityPalette::glass);
            }
        }
    }
    // The coupling between the cars, bridged at roof height so the roof runs on.
    AddBox(mesh, {0, 2.45f, 0}, {2.4f, 3.4f, 1.0f}, CityPalette::soot);
    AddBox(mesh, {0, 4.4f, 0}, {3.0f, 0.2f, 1.0f}, CityPalette::slate);
    for (float end : {-1.0f, 1.0f}) {
        float z = end * 19.54f;
        AddBox(mesh, {0, 2.45f, z}, {2.8f, 3.5f, 0.08f}, CityPalette::danger);
        AddBox(mesh, {0, 3.3f, z + end * 0.02f}, {2.0f, 0.8f, 0.06f}, CityPalette::glass);
        AddBox(mesh, {0, 1.9f, z + end * 0.02f}, {2.8f, 0.25f, 0.06f}, CityPalette::white);
    }
}

// A brick tunnel 30 long over all three lanes: thick side walls, a roof 8 up, a portal at each
// end with a yellow and black band over the opening, and lamps along the ceiling.
void BuildTunnel(Mesh& mesh) {
    constexpr float length = 30.0f, half = length * 0.5f, height = 8.0f;
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 9.0f, height * 0.5f, 0}, {2.0f, height, length}, CityPalette::brick);
        AddBox(mesh, {side * 7.95f, 0.5f, 0}, {0.1f, 1.0f, length}, CityPalette::concrete);
        for (float z = -half + 5.0f; z < half; z += 10.0f) {
            AddBox(mesh, {side * 7.95f, 3.0f, z}, {0.1f, 0.3f, 1.2f}, CityPalette::glassLit);
        }
    }
    AddBox(mesh, {0, height + 0.75f, 0}, {20.0f, 1.5f, length}, CityPalette::brick);
    AddBox(mesh, {0, height + 1.55f, 0}, {20.4f, 0.1f, length}, CityPalette::slate);
    for (float z = -half + 2.5f; z < half; z += 5.0f) {
        AddBox(mesh, {0, height - 0.05f, z}, {1.2f, 0.1f, 0.6f}, CityPalette::glassLit);
    }
    for (float end : {-1.0f, 1.0f}) {
        float z = end * (half + 0.3f);
        // The portal: a frame a little proud of the tunnel, and a warning band over the mouth.
        for (float side : {-1.0f, 1.0f}) {
            AddBox(mesh, {side * 9.25f, (height + 2.0f) * 0.5f, z}, {2.5f, height + 2.0f, 0.6f},
                   CityPalette::cream);
        }
        AddBox(mesh, {0, height + 1.0f, z}, {21.0f, 2.0f, 0.6f}, CityPalette::cream);
        // The band hangs from 8.0 down to 7.4, which is the clear height at the mouth. It is 16
        // wide to fit between the portal's inner faces at x = 8, giving stripes 1.0 wide, and 0.02
        // deeper than the frame so it shows on both sides.
        AddStripedBoard(mesh, {0, height - 0.3f, z}, {16.0f, 0.6f, 0.62f}, 16, CityPalette::mustard,
                        CityPalette::soot);
    }
}

// An arch over all three lanes on two pillars beside the track, a banner across its top.
void BuildGate(Mesh& mesh) {
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 9.0f, 5.0f, 0}, {1.4f, 10.0f, 1.4f}, CityPalette::teal);
        AddBox(mesh, {side * 9.0f, 0.3f, 0}, {2.0f, 0.6f, 2.0f}, CityPalette::slate);
        AddBox(mesh, {side * 9.0f, 10.3f, 0}, {1.8f, 0.6f, 1.8f}, CityPalette::mustard);
    }
    AddBox(mesh, {0, 10.0f, 0}, {19.4f, 1.2f, 1.0f}, CityPalette::teal);
    // The banner fills 8.4 to 9.4, ending right under the beam, so 8.4 is the height left to pass
    // through.
    AddStripedBoard(mesh, {0, 8.9f, 0}, {16.0f, 1.0f, 0.3f}, 10, CityPalette::gold,
                    CityPalette::white);
    AddBox(mesh, {0, 11.2f, 0}, {6.0f, 1.6f, 0.3f}, CityPalette::danger);
}

// A wide puddle across the lane: splashing through only slows the runner down.
void BuildPuddleSlow(Mesh& mesh) {
    AddBox(mesh, {0, 0.03f, 0}, {4.4f, 0.06f, 3.2f}, CityPalette::waterDeep, false);
    // The layers overlap in height, but their tops rise from 0.06 to 0.08 to 0.09, so each smaller
    // one shows above the last.
    AddBox(mesh, {0, 0.05f, 0}, {3.6f, 0.06f, 2.4f}, CityPalette::water, false);
    AddBox(mesh, {0.6f, 0.07f, -0.3f}, {1.2f, 0.04f, 0.6f}, CityPalette::glass, false);
}

}  // namespace

const std::vector<std::string>& ObstacleMeshes::Kinds() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. Each
    // name must match a string in Build exactly, case included; a misspelt one would yield an
    // empty mesh without an error.
    static const std::vector<std::string> kinds = {
        "BarrierLow", "BarrierHigh", "BlockFull",   "ConesSlow", "TrainCar",  "TrainRamp",
        "WallLeft",   "WallRight",   "TrainMoving", "TrainLong", "PuddleSlow"};
    return kinds;
}

const std::vector<std::string>& ObstacleMeshes::Structures() {
    static const std::vector<std::string> structures = {"TrainMovingLights", "Tunnel", "Gate"};
    return structures;
}

std::shared_ptr<Mesh> ObstacleMeshes::Build(const std::string& kind) {
    auto mesh = std::make_shared<Mesh>("Obstacle." + kind);
    // The names are distinct, so at most one test succeeds. A new name needs a line here as well
    // as an entry in Kinds or Structures.
    if (kind == "BarrierLow") BuildBarrierLow(*mesh);
    if (kind == "BarrierHigh") BuildBarrierHigh(*mesh);
    if (kind == "BlockFull") BuildBlockFull(*mesh);
    if (kind == "ConesSlow") BuildConesSlow(*mesh);
    if (kind == "TrainCar") BuildTrainCar(*mesh);
    if (kind == "TrainRamp") BuildTrainRamp(*mesh);
    if (kind == "WallLeft") BuildWall(*mesh, -2.5f);
    if (kind == "WallRight") BuildWall(*mesh, 2.5f);
    if (kind == "TrainMoving") BuildTrainMoving(*mesh);
    if (kind == "TrainMovingLights") BuildTrainMovingLights(*mesh);
    if (kind == "TrainLong") BuildTrainLong(*mesh);
    if (kind == "Tunnel") BuildTunnel(*mesh);
    if (kind == "Gate") BuildGate(*mesh);
    if (kind == "PuddleSlow") BuildPuddleSlow(*mesh);
    // These steps need the complete geometry, so they come after every builder; parts appended
    // later would be neither ordered nor counted in the bounds.
    MeshParts::OrderForDepthTest(*mesh);
    mesh->UpdateBounds();
    return mesh;
}
