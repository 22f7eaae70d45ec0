// A building's near end wall (toward -z, where the camera looks from) is built only where it can
// be seen: in full when nothing stands close before it, and otherwise a strip along the street
// face, a band under the neighbour's roof, what rises above the neighbour and what reaches out
// past its back.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "track/StreetBuildings.h"

namespace {

using StreetBuildings::Lot;

// The area of the faces looking toward -z in the plane z = `z`.
float NearEndArea(const Mesh& mesh, float z) {
    float area = 0.0f;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
        glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        glm::vec3 normal = glm::cross(b - a, c - a);
        bool inPlane =
            std::abs(a.z - z) < 0.001f && std::abs(b.z - z) < 0.001f && std::abs(c.z - z) < 0.001f;
        if (inPlane && normal.z < 0.0f) area += glm::length(normal) * 0.5f;
    }
    return area;
}

TEST(StreetBuildingsTest, ANearEndWallIsBuiltWhereTheNeighbourBeforeItLeavesItInView) {
    // A block 10 deep and 12 tall; its body's near end stands 0.15 inside its lot.
    constexpr float depth = 10.0f, height = 12.0f;
    struct Case {
        const char* name;
        float shelter, shelterDepth, area;
    };
    for (Case c : {
             Case{"nothing before it: the whole wall", 0.0f, 0.0f, depth * height},
             // Hidden below 12 - 2.5: a strip 1.5 deep there, then the band of 2.5 in full.
             Case{"a taller, deeper neighbour", 20.0f, 12.0f, 1.5f * 9.5f + depth * 2.5f},
             Case{"a lower neighbour", 6.0f, 12.0f, 1.5f * 3.5f + depth * 8.5f},
             Case{"a shallower neighbour", 20.0f, 6.0f,
                  1.5f * 9.5f + depth * 2.5f + (depth - 6.0f) * 9.5f},
         }) {
        SCOPED_TRACE(c.name);
        Mesh mesh("block");
        MeshParts::Dice dice("block");
        Lot lot{1.0f, 12.0f, 0.0f, 8.0f, depth, c.shelter, c.shelterDepth};
        StreetBuildings::Block(mesh, lot, height, Color{0.5f, 0.5f, 0.5f, 1.0f}, dice);
        EXPECT_NEAR(NearEndArea(mesh, 0.15f), c.area, 0.01f);
    }
}

}  // namespace
