#pragma once
// A sphere of `radius` metres, scaled by the object's largest scale, centred on `center`.
#include "platform/physics/Collider.h"

class SphereCollider : public ColliderOf<SphereCollider> {
public:
    static constexpr const char* className = "SphereCollider";

    float radius = 0.5f;

    void Reflect(FieldVisitor& visitor) override;
    btCollisionShape* MakeShape(const glm::vec3& scale) const override;
    uint64_t ShapeHash() const override;
};
