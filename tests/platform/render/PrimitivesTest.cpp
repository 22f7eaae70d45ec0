/*
 * Builds primitive meshes in memory and checks their geometry without drawing anything. One helper
 * walks the triangles of closed shapes to see that vertex order and stored normals agree and point
 * outward. The other checks cover sizes, bounds and what Append does to positions, colours and
 * indices.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Primitives.h"

namespace {

// Every triangle of a closed shape winds with its normal pointing away from the centre.
void ExpectOutwardFaces(const Mesh& mesh, glm::vec3 centre, const char* name) {
    ASSERT_FALSE(mesh.indices.empty()) << name;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 winding = glm::cross(b.position - a.position, c.position - a.position);
        glm::vec3 faceCentre = (a.position + b.position + c.position) / 3.0f;
        // The cross product follows the order of the corners, so a triangle with two indices
        // swapped gives a negative value here even when its normals are right.
        EXPECT_GT(glm::dot(winding, a.normal), 0.0f) << name << " triangle " << i / 3;
        // The small negative margin leaves room for float rounding.
        EXPECT_GT(glm::dot(a.normal, faceCentre - centre), -1e-4f) << name << " triangle " << i / 3;
    }
}

TEST(PrimitivesTest, ClosedShapesFaceOutwardAndKnowTheirBounds) {
    ExpectOutwardFaces(*Primitives::Box("box", {2, 4, 6}), {0, 0, 0}, "box");
    ExpectOutwardFaces(*Primitives::Cylinder("cylinder", 1, 3, 8), {0, 0, 0}, "cylinder");
    ExpectOutwardFaces(*Primitives::Sphere("sphere", 1, 6, 8), {0, 0, 0}, "sphere");
    ExpectOutwardFaces(*Primitives::Capsule("capsule", 0.5f, 2, 8), {0, 0, 0}, "capsule");
    // The wedge is tested from a centre of its own, not from the origin as the shapes above are.
    ExpectOutwardFaces(*Primitives::Wedge("wedge", {5, 4.5f, 10}), {0, 1.2f, 1.5f}, "wedge");

    auto box = Primitives::Box("box", {2, 4, 6});
    EXPECT_EQ(box->TriangleCount(), 12u);
    // The size is the full width, so the farthest corner is at (1, 2, 3), about 3.742 from the
    // centre.
    EXPECT_NEAR(box->boundsRadius, glm::length(glm::vec3(1, 2, 3)), 1e-5f);
    auto plane = Primitives::Plane("plane", {10, 20});
    EXPECT_EQ(plane->vertices[0].normal, glm::vec3(0, 1, 0));
}

TEST(PrimitivesTest, MergingMovesTintsAndReindexes) {
    Mesh merged("merged");
    auto box = Primitives::Box("box", {1, 1, 1}, {1, 0.5f, 0.5f, 1});
    merged.Append(*box, glm::mat4(1.0f));
    glm::mat4 moved(1.0f);
    // glm stores matrices by column, so column 3 holds the translation.
    moved[3] = glm::vec4(10, 0, 0, 1);
    merged.Append(*box, moved, {0.5f, 1, 1, 1});
    merged.UpdateBounds();
    ASSERT_EQ(merged.vertices.size(), box->vertices.size() * 2);
    // The second copy's indices must be shifted by the vertices already there; unshifted, the last
    // one would point into the first copy.
    EXPECT_EQ(merged.indices.back(), static_cast<uint32_t>(merged.vertices.size() - 1));
    EXPECT_EQ(merged.vertices.back().position.x, 10.5f);
    // The tint given to Append multiplies the box's own colour: (1, 0.5, 0.5) by (0.5, 1, 1) gives
    // 0.5 in each.
    EXPECT_EQ(merged.vertices.back().color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // The two boxes span -0.5 to 10.5 along x, so the middle is 5.
    EXPECT_NEAR(merged.boundsCenter.x, 5.0f, 1e-5f);
}

}  // namespace
