#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"

void MeshCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("points", points);
}

namespace {

bool EnclosesVolume(const std::vector<glm::vec3>& points) {
    if (points.size() < 4) return false;
    // Some four points must span a tetrahedron of non-zero volume.
    const glm::vec3& origin = points[0];
    for (size_t i = 1; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            glm::vec3 normal = glm::cross(points[i] - origin, points[j] - origin);
            for (size_t k = j + 1; k < points.size(); ++k) {
                if (std::abs(glm::dot(normal, points[k] - origin)) > 1e-9f) return true;
            }
        }
    }
    return false;
}

}  // namespace

btCollisionShape* MeshCollider::MakeShape(const glm::vec3& scale) const {
    if (!EnclosesVolume(points)) {
        spdlog::error("MeshCollider on {}: {} points enclose no volume; it collides with nothing",
                      GetGameObject().Name(), points.size());
        return new btCompoundShape();  // an empty compound has no surface
    }
    auto* hull = new btConvexHullShape();
    for (const glm::vec3& point : points) hull->addPoint(ToBullet(point * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    // Face data gives flat faces steady contacts (a runner on a ramp); a thin margin keeps the
    // ramp where the points say.
    hull->initializePolyhedralFeatures();
    hull->setMargin(0.01f);
    return hull;
}

uint64_t MeshCollider::ShapeHash() const {
    return HashFloats(points.size(), points.empty() ? nullptr : &points[0].x, points.size() * 3);
}
