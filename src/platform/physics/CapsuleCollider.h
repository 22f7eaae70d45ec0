#pragma once
// A capsule along one axis of its object: `height` metres end to end (caps included), `radius`
// metres thick, centred on `center`. The runner's body.
#include <array>
#include <string_view>

#include "platform/physics/Collider.h"

enum class CapsuleDirection { x, y, z };
constexpr auto EnumNames(CapsuleDirection) {
    return std::to_array<std::string_view>({"x", "y", "z"});
}

class CapsuleCollider : public ColliderOf<CapsuleCollider> {
public:
    static constexpr const char* className = "CapsuleCollider";

    float radius = 0.5f;
    float height = 2.0f;
    CapsuleDirection direction = CapsuleDirection::y;

    void Reflect(FieldVisitor& visitor) override;
    btCollisionShape* MakeShape(const glm::vec3& scale) const override;
    uint64_t ShapeHash() const override;
};
