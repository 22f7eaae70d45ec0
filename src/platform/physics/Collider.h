#pragma once
// The base of every collider: a shape on its object, offset by `center` in the object's frame and
// scaled with the object. A collider on an object with a Rigidbody, or below one, is part of
// that body and moves with it; one with none above it is static (it may still be moved by its
// Transform, and is then placed anew each fixed step). A trigger reports OnTriggerEnter/Stay/
// Exit instead of pushing anything.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/physics/ParkedBuilds.h"

class btCollisionShape;
class PhysicsBody;
class Rigidbody;

class Collider : public Behaviour {
public:
    glm::vec3 center{0.0f};  // metres, in the object's frame
    bool isTrigger = false;

    void Reflect(FieldVisitor& visitor) override;

    // The enabled Rigidbody on this collider's object or the nearest above it, or nullptr.
    Rigidbody* AttachedRigidbody() const;

    // Used by the physics layer. A new Bullet shape for these fields at an object scale of
    // `scale` (absolute values); the caller owns it.
    virtual btCollisionShape* MakeShape(const glm::vec3& scale) const = 0;
    // A fingerprint of the shape's own fields: the physics step rebuilds the shape when it
    // changes (a field set from data or the console).
    virtual uint64_t ShapeHash() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Folds floats into a running hash, for ShapeHash.
    static uint64_t HashFloats(uint64_t hash, const float* values, size_t count);

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class ContactTracker;

    PhysicsBody* body = nullptr;  // the physics body this collider is part of, while it is
    ParkedBuilds parkedBodies{};  // its own latest bodies (not a rigidbody's) while parked
    int childIndex = 0;           // its place in that body's compound shape
    uint64_t id = 0;              // unique within the physics world while it is registered
};

// Concrete colliders derive from ColliderOf<T>, which names the class as Component<T> does.
template <class T>
class ColliderOf : public Collider {
public:
    const ComponentClass& Class() const final { return ComponentClass::Of<T>(); }
};
