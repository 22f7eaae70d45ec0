#include "platform/physics/Collider.h"

#include <cstring>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

void Collider::Reflect(FieldVisitor& visitor) {
    visitor.Field("center", center);
    visitor.Field("isTrigger", isTrigger);
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const GameObject* link = &GetGameObject(); link; link = link->Parent()) {
        Rigidbody* rigidbody = link->GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->IsActiveAndEnabled()) return rigidbody;
    }
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) physics->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) physics->ForgetComponent(*this);
}

uint64_t Collider::HashFloats(uint64_t hash, const float* values, size_t count) {
    // FNV-1a a word at a time: each round is a bijection of the running hash, so a change of any
    // one value always changes the result. Every body is checked every step: bytewise was four
    // times the work for nothing.
    constexpr uint64_t prime = 1099511628211ull;
    for (size_t i = 0; i < count; ++i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &values[i], sizeof bits);
        hash ^= bits;
        hash *= prime;
    }
    return hash;
}
