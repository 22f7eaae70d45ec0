#include "track/ObstacleMeshes.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "track/CityPalette.h"
#include "track/MeshParts.h"

namespace {

using MeshParts::AddBox;

// A box turned by `degrees` about the axis, around its own centre.
void AddTurnedBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 axis, float degrees,
                  const Color& color) {
    auto box = Primitives::Box("part", size, color);
    glm::mat4 place = glm::translate(glm::mat4(1.0f), center);
    mesh.Append(*box, glm::rotate(place, glm::radians(degrees), axis));
}

// `count` stripes side by side across x, alternating two colours, on a board of `size` at
// `center`. Stripes stand a hair proud of the board's faces so they read from both sides.
void AddStripedBoard(Mesh& mesh, glm::vec3 center, glm::vec3 size, int count, const Color& first,
                     const Color& second) {
    float width = size.x / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        float x = center.x - size.x * 0.5f + width * (static_cast<float>(i) + 0.5f);
        AddBox(mesh, {x, center.y, center.z}, {width, size.y, size.z}, i % 2 ? second : first);
    }
}

void BuildBarrierLow(Mesh& mesh) {
    AddBox(mesh, {0, 0.25f, 0}, {4.4f, 0.5f, 0.4f}, CityPalette::slate);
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
    AddStripedBoard(mesh, {0, 2.5f, 0}, {4.4f, 1.0f, 0.4f}, 8, CityPalette::mustard,
                    CityPalette::soot);
}

void BuildBlockFull(Mesh& mesh) {
    AddBox(mesh, {0, 2.75f, 0}, {4.4f, 5.5f, 2.0f}, CityPalette::slate);
    AddBox(mesh, {0, 5.55f, 0}, {4.5f, 0.1f, 2.1f}, CityPalette::mustard);
    for (float face : {-1.0f, 1.0f}) {
        float z = face * 1.03f;
        AddBox(mesh, {0, 2.9f, z}, {3.8f, 4.8f, 0.06f}, CityPalette::danger);
        // A cross whose arms stay inside the red plate.
        float armDegrees = glm::degrees(std::atan2(4.8f, 3.8f));
        for (float turn : {armDegrees, 180.0f - armDegrees}) {
            AddTurnedBox(mesh, {0, 2.9f, z + face * 0.02f}, {5.4f, 0.5f, 0.06f}, {0, 0, 1}, turn,
                         CityPalette::white);
        }
    }
}

void AddCone(Mesh& mesh, float x) {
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
    for (float z = -length * 0.5f; z <= length * 0.5f + 0.01f; z += 3.0f) {
        AddBox(mesh, {edgeX, 1.5f, z}, {0.4f, 3.0f, 0.3f}, CityPalette::slate);
    }
}

}  // namespace

const std::vector<std::string>& ObstacleMeshes::Kinds() {
    static const std::vector<std::string> kinds = {"BarrierLow", "BarrierHigh", "BlockFull",
                                                   "ConesSlow",  "TrainCar",    "TrainRamp",
                                                   "WallLeft",   "WallRight"};
    return kinds;
}

std::shared_ptr<Mesh> ObstacleMeshes::Build(const std::string& kind) {
    auto mesh = std::make_shared<Mesh>("Obstacle." + kind);
    if (kind == "BarrierLow") BuildBarrierLow(*mesh);
    if (kind == "BarrierHigh") BuildBarrierHigh(*mesh);
    if (kind == "BlockFull") BuildBlockFull(*mesh);
    if (kind == "ConesSlow") BuildConesSlow(*mesh);
    if (kind == "TrainCar") BuildTrainCar(*mesh);
    if (kind == "TrainRamp") BuildTrainRamp(*mesh);
    if (kind == "WallLeft") BuildWall(*mesh, -2.5f);
    if (kind == "WallRight") BuildWall(*mesh, 2.5f);
    mesh->UpdateBounds();
    return mesh;
}
