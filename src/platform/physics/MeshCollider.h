#pragma once
// The convex hull of `points` (metres in the object's frame, before its scale, offset by
// `center`): ramps and wedges. Fewer than four points, or points that enclose no volume, are
// logged and collide with nothing.
#include <vector>

#include "platform/physics/Collider.h"

class MeshCollider : public ColliderOf<MeshCollider> {
public:
    static constexpr const char* className = "MeshCollider";

    std::vector<glm::vec3> points;

    void Reflect(FieldVisitor& visitor) override;
    btCollisionShape* MakeShape(const glm::vec3& scale) const override;
    uint64_t ShapeHash() const override;
};
