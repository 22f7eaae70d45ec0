#include "track/WallOcclusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace {

// A point of a plane of constant x: z along the street, h the height.
struct Point {
    float z, h;
};

// Positive when o -> a -> b turns left (counter-clockwise, z to the right and h up).
float Turn(const Point& o, const Point& a, const Point& b) {
    return (a.z - o.z) * (b.h - o.h) - (a.h - o.h) * (b.z - o.z);
}

// A convex polygon, counter-clockwise; room for a hull of eight points cut by four lines.
struct Polygon {
    std::array<Point, 16> corners{};
    int count = 0;
};

// The convex hull of eight points (Andrew's monotone chain).
Polygon Hull(std::array<Point, 8> points) {
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.z != b.z ? a.z < b.z : a.h < b.h; });
    Polygon hull;
    auto& c = hull.corners;
    int& k = hull.count;
    for (const Point& p : points) {
        while (k >= 2 && Turn(c[k - 2], c[k - 1], p) <= 0.0f) --k;
        c[k++] = p;
    }
    int lower = k + 1;
    for (int i = static_cast<int>(points.size()) - 2; i >= 0; --i) {
        while (k >= lower && Turn(c[k - 2], c[k - 1], points[i]) <= 0.0f) --k;
        c[k++] = points[i];
    }
    if (k > 1) --k;  // the last is the first again
    return hull;
}

// What of the polygon lies where a * z + b * h + c >= 0.
Polygon Cut(const Polygon& in, float a, float b, float c) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Point& p = in.corners[i];
        const Point& q = in.corners[(i + 1) % in.count];
        float fp = a * p.z + b * p.h + c;
        float fq = a * q.z + b * q.h + c;
        if (fp >= 0.0f) out.corners[out.count++] = p;
        if ((fp >= 0.0f) != (fq >= 0.0f)) {
            float t = fp / (fp - fq);
            out.corners[out.count++] = {p.z + (q.z - p.z) * t, p.h + (q.h - p.h) * t};
        }
    }
    return out;
}

// The highest a convex polygon reaches between z = a and z = b: at a corner between them, or
// where an edge crosses either.
float PolygonTop(const Polygon& polygon, float a, float b) {
    float highest = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < polygon.count; ++i) {
        const Point& p = polygon.corners[i];
        const Point& q = polygon.corners[(i + 1) % polygon.count];
        if (p.z >= a && p.z <= b) highest = std::max(highest, p.h);
        float low = std::min(p.z, q.z), high = std::max(p.z, q.z);
        if (high <= low) continue;
        for (float z : {a, b}) {
            if (z > low && z < high)
                highest = std::max(highest, p.h + (q.h - p.h) * (z - p.z) / (q.z - p.z));
        }
    }
    return highest;
}

// How far, as an angle, a line of sight may stray from the geometry's: the rasteriser snaps
// corners to a grid finer than a pixel and samples pixels at their middles, so a shadow is
// widened by about two pixels of a 60-degree view 720 pixels high before it is compared.
constexpr float sightMargin = 0.003f;
constexpr float onTheGround = 0.05f;  // how far above y = 0 a building may begin and still stand
constexpr float samePlane = 0.01f;

}  // namespace

struct WallOcclusion::Shadow {
    Polygon polygon;
    float nearZ = 0.0f, farZ = 0.0f;
    float steepness = 0.0f;  // the least |dz/dx| of any line of sight: how steeply along the street
    float climb = 0.0f;      // the most |dh/dx| of any: how fast one rises or falls across it
    float margin = 0.0f;     // how much wider it is taken to be all round (sightMargin)

    // The highest the widened shadow reaches between z = a and z = b.
    float HighestOver(float a, float b) const {
        return PolygonTop(polygon, a - margin, b + margin) + margin;
    }
};

WallOcclusion::WallOcclusion(float slotDepth) : walledSlotDepth(slotDepth) {
    for (Plane& plane : planes) plane.faces.reserve(128);
}

