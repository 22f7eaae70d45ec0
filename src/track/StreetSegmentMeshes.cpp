#include "track/StreetSegmentMeshes.h"

#include <array>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"
#include "track/CityPalette.h"
#include "track/MeshParts.h"

namespace {

// A small deterministic generator seeded by the code, so a segment looks the same every run.
class Dice {
public:
    explicit Dice(const std::string& seed) {
        for (char c : seed) state = state * 131u + static_cast<uint8_t>(c);
    }
    float Between(float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
    int Pick(int count) {
        return static_cast<int>(Between(0.0f, static_cast<float>(count) - 0.001f));
    }

private:
    uint32_t state = 2166136261u;
};

using MeshParts::AddBox;

void AddRails(Mesh& mesh, float length) {
    for (float lane : {-5.0f, 0.0f, 5.0f}) {
        for (float side : {-0.75f, 0.75f}) {
            AddBox(mesh, {lane + side, 0.12f, length * 0.5f}, {0.14f, 0.14f, length},
                   CityPalette::rail);
        }
        for (float z = 1.0f; z < length; z += 2.0f) {
            AddBox(mesh, {lane, 0.04f, z}, {2.2f, 0.08f, 0.5f}, CityPalette::sleeper);
        }
    }
}

void AddGround(Mesh& mesh, float length) {
    AddBox(mesh, {0, -0.1f, length * 0.5f}, {15.0f, 0.2f, length}, CityPalette::gravel);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 7.75f, 0.15f, length * 0.5f}, {0.5f, 0.5f, length}, CityPalette::curb);
        AddBox(mesh, {side * 9.5f, 0.1f, length * 0.5f}, {3.0f, 0.4f, length},
               CityPalette::sidewalk);
    }
}

void AddWindows(Mesh& mesh, float faceX, float facing, float zStart, float width, float height,
                Dice& dice) {
    for (float y = 2.5f; y + 1.2f < height; y += 3.0f) {
        for (float z = zStart + 1.2f; z + 1.0f < zStart + width; z += 2.4f) {
            const Color& pane =
                dice.Between(0, 1) < 0.2f ? CityPalette::glassLit : CityPalette::glass;
            AddBox(mesh, {faceX + facing * 0.05f, y, z + 0.5f}, {0.1f, 1.4f, 1.1f}, pane);
        }
    }
}

void AddBuilding(Mesh& mesh, float side, float zStart, float width, Dice& dice) {
    static const std::array<Color, 4> walls = {CityPalette::brick, CityPalette::teal,
                                               CityPalette::mustard, CityPalette::cream};
    float height = dice.Between(7.0f, 20.0f);
    float depth = dice.Between(6.0f, 9.0f);
    float inner = side * 11.0f;
    Color wall = walls[dice.Pick(static_cast<int>(walls.size()))];
    AddBox(mesh, {inner + side * depth * 0.5f, height * 0.5f, zStart + width * 0.5f},
           {depth, height, width - 0.3f}, wall);
    AddBox(mesh, {inner + side * depth * 0.5f, height + 0.25f, zStart + width * 0.5f},
           {depth + 0.3f, 0.5f, width}, CityPalette::slate);
    AddWindows(mesh, inner, -side, zStart, width, height, dice);
}

void AddTree(Mesh& mesh, glm::vec3 base) {
    auto trunk = Primitives::Cylinder("trunk", 0.2f, 2.0f, 6, CityPalette::bark);
    mesh.Append(*trunk, glm::translate(glm::mat4(1.0f), base + glm::vec3(0, 1.0f, 0)));
    auto crown = Primitives::Sphere("crown", 1.2f, 4, 6, CityPalette::leaf);
    mesh.Append(*crown, glm::translate(glm::mat4(1.0f), base + glm::vec3(0, 2.8f, 0)));
}

void AddLamp(Mesh& mesh, glm::vec3 base, float side) {
    AddBox(mesh, base + glm::vec3(0, 2.5f, 0), {0.15f, 5.0f, 0.15f}, CityPalette::slate);
    AddBox(mesh, base + glm::vec3(-side * 0.6f, 5.0f, 0), {1.3f, 0.15f, 0.2f}, CityPalette::slate);
    AddBox(mesh, base + glm::vec3(-side * 1.1f, 4.85f, 0), {0.4f, 0.15f, 0.3f},
           CityPalette::glassLit);
}

void AddSide(Mesh& mesh, float side, float length, const std::string& code, Dice& dice) {
    bool park = code == "A01" && side > 0;
    if (park) {
        AddBox(mesh, {side * 15.0f, 0.05f, length * 0.5f}, {8.0f, 0.1f, length}, CityPalette::leaf);
        for (float z = 3.0f; z < length; z += 6.0f) AddTree(mesh, {side * 13.5f, 0, z});
        return;
    }
    float z = 0.0f;
    while (z < length - 0.5f) {
        float width = std::min(dice.Between(4.5f, 8.0f), length - z);
        AddBuilding(mesh, side, z, width, dice);
        z += width;
    }
    AddLamp(mesh, {side * 8.6f, 0, length * 0.5f}, side);
}

}  // namespace

const std::vector<std::string>& StreetSegmentMeshes::Codes() {
    static const std::vector<std::string> codes = {"A00", "A01", "A02", "A03"};
    return codes;
}

std::shared_ptr<Mesh> StreetSegmentMeshes::Build(const std::string& code) {
    auto mesh = std::make_shared<Mesh>("Street." + code);
    Dice dice(code);
    AddGround(*mesh, segmentLength);
    AddRails(*mesh, segmentLength);
    for (float side : {-1.0f, 1.0f}) AddSide(*mesh, side, segmentLength, code, dice);
    if (code == "A02") {
        // An iron footbridge across the street, well above the tallest train.
        AddBox(*mesh, {0, 9.0f, 10.0f}, {22.0f, 0.6f, 2.4f}, CityPalette::slate);
        AddBox(*mesh, {0, 9.8f, 9.0f}, {22.0f, 1.0f, 0.15f}, CityPalette::mustard);
        AddBox(*mesh, {0, 9.8f, 11.0f}, {22.0f, 1.0f, 0.15f}, CityPalette::mustard);
    }
    mesh->UpdateBounds();
    return mesh;
}
