// The code-made streets: each key builds the same street every time, exactly as long as it says,
// with the city going on to both sides into the fog, at a draw cost a software renderer keeps up
// with (its far part apart, for the low effects level to leave out), and with ground cut short
// enough along z that the curved world bends it smoothly.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "track/StreetSegmentMeshes.h"

namespace {

TEST(StreetSegmentMeshesTest, EveryStreetIsAsLongAsItSaysAndReachesIntoTheFogOnBothSides) {
    ASSERT_GE(StreetSegmentMeshes::Codes().size(), 4u);
    for (const std::string& key : StreetSegmentMeshes::Codes()) {
        SCOPED_TRACE(key);
        auto mesh = StreetSegmentMeshes::Build(key);
        auto far = StreetSegmentMeshes::Build(key + ".Far");
        EXPECT_EQ(mesh->Name(), "Street." + key);
        EXPECT_EQ(far->Name(), "Street." + key + ".Far");
        float half = StreetSegmentMeshes::Length(key) * 0.5f;
        ASSERT_GT(half, 0.0f);
        EXPECT_EQ(StreetSegmentMeshes::Length(key + ".Far"), half * 2.0f);
        ASSERT_FALSE(mesh->vertices.empty());
        ASSERT_FALSE(far->vertices.empty());
        float lowZ = 1e9f, highZ = -1e9f, left = 0, right = 0, leftTall = 0, rightTall = 0;
        for (const Vertex& vertex : mesh->vertices) {
            glm::vec3 p = vertex.position;
            if (std::abs(p.x) <= 8.5f) {  // the lanes' bed ends exactly at the segment's ends
                lowZ = std::min(lowZ, p.z);
                highZ = std::max(highZ, p.z);
            }
            // The near mesh alone has ground to the fog: without the far part no sky shows
            // below the horizon.
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        for (const Vertex& vertex : far->vertices) {
            glm::vec3 p = vertex.position;
            // A roof's eaves or a tree's crown may reach a little over the segment's ends.
            ASSERT_GE(p.z, -half - 3.0f);
            ASSERT_LE(p.z, half + 3.0f);
            if (std::abs(p.x) > 40.0f && p.y > 12.0f) {
                (p.x < 0 ? leftTall : rightTall) = std::max(p.x < 0 ? leftTall : rightTall, p.y);
            }
        }
        EXPECT_NEAR(lowZ, -half, 0.01f);
        EXPECT_NEAR(highZ, half, 0.01f);
        // A 16:9 view sees about 110 to each side at the fog's start.
        EXPECT_LT(left, -110.0f);
        EXPECT_GT(right, 110.0f);
        if (key.rfind("Bonus", 0) != 0) {
            // Something tall far out on both sides: a skyline, hills, cranes or a ship.
            EXPECT_GT(leftTall, 12.0f);
            EXPECT_GT(rightTall, 12.0f);
        }
        // Two draw calls a segment, of a size a software renderer draws several of a frame.
        EXPECT_LT(mesh->TriangleCount() + far->TriangleCount(), 16000u);
    }
}

TEST(StreetSegmentMeshesTest, TheSameKeyBuildsTheSameStreetAndAnUnknownOneNothing) {
    for (const std::string& key : StreetSegmentMeshes::MeshKeys()) {
        auto first = StreetSegmentMeshes::Build(key);
        auto second = StreetSegmentMeshes::Build(key);
        ASSERT_EQ(first->vertices.size(), second->vertices.size()) << key;
        for (size_t i = 0; i < first->vertices.size(); ++i) {
            ASSERT_EQ(first->vertices[i].position, second->vertices[i].position) << key;
        }
    }
    EXPECT_EQ(StreetSegmentMeshes::MeshKeys().size(), StreetSegmentMeshes::Codes().size() * 2);
    for (const char* unknownKey : {"Nowhere9", "Nowhere9.Far", ".Far"}) {
        EXPECT_TRUE(StreetSegmentMeshes::Build(unknownKey)->vertices.empty()) << unknownKey;
    }
    EXPECT_EQ(StreetSegmentMeshes::Length("Nowhere9"), 0.0f);
}

// The curved world bends each vertex by how far ahead it lies: a long ground face with vertices
// only at its ends would bend under the runner's feet too. No face on the ground near the lanes
// spans more than 5 along z.
TEST(StreetSegmentMeshesTest, GroundNearTheLanesComesInShortPieces) {
    for (const std::string& key : StreetSegmentMeshes::MeshKeys()) {
        SCOPED_TRACE(key);
        auto mesh = StreetSegmentMeshes::Build(key);
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            glm::vec3 a = mesh->vertices[mesh->indices[t]].position;
            glm::vec3 b = mesh->vertices[mesh->indices[t + 1]].position;
            glm::vec3 c = mesh->vertices[mesh->indices[t + 2]].position;
            bool nearGround = std::max({std::abs(a.x), std::abs(b.x), std::abs(c.x)}) < 20.0f &&
                              std::max({a.y, b.y, c.y}) < 1.0f;
            if (!nearGround) continue;
            float span = std::max({a.z, b.z, c.z}) - std::min({a.z, b.z, c.z});
            ASSERT_LE(span, 5.01f) << "a triangle at x " << a.x << ", z " << a.z;
        }
    }
}

}  // namespace
