#pragma once
// Puts its object under the physics step. Dynamic: moved by gravity, forces and contacts, and
// the physics step writes its Transform (blended between steps with interpolation). Kinematic:
// moved by game code through its Transform; the step works out its velocity from that motion,
// so it pushes dynamic bodies and meets triggers as a moving body does. Its shape is the solid
// colliders on its own object; its triggers follow it. Fields are read at every fixed step.
#include <array>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/physics/ParkedBuilds.h"

class PhysicsBody;

enum class RigidbodyInterpolation { none, interpolate };
constexpr auto EnumNames(RigidbodyInterpolation) {
    return std::to_array<std::string_view>({"none", "interpolate"});
}

// How AddForce reads its vector: a force (newtons) or acceleration (m/s²) over the next fixed
// step, or an impulse (newton-seconds) or velocity change (m/s) at once.
enum class ForceMode { force, acceleration, impulse, velocityChange };

class Rigidbody : public Component<Rigidbody> {
public:
    static constexpr const char* className = "Rigidbody";

    float mass = 1.0f;          // kilograms
    float drag = 0.0f;          // Bullet's linear damping: fraction of speed lost per second, 0..1
    float angularDrag = 0.05f;  // the same for turning
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;  // contacts and torques never turn it
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::none;
    glm::vec3 velocity{0.0f};         // m/s; set it to change the body's motion
    glm::vec3 angularVelocity{0.0f};  // radians/s about each world axis

    void Reflect(FieldVisitor& visitor) override;

    void AddForce(const glm::vec3& vector, ForceMode mode = ForceMode::force);
    // Sleeping bodies rest without simulation until something touches or wakes them.
    bool IsSleeping() const { return sleeping; }
    void Sleep();
    void WakeUp();

    // The pose of the latest fixed step (the drawn pose may be blended towards it).
    glm::vec3 PhysicsPosition() const { return currentPosition; }
    glm::quat PhysicsRotation() const { return currentRotation; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    PhysicsBody* body = nullptr;
    ParkedBuilds parkedBodies{};     // its latest builds while they are parked, newest first
    bool registered = false;         // enabled, and known to the physics world
    glm::vec3 pendingForce{0.0f};    // newtons, applied over the next fixed step
    glm::vec3 syncedVelocity{0.0f};  // what the latest step left, to see game code's changes
    glm::vec3 syncedAngularVelocity{0.0f};
    bool sleeping = false;
    bool sleepRequested = false;
    bool wakeRequested = false;

    // The last two fixed-step poses, and the pose last written to the Transform (a different
    // Transform means game code moved the body).
    bool hasPose = false;
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f}, writtenPosition{0.0f};
    glm::quat previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0},
        writtenRotation{1, 0, 0, 0};
};
