/*
 * Builds flat-shaded meshes by sending every face through AddTriangle, which orders the corners to
 * suit a given outward direction. The shape functions therefore list a quad's corners around its
 * rim in either direction. Round shapes step through angles and lay down one quad per facet, and
 * Finish computes the bounds once all the vertices are in.
 */
#include "platform/render/Primitives.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Primitives {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Adds one flat triangle; the winding is fixed so that cross(b - a, c - a) points along the
// outward normal, for every primitive alike.
void AddTriangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward,
                 const Color& color, glm::vec2 uvA = {}, glm::vec2 uvB = {}, glm::vec2 uvC = {}) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    // Only the sign of the dot product counts, so `outward` may be approximate. For a = (0,0,0), b
    // = (1,0,0), c = (0,0,1) the cross product is (0,-1,0); with outward +y, b and c swap and the
    // normal becomes +y. The texture coordinates swap too, to stay with their corners.
    if (glm::dot(normal, outward) < 0.0f) {
        std::swap(b, c);
        std::swap(uvB, uvC);
        normal = -normal;
    }
    float length = glm::length(normal);
    // Leaving before the division keeps NaN out of the normals, and leaving before the first push
    // keeps the mesh's vertices and indices in step.
    if (length <= 0.0f) return;  // degenerate: the pole of a sphere, say
    normal /= length;
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    glm::vec4 rgba = ToVec4(color);
    mesh.vertices.push_back({a, normal, rgba, uvA});
    mesh.vertices.push_back({b, normal, rgba, uvB});
    mesh.vertices.push_back({c, normal, rgba, uvC});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// The corners must follow the rim, as the quad is split along a-c. Where a and b coincide, as at a
// sphere's top pole, the first triangle is dropped and the second still fills the facet.
void AddQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
             const Color& color) {
    AddTriangle(mesh, a, b, c, outward, color, {0, 0}, {1, 0}, {1, 1});
    AddTriangle(mesh, a, c, d, outward, color, {0, 0}, {1, 1}, {0, 1});
}

