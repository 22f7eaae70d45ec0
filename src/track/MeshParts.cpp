/*
 * Builds flat-shaded, vertex-coloured shapes by appending them to a mesh the caller owns. The
 * builders break their shapes down to AddQuad and AddTriangle, which take corners and a rough
 * outward direction and settle winding and normal themselves. Shade and Dice help to vary colours
 * and choices repeatably. OrderForDepthTest works on the finished index list, so it belongs after
 * the last part has been added.
 */
#include "track/MeshParts.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"

namespace MeshParts {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// One flat triangle whose front faces `outward` (the winding is swapped when it does not).
void AddTriangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward,
                 const Color& color) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    // Only the sign of the dot product counts, so `outward` may be of any length and merely
    // roughly right. Corners (0,0,0), (1,0,0), (0,1,0) give normal (0,0,1); with `outward`
    // (0,0,-1) the dot is -1, so b and c swap and the normal turns to -z.
    if (glm::dot(normal, outward) < 0.0f) {
        std::swap(b, c);
        normal = -normal;
    }
    float length = glm::length(normal);
    // Corners in one line or at one point have no normal, and dividing by the zero length would
    // put NaN into the vertices.
    if (length <= 0.0f) return;
    normal /= length;
    // Read before the pushes, the vertex count is the index that the first new corner will get.
    auto first = static_cast<uint32_t>(mesh.vertices.size());
    glm::vec4 rgba = ToVec4(color);
    mesh.vertices.push_back({a, normal, rgba, {0, 0}});
    mesh.vertices.push_back({b, normal, rgba, {1, 0}});
    mesh.vertices.push_back({c, normal, rgba, {1, 1}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

// A flat quad a-b-c-d (in order round its edge) as four shared vertices and two triangles.
void AddQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
             const Color& color) {
    // The normal comes from a, b and c alone, so d has to lie in their plane.
    glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, outward) < 0.0f) {
        // Swapping b and d reverses the order round the edge but keeps the diagonal a-c, along
        // which the two triangles are split.
        std::swap(b, d);
        normal = -normal;
    }
    float length = glm::length(normal);
    if (length <= 0.0f) return;
    normal /= length;
    auto first = static_cast<uint32_t>(mesh.vertices.size());
    glm::vec4 rgba = ToVec4(color);
    mesh.vertices.push_back({a, normal, rgba, {0, 0}});
    mesh.vertices.push_back({b, normal, rgba, {1, 0}});
    mesh.vertices.push_back({c, normal, rgba, {1, 1}});
    mesh.vertices.push_back({d, normal, rgba, {0, 1}});
    mesh.indices.insert(mesh.indices.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

namespace {

// Long parts are cut into pieces no longer than this along z: the curved world bends each vertex
// by its distance ahead, so a long face with vertices only at its ends would bend even where it
// is near, under the runner's feet.
constexpr float longestPiece = 5.0f;

// The small tolerance keeps rounding from adding a piece when the length is a multiple of 5. A
// length of 12 gives 2.4, so 3 pieces of 4; a length of 0 still gives 1, so callers never divide
// by zero.
int PiecesAlongZ(float length) {
    return std::max(1, static_cast<int>(std::ceil(length / longestPiece - 0.001f)));
}

}  // namespace

// `size` is the full extent about `center`. A box 12 long at z = 0 becomes pieces from -6 to -2,
// -2 to 2 and 2 to 6, each with its own sides and top. Passing false for `bottom` or `nearEnd`
// leaves out the underside or the face toward -z.
void AddBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, const Color& color, bool bottom,
            bool nearEnd) {
    glm::vec3 h = size * 0.5f;
    int pieces = PiecesAlongZ(size.z);
    float step = size.z / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        float zNear = center.z - h.z + step * static_cast<float>(i);
        float zFar = zNear + step;
        auto p = [&](float x, float y, bool far) {
            return glm::vec3(center.x + x * h.x, center.y + y * h.y, far ? zFar : zNear);
        };
        // End faces go only on the first and last piece; at the cuts between pieces they would lie
        // hidden inside the box.
        if (i == 0 && nearEnd) {
            AddQuad(mesh, p(-1, -1, false), p(1, -1, false), p(1, 1, false), p(-1, 1, false),
                    {0, 0, -1}, color);
        }
        if (i == pieces - 1) {
            AddQuad(mesh, p(1, -1, true), p(-1, -1, true), p(-1, 1, true), p(1, 1, true), {0, 0, 1},
                    color);
        }
        AddQuad(mesh, p(-1, -1, true), p(-1, -1, false), p(-1, 1, false), p(-1, 1, true),
                {-1, 0, 0}, color);
        AddQuad(mesh, p(1, -1, false), p(1, -1, true), p(1, 1, true), p(1, 1, false), {1, 0, 0},
                color);
        AddQuad(mesh, p(-1, 1, false), p(1, 1, false), p(1, 1, true), p(-1, 1, true), {0, 1, 0},
                color);
        if (bottom) {
            AddQuad(mesh, p(-1, -1, true), p(1, -1, true), p(1, -1, false), p(-1, -1, false),
                    {0, -1, 0}, color);
        }
    }
}

void AddTurnedBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 axis, float degrees,
                  const Color& color) {
    // The box is made about the origin and the matrix turns it before moving it, so it spins about
    // its own middle. Built at `center` first, it would swing round the mesh's origin instead.
    Mesh box("part");
    AddBox(box, {0, 0, 0}, size, color);
    glm::mat4 place = glm::translate(glm::mat4(1.0f), center);
    mesh.Append(box, glm::rotate(place, glm::radians(degrees), axis));
}

void AddGable(Mesh& mesh, glm::vec3 base, glm::vec3 size, const Color& color, bool ridgeAlongZ) {
    // Worked out with the ridge along z, then swapped into x when asked.
    glm::vec3 h = size * 0.5f;
    // The half sizes swap along with the axes, so size.x and size.z still measure x and z. For
    // size (4, 2, 10) with the ridge along x, h becomes (5, 1, 2) and p turns the corners back to
    // x of ±2 and z of ±5.
    if (!ridgeAlongZ) std::swap(h.x, h.z);
    auto p = [&](float x, float y, float z) {
        glm::vec3 local(x, y, z);
        if (!ridgeAlongZ) local = {z, y, x};
        return base + local;
    };
    glm::vec3 front = p(0, 0, -1) - base, side = p(1, 0, 0) - base;
    glm::vec3 aL = p(-h.x, 0, -h.z), aR = p(h.x, 0, -h.z), aTop = p(0, size.y, -h.z);
    glm::vec3 bL = p(-h.x, 0, h.z), bR = p(h.x, 0, h.z), bTop = p(0, size.y, h.z);
    AddTriangle(mesh, aL, aR, aTop, front, color);
    AddTriangle(mesh, bL, bR, bTop, -front, color);
    glm::vec3 slopeUp(0, 1, 0);
    // Up plus sideways lies on the outer side of the slope at any pitch, which is enough for
    // AddQuad to pick the winding. That check also undoes the mirroring caused by swapping x and
    // z.
    AddQuad(mesh, aL, aTop, bTop, bL, slopeUp - side, color);
    AddQuad(mesh, aR, bR, bTop, aTop, slopeUp + side, color);
}

// `base` is the middle of the underside, which gets no face. `sides` must be at least 3: with 2,
// r0 and r1 are opposite and their sum gives no direction to normalize.
void AddCylinder(Mesh& mesh, glm::vec3 base, float radius, float height, int sides,
                 const Color& color) {
    glm::vec3 top = base + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        glm::vec3 r0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        glm::vec3 r1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        glm::vec3 outward = glm::normalize(r0 + r1);
        AddQuad(mesh, base + r0, base + r1, top + r1, top + r0, outward, color);
        AddTriangle(mesh, top, top + r0, top + r1, {0, 1, 0}, color);
    }
}

void AddCone(Mesh& mesh, glm::vec3 base, float radius, float height, int sides,
             const Color& color) {
    glm::vec3 tip = base + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        glm::vec3 r0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        glm::vec3 r1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        // The upward share follows the slant: radius 1 and height 2 add 0.5. Height must not be
        // zero. As with the cylinder, the underside stays open.
        glm::vec3 outward = glm::normalize(r0 + r1) + glm::vec3(0, radius / height, 0);
        AddTriangle(mesh, base + r0, base + r1, tip, outward, color);
    }
}

// A single upward face without thickness, cut along z like a box. Every vertex lies at center.y,
// so the caller must choose a height clear of the surface below.
void AddDecal(Mesh& mesh, glm::vec3 center, float width, float length, const Color& color) {
    float x = width * 0.5f;
    int pieces = PiecesAlongZ(length);
    float step = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        float zNear = center.z - length * 0.5f + step * static_cast<float>(i);
        float zFar = zNear + step;
        AddQuad(mesh, {center.x - x, center.y, zNear}, {center.x + x, center.y, zNear},
                {center.x + x, center.y, zFar}, {center.x - x, center.y, zFar}, {0, 1, 0}, color);
    }
}

// Only the sign of `facing` matters: positive looks toward +x, negative toward -x. The panel is
// one quad whatever its length, with no cuts along z.
void AddPanel(Mesh& mesh, glm::vec3 center, float length, float height, float facing,
              const Color& color) {
    float z = length * 0.5f, y = height * 0.5f;
    AddQuad(mesh, center + glm::vec3(0, -y, -z), center + glm::vec3(0, -y, z),
            center + glm::vec3(0, y, z), center + glm::vec3(0, y, -z), {facing, 0, 0}, color);
}

