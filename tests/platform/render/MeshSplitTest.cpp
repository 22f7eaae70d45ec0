// A mesh split into parts: its triangles grouped by key, each part bounded by boxes a cell wide.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Mesh.h"

namespace {

// A flat triangle with its corner at (x, 0, z), `height` high at its tip.
void AddTriangle(Mesh& mesh, float x, float z, float height) {
    auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (glm::vec3 corner : {glm::vec3(x, 0, z), glm::vec3(x + 1, 0, z), glm::vec3(x, height, z)}) {
        Vertex vertex;
        vertex.position = corner;
        mesh.vertices.push_back(vertex);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

TEST(MeshSplitTest, GroupsTrianglesByKeyInOrderAndBoundsEachPartByCells) {
    Mesh mesh("split");
    AddTriangle(mesh, 0, 0, 1);   // key 7
    AddTriangle(mesh, 30, 0, 5);  // key 2, a cell of its own
    AddTriangle(mesh, 2, 1, 3);   // key 7, the first one's cell
    AddTriangle(mesh, 40, 0, 2);  // key 2
    ASSERT_TRUE(mesh.SplitIntoParts({7, 2, 7, 2}, 12.0f));

    ASSERT_EQ(mesh.parts.size(), 2u);
    EXPECT_EQ(mesh.parts[0].firstIndex, 0u);
    EXPECT_EQ(mesh.parts[0].indexCount, 6u);
    EXPECT_EQ(mesh.parts[1].firstIndex, 6u);
    EXPECT_EQ(mesh.parts[1].indexCount, 6u);
    // Key 2 first, its triangles in their order; then key 7's.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{3, 4, 5, 9, 10, 11, 0, 1, 2, 6, 7, 8}));
    // Key 2's triangles fall in two cells, the taller first; key 7's share one.
    ASSERT_EQ(mesh.parts[0].boxes.size(), 2u);
    EXPECT_EQ(mesh.parts[0].boxes[0].high, glm::vec3(31, 5, 0));
    EXPECT_EQ(mesh.parts[0].boxes[1].low, glm::vec3(40, 0, 0));
    ASSERT_EQ(mesh.parts[1].boxes.size(), 1u);
    EXPECT_EQ(mesh.parts[1].boxes[0].low, glm::vec3(0, 0, 0));
    EXPECT_EQ(mesh.parts[1].boxes[0].high, glm::vec3(3, 3, 1));
}

TEST(MeshSplitTest, KeysThatDoNotFitTheTrianglesLeaveTheMeshWhole) {
    Mesh mesh("whole");
    for (int i = 0; i < 40; ++i) AddTriangle(mesh, static_cast<float>(i), 0, 1);
    std::vector<uint32_t> indices = mesh.indices;
    std::vector<int> tooMany(40);
    for (int i = 0; i < 40; ++i) tooMany[i] = i;
    EXPECT_FALSE(mesh.SplitIntoParts(tooMany, 12.0f));
    EXPECT_FALSE(mesh.SplitIntoParts({1, 2}, 12.0f));
    EXPECT_TRUE(mesh.parts.empty());
    EXPECT_EQ(mesh.indices, indices);
}

}  // namespace
