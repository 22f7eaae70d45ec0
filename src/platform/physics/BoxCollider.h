#pragma once
// A box of `size` metres (before the object's scale), centred on `center`.
#include "platform/physics/Collider.h"

class BoxCollider : public ColliderOf<BoxCollider> {
public:
    static constexpr const char* className = "BoxCollider";

    glm::vec3 size{1.0f};

    void Reflect(FieldVisitor& visitor) override;
    btCollisionShape* MakeShape(const glm::vec3& scale) const override;
    uint64_t ShapeHash() const override;
};