void AddNearEndPanel(Mesh& mesh, glm::vec3 center, float width, float height, const Color& color) {
    float x = width * 0.5f, y = height * 0.5f;
    AddQuad(mesh, center + glm::vec3(-x, -y, 0), center + glm::vec3(x, -y, 0),
            center + glm::vec3(x, y, 0), center + glm::vec3(-x, y, 0), {0, 0, -1}, color);
}

void AddStripedBoard(Mesh& mesh, glm::vec3 center, glm::vec3 size, int count, const Color& first,
                     const Color& second) {
    float width = size.x / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The half step finds the middle of each stripe: 3 stripes over a width of 3 about x = 0
        // sit at -1, 0 and 1, coloured first, second, first. `count` must be above zero.
        float x = center.x - size.x * 0.5f + width * (static_cast<float>(i) + 0.5f);
        AddBox(mesh, {x, center.y, center.z}, {width, size.y, size.z}, i % 2 ? second : first);
    }
}

// Up to 1 the factor darkens by scaling; above 1 the excess is the share of the way to white, so
// no channel from 0 to 1 overshoots. At 1.25 a channel of 0.6 becomes 0.6 + 0.4 * 0.25 = 0.7, and
// from 2 on the colour is white. Alpha is kept.
Color Shade(const Color& color, float factor) {
    if (factor <= 1.0f) return {color.r * factor, color.g * factor, color.b * factor, color.a};
    float toWhite = std::min(factor - 1.0f, 1.0f);
    auto lift = [toWhite](float channel) { return channel + (1.0f - channel) * toWhite; };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

// Equal seeds give equal sequences. The cast to uint8_t keeps the result the same whether char is
// signed or not.
Dice::Dice(const std::string& seed) {
    for (char c : seed) state = state * 131u + static_cast<uint8_t>(c);
}

// Each draw advances the state, so adding or moving a call changes the results of those after it.
// Dividing by 2^24 scales the shifted state to a fraction for the range.
float Dice::Between(float low, float high) {
    state = state * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
}

// Yields 0 to count - 1; a fraction of 0.7 with count 3 gives 2.1, so 2. The clamp catches a draw
// rounded up to `count` itself, and needs a count of at least 1.
int Dice::Pick(int count) {
    int picked = static_cast<int>(Between(0.0f, static_cast<float>(count)));
    return std::clamp(picked, 0, count - 1);
}

// Reorders triangles within each part so that upright and raised ones are drawn before the ground
// they may cover, and smaller ones before larger. Vertices stay as they are; only the indices
// move.
void OrderForDepthTest(Mesh& mesh, float groundTop) {
    struct Triangle {
        size_t part;
        bool ground;
        float area;
        uint32_t first;
    };
    std::vector<Triangle> triangles;
    triangles.reserve(mesh.indices.size() / 3);
    size_t part = 0;
    // The part cursor only moves forward, so parts must be listed by rising firstIndex.
    for (uint32_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        while (part + 1 < mesh.parts.size() && first >= mesh.parts[part + 1].firstIndex) ++part;
        const Vertex& a = mesh.vertices[mesh.indices[first]];
        const Vertex& b = mesh.vertices[mesh.indices[first + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[first + 2]];
        // Ground means all three corners lie at or below groundTop with normals within about 26
        // degrees of straight up.
        bool ground = true;
        for (const Vertex* vertex : {&a, &b, &c}) {
            if (vertex->position.y > groundTop || vertex->normal.y < 0.9f) ground = false;
        }
        // This is twice the area, which serves as well for comparing.
        float area = glm::length(glm::cross(b.position - a.position, c.position - a.position));
        triangles.push_back({part, ground, area, first});
    }
    // Part comes first in the comparison, so each part's index range keeps its own triangles and
    // firstIndex stays valid. The stable sort leaves equal triangles, such as the halves of a
    // rectangle, in their old order.
    std::stable_sort(triangles.begin(), triangles.end(), [](const Triangle& x, const Triangle& y) {
        if (x.part != y.part) return x.part < y.part;
        if (x.ground != y.ground) return y.ground;
        return x.area < y.area;
    });
    std::vector<uint32_t> ordered;
    ordered.reserve(mesh.indices.size());
    for (const Triangle& triangle : triangles) {
        for (uint32_t i = 0; i < 3; ++i) ordered.push_back(mesh.indices[triangle.first + i]);
    }
    mesh.indices = std::move(ordered);
    mesh.MarkChanged();
}

}  // namespace MeshParts
