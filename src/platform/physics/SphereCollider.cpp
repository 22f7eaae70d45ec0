/*
 * Supplies the sphere's Bullet shape and the hash of its own dimensions.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/FieldCodec.h"
#include "platform/physics/BulletMath.h"

void SphereCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("radius", radius);
}

btCollisionShape* SphereCollider::MakeShape(const glm::vec3& scale) const {
    // One radius cannot stretch by axis: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    float largest = std::max({scale.x, scale.y, scale.z});
    return new btSphereShape(ShapeExtent(radius * largest, "sphere radius"));
}

uint64_t SphereCollider::ShapeHash() const {
    // Covers the unscaled radius only; scale is not part of it.
    return HashFloats(0, &radius, 1);
}
