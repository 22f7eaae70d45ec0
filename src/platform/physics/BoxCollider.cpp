#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/core/FieldCodec.h"
#include "platform/physics/BulletMath.h"

void BoxCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Field("size", size);
}

btCollisionShape* BoxCollider::MakeShape(const glm::vec3& scale) const {
    glm::vec3 half = 0.5f * size * scale;
    for (int axis = 0; axis < 3; ++axis) half[axis] = ShapeExtent(half[axis], "box half size");
    auto* box = new btBoxShape(ToBullet(half));
    // Bullet keeps the margin inside a box; a thin box needs a thinner one to stay a box.
    float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(0.04f, 0.5f * thinnest));
    return box;
}

uint64_t BoxCollider::ShapeHash() const {
    return HashFloats(0, &size.x, 3);
}
