/*
 * Builds Bullet's capsule from the radius, height and axis, after applying the object's scale, and
 * hashes those three fields so that a change to any of them shows.
 */
#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/core/FieldCodec.h"
#include "platform/physics/BulletMath.h"

void CapsuleCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("radius", radius);
    visitor.Field("height", height);
    visitor.Field("direction", direction);
}

btCollisionShape* CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    int axis = static_cast<int>(direction);
    // The other two axes, found by wrapping around: for y (1) they are z (2) and x (0). A
    // capsule's cross-section must stay round, so the larger scale wins: 1 and 3 turn radius 0.5
    // into 1.5.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float scaledRadius = ShapeExtent(radius * across, "capsule radius");
    // Bullet measures only the straight part between the caps; a capsule shorter than its two
    // caps is a sphere.
    float straight = std::max(0.0f, height * scale[axis] - 2.0f * scaledRadius);
    switch (direction) {
        case CapsuleDirection::x:
            return new btCapsuleShapeX(scaledRadius, straight);
        case CapsuleDirection::z:
            return new btCapsuleShapeZ(scaledRadius, straight);
        case CapsuleDirection::y:
            break;
    }
    return new btCapsuleShape(scaledRadius, straight);
}

uint64_t CapsuleCollider::ShapeHash() const {
    float values[] = {radius, height, static_cast<float>(direction)};
    return HashFloats(0, values, 3);
}