// Must run after the last triangle is added, since culling relies on bounds that cover the whole
// mesh.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->UpdateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Box(const std::string& name, glm::vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 go around the -z face, and corner i + 4 is corner i moved to the +z face.
    glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                      {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    AddQuad(*mesh, p[0], p[1], p[2], p[3], {0, 0, -1}, color);
    AddQuad(*mesh, p[5], p[4], p[7], p[6], {0, 0, 1}, color);
    AddQuad(*mesh, p[4], p[0], p[3], p[7], {-1, 0, 0}, color);
    AddQuad(*mesh, p[1], p[5], p[6], p[2], {1, 0, 0}, color);
    AddQuad(*mesh, p[3], p[2], p[6], p[7], {0, 1, 0}, color);
    AddQuad(*mesh, p[4], p[5], p[1], p[0], {0, -1, 0}, color);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Plane(const std::string& name, glm::vec2 size, Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    glm::vec2 h = size * 0.5f;
    AddQuad(*mesh, {-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}, {0, 1, 0},
            color);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Quad(const std::string& name, glm::vec2 size, Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    glm::vec2 h = size * 0.5f;
    // The corners start at the lowest x and y, so u rises with x and v with y.
    AddQuad(*mesh, {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, -1},
            color);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Cylinder(const std::string& name, float radius, float height, int sides,
                               Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    // With two sides r0 and r1 would be opposite, and their sum would have no direction to
    // normalize.
    sides = std::max(sides, 3);
    float half = height * 0.5f;
    for (int i = 0; i < sides; ++i) {
        // Angles run from +z towards +x. Multiplying by the float first avoids the integer
        // division i / sides, which would be 0 for every side.
        float a0 = glm::two_pi<float>() * i / sides;
        float a1 = glm::two_pi<float>() * (i + 1) / sides;
        glm::vec3 r0(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        glm::vec3 r1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        glm::vec3 outward = glm::normalize(r0 + r1);
        AddQuad(*mesh, r0 + glm::vec3(0, -half, 0), r1 + glm::vec3(0, -half, 0),
                r1 + glm::vec3(0, half, 0), r0 + glm::vec3(0, half, 0), outward, color);
        // Each side also adds its own slice of the top and bottom caps, fanned out from the
        // centre.
        AddTriangle(*mesh, {0, half, 0}, r0 + glm::vec3(0, half, 0), r1 + glm::vec3(0, half, 0),
                    {0, 1, 0}, color);
        AddTriangle(*mesh, {0, -half, 0}, r1 + glm::vec3(0, -half, 0), r0 + glm::vec3(0, -half, 0),
                    {0, -1, 0}, color);
    }
    return Finish(mesh);
}

namespace {

// A ring of the unit sphere: y and radius at latitude step `ring` of `rings`.
glm::vec3 SpherePoint(int ring, int rings, int segment, int segments) {
    // Latitude runs from 0 at the +y pole to pi at the -y pole: ring 2 of 4 is the equator, with y
    // about 0 and radius 1.
    float latitude = glm::pi<float>() * ring / rings;
    float longitude = glm::two_pi<float>() * segment / segments;
    return {std::sin(latitude) * std::sin(longitude), std::cos(latitude),
            std::sin(latitude) * std::cos(longitude)};
}

// `rings` sets the spacing for a whole sphere, while ringBegin to ringEnd picks the part to build;
// ringEnd is exclusive because each step also reaches ring + 1.
void AddSphereBand(Mesh& mesh, float radius, int rings, int segments, int ringBegin, int ringEnd,
                   glm::vec3 offset, const Color& color) {
    for (int ring = ringBegin; ring < ringEnd; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            glm::vec3 a = SpherePoint(ring, rings, segment, segments);
            glm::vec3 b = SpherePoint(ring, rings, segment + 1, segments);
            glm::vec3 c = SpherePoint(ring + 1, rings, segment + 1, segments);
            glm::vec3 d = SpherePoint(ring + 1, rings, segment, segments);
            // Taken from the unit sphere before the offset is added, so that moving a cap does not
            // tilt its outward directions.
            glm::vec3 outward = glm::normalize(a + b + c + d);
            AddQuad(mesh, a * radius + offset, b * radius + offset, c * radius + offset,
                    d * radius + offset, outward, color);
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> Sphere(const std::string& name, float radius, int rings, int segments,
                             Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    // A single ring would join pole to pole and enclose nothing, so two is the least.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    AddSphereBand(*mesh, radius, rings, segments, 0, rings, {}, color);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Capsule(const std::string& name, float radius, float height, int sides,
                              Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    sides = std::max(sides, 4);
    // The height includes both caps: height 2 and radius 0.5 leave a straight part of 1, and the
    // caps move by 0.5 each way. A height below twice the radius gives a plain sphere, whose
    // zero-height wall quads AddTriangle drops.
    float straight = std::max(height - 2.0f * radius, 0.0f);
    int rings = 4;  // per cap
    // Doubling the rings puts the equator exactly at index `rings`, where the caps end and the
    // wall begins.
    AddSphereBand(*mesh, radius, rings * 2, sides, 0, rings, {0, straight * 0.5f, 0}, color);
    AddSphereBand(*mesh, radius, rings * 2, sides, rings, rings * 2, {0, -straight * 0.5f, 0},
                  color);
    for (int i = 0; i < sides; ++i) {
        // The wall takes its corners from the same equator points as the caps, so the edges meet
        // without a gap.
        glm::vec3 r0 = SpherePoint(rings, rings * 2, i, sides) * radius;
        glm::vec3 r1 = SpherePoint(rings, rings * 2, i + 1, sides) * radius;
        glm::vec3 up(0, straight * 0.5f, 0);
        AddQuad(*mesh, r0 - up, r1 - up, r1 + up, r0 + up, glm::normalize(r0 + r1), color);
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Wedge(const std::string& name, glm::vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>(name);
    float hx = size.x * 0.5f;
    float hz = size.z * 0.5f;
    glm::vec3 frontLeft(-hx, 0, -hz), frontRight(hx, 0, -hz);
    glm::vec3 backLeft(-hx, 0, hz), backRight(hx, 0, hz);
    glm::vec3 topLeft(-hx, size.y, hz), topRight(hx, size.y, hz);
    // Perpendicular to the ramp's rise (0, size.y, size.z): with size.y 3 and size.z 4 it is (0,
    // 0.8, -0.6), up and towards the low end.
    glm::vec3 slope = glm::normalize(glm::vec3(0, size.z, -size.y));
    AddQuad(*mesh, frontLeft, frontRight, topRight, topLeft, slope, color);
    AddQuad(*mesh, backRight, backLeft, topLeft, topRight, {0, 0, 1}, color);
    AddQuad(*mesh, frontLeft, backLeft, backRight, frontRight, {0, -1, 0}, color);
    AddTriangle(*mesh, frontLeft, topLeft, backLeft, {-1, 0, 0}, color);
    AddTriangle(*mesh, frontRight, backRight, topRight, {1, 0, 0}, color);
    return Finish(mesh);
}

}  // namespace Primitives
