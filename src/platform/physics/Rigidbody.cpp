/*
 * Keeps the state of a simulated body that game code changes between physics steps. Calls here
 * only edit fields and raise sleep or wake requests; PhysicsWorld, a friend of the class, has
 * access to them. Enabling registers the body with its world's physics, and disabling removes it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

void Rigidbody::Reflect(FieldVisitor& visitor) {
    visitor.Field("mass", mass);
    visitor.Field("drag", drag);
    visitor.Field("angularDrag", angularDrag);
    visitor.Field("useGravity", useGravity);
    visitor.Field("isKinematic", isKinematic);
    visitor.Field("freezeRotation", freezeRotation);
    visitor.Field("interpolation", interpolation);
    visitor.Field("velocity", velocity);
    visitor.Field("angularVelocity", angularVelocity);
}

void Rigidbody::AddForce(const glm::vec3& vector, ForceMode mode) {
    // Impulses change the velocity field at once, so code that reads it back sees the change;
    // the next step hands the new velocity to Bullet.
    float safeMass = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::force:
            pendingForce += vector;
            break;
        case ForceMode::acceleration:
            // pendingForce holds newtons, so an acceleration is multiplied by mass: 3 m/s² on 2 kg
            // adds 6.
            pendingForce += vector * safeMass;
            break;
        case ForceMode::impulse:
            velocity += vector / safeMass;
            break;
        case ForceMode::velocityChange:
            velocity += vector;
            break;
    }
    // Also cancels a Sleep() called earlier, whatever the mode and even for a zero vector.
    WakeUp();
}

void Rigidbody::Sleep() {
    // At most one request stands at a time, so the later of Sleep and WakeUp wins.
    sleeping = true;
    sleepRequested = true;
    wakeRequested = false;
}

void Rigidbody::WakeUp() {
    sleeping = false;
    wakeRequested = true;
    sleepRequested = false;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    // Find can give null, and then there is nothing to leave.
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) physics->RemoveRigidbody(*this);
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) physics->ForgetComponent(*this);
}