void WallOcclusion::Clear(const View& next) {
    view = next;
    // The view's side planes from its matrix (rows 0 and 1 against row 3): a point is inside
    // each where the plane's value is not negative.
    const glm::mat4& m = view.viewProjection;
    glm::vec4 x(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 y(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
    frustumSides = {w + x, w - x, w + y, w - y};
    for (int i = 0; i < planeCount; ++i) planes[i].faces.clear();
    planeCount = 0;
}

float WallOcclusion::Lowering(float z) const {
    float ahead = std::max(0.0f, z - view.eye.z - view.bias);
    return view.bend * ahead * ahead;
}

void WallOcclusion::AddBuilding(const glm::vec3& low, const glm::vec3& high) {
    if (std::abs(low.y) > onTheGround || high.y <= low.y || high.z <= low.z) return;
    float side = 0.0f, x = 0.0f;
    if (low.x > view.eye.x) {
        side = 1.0f, x = low.x;
    } else if (high.x < view.eye.x) {
        side = -1.0f, x = high.x;
    } else {
        return;  // the eye stands within its width: it shades nothing as a plane would
    }
    Plane* plane = nullptr;
    for (int i = 0; i < planeCount && !plane; ++i) {
        if (planes[i].side == side && std::abs(planes[i].x - x) < samePlane) plane = &planes[i];
    }
    if (!plane) {
        if (planeCount == static_cast<int>(planes.size())) return;
        plane = &planes[planeCount++];
        plane->x = x;
        plane->side = side;
    }
    Face face{low.z, high.z, high.y, high.x - low.x};
    auto at = std::upper_bound(plane->faces.begin(), plane->faces.end(), face.z0,
                               [](float z, const Face& f) { return z < f.z0; });
    plane->faces.insert(at, face);
}

int WallOcclusion::BuildingCount() const {
    int count = 0;
    for (int i = 0; i < planeCount; ++i) count += static_cast<int>(planes[i].faces.size());
    return count;
}

bool WallOcclusion::Hides(const glm::vec3& low, const glm::vec3& high) const {
    if (view.eye.y <= 0.0f) return false;
    for (int i = 0; i < planeCount; ++i) {
        if (Covers(planes[i], low, high)) return true;
    }
    return false;
}

bool WallOcclusion::Covers(const Plane& plane, const glm::vec3& low, const glm::vec3& high) const {
    const glm::vec3& eye = view.eye;
    float nearX = plane.side > 0.0f ? low.x : high.x;
    if ((nearX - plane.x) * plane.side < 0.0f) return false;  // not wholly behind the plane
    const std::vector<Face>& faces = plane.faces;
    if (faces.empty()) return false;

    // The box as drawn: the bend lowers its top at least as far as at its near end, its foot as
    // far as at its far end.
    float top = high.y - Lowering(low.z);
    float foot = low.y - Lowering(high.z);
    Shadow shadow;
    std::array<Point, 8> points{};
    float toPlane = plane.x - eye.x;
    int n = 0;
    for (float x : {low.x, high.x}) {
        float t = toPlane / (x - eye.x);  // in (0, 1]: the box is past the plane
        for (float y : {foot, top}) {
            for (float z : {low.z, high.z})
                points[n++] = {eye.z + (z - eye.z) * t, eye.y + (y - eye.y) * t};
        }
    }
    shadow.polygon = Hull(points);
    for (const glm::vec4& side : frustumSides) {
        shadow.polygon = Cut(shadow.polygon, side.z, side.y, side.x * plane.x + side.w);
    }
    if (shadow.polygon.count == 0) return true;  // no line of sight to it is in view
    shadow.nearZ = shadow.farZ = shadow.polygon.corners[0].z;
    float farthest = 0.0f;
    for (int i = 0; i < shadow.polygon.count; ++i) {
        const Point& p = shadow.polygon.corners[i];
        shadow.nearZ = std::min(shadow.nearZ, p.z);
        shadow.farZ = std::max(shadow.farZ, p.z);
        farthest = std::max(farthest, std::hypot(toPlane, p.z - eye.z, p.h - eye.y));
    }
    shadow.margin = sightMargin * farthest;
    shadow.nearZ -= shadow.margin;
    shadow.farZ += shadow.margin;
    float along = std::max({low.z - eye.z, eye.z - high.z, 0.0f});
    float acrossFar = std::max(std::abs(low.x - eye.x), std::abs(high.x - eye.x));
    float acrossNear = std::abs(nearX - eye.x);
    shadow.steepness = along / acrossFar;
    shadow.climb = std::max(std::abs(top - eye.y), std::abs(foot - eye.y)) / acrossNear;

    // A face's top as drawn, at its lowest between z = a and z = b: the bend lowers its corners,
    // and the edge between them runs straight.
    auto faceTop = [&](const Face& face, float b) {
        float d0 = Lowering(face.z0), d1 = Lowering(face.z1);
        float share = std::clamp((b - face.z0) / (face.z1 - face.z0), 0.0f, 1.0f);
        return face.top - (d0 + (d1 - d0) * share);
    };
    // The last face to begin at or before the shadow's near end, then on along the street.
    auto first = std::upper_bound(faces.begin(), faces.end(), shadow.nearZ,
                                  [](float z, const Face& f) { return z < f.z0; });
    if (first == faces.begin()) return false;
    size_t i = static_cast<size_t>(first - faces.begin()) - 1;
    float z = shadow.nearZ;
    for (;; ++i) {
        const Face& face = faces[i];
        if (z < face.z1) {
            float to = std::min(shadow.farZ, face.z1);
            if (shadow.HighestOver(std::max(z, face.z0), to) > faceTop(face, to)) {
                return false;
            }
            if (shadow.farZ <= face.z1) return true;
            z = face.z1;
        }
        if (i + 1 == faces.size()) return false;
        const Face& next = faces[i + 1];
        if (next.z0 <= z) continue;
        // The slot between the two: closed if every line of sight leaves it through an end wall.
        float width = next.z0 - face.z1;
        float depth = std::min({walledSlotDepth, face.depth, next.depth});
        if (shadow.steepness <= 0.0f || width > shadow.steepness * depth) return false;
        float climbed = shadow.climb * width / shadow.steepness;
        // Lines of sight to a box ahead run on along the street as they go in, and leave the slot
        // through the near end of the building after it; to a box behind, the far end of the
        // one before.
        float endWall = low.z > eye.z ? next.top - Lowering(next.z0) : face.top - Lowering(face.z1);
        float slotTop = endWall - climbed;
        if (shadow.HighestOver(z, std::min(shadow.farZ, next.z0)) > slotTop) return false;
        if (shadow.farZ <= next.z0) return true;
        z = next.z0;
    }
}
