#pragma once
// One object in the Bullet world, for the physics layer's own use (it includes Bullet; nothing
// outside src/platform/physics includes it). Either a rigidbody's body, whose compound shape
// holds the solid colliders of its object and of the descendants no nearer rigidbody claims, or
// a collider of its own: a static collider, or a trigger following the rigidbody above it.
// Its owner is the rigidbody's object, or the static collider's. Built from the components'
// fields and rebuilt by PhysicsWorld when they change. Disabling any component it names takes it
// out of play: it is parked (kept in the Bullet world, meeting nothing, seen by no query) and
// taken back, with no allocation, when the same build is wanted again. Destroying any component
// it names destroys it, so it never outlives them.
#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/ParkedBuilds.h"

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

// Where an object sits in the frame of an ancestor (or itself): metres and a rotation.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Placement&) const = default;
};

class PhysicsBody {
public:
    // The body of a rigidbody, shaped by solid colliders on its object or below it.
    PhysicsBody(Rigidbody& rigidbody, std::span<Collider* const> solids);
    // A collider of its own; `follows` is the rigidbody it belongs to, if any.
    PhysicsBody(Collider& collider, Rigidbody* follows);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // The body a Bullet object stands for (its user pointer), or nullptr for a query's own.
    static PhysicsBody* Of(const btCollisionObject* object);

    GameObject& Owner() const { return owner; }
    btCollisionObject& Bullet() { return *object; }
    // The Bullet rigid body, for a rigidbody's body; nullptr otherwise.
    btRigidBody* BulletRigidBody() {
        return rigidbody ? static_cast<btRigidBody*>(object.get()) : nullptr;
    }
    int Layer() const { return layer; }
    bool IsDynamic() const;
    bool IsKinematic() const;
    bool IsTrigger() const { return lone && triggerBuilt; }
    // It is or follows a rigidbody.
    bool HasRigidbody() const { return rigidbody || follows; }
    bool Interpolates() const;
    // The collider a contact or hit names: a compound child index, ignored for a lone collider.
    Collider* ColliderAt(int childIndex) const;

    // The world box around the collider a compound child index names (ignored for a lone
    // collider), where the body stands now.
    void ColliderBounds(int childIndex, glm::vec3& min, glm::vec3& max);

    // Whether the components' fields, scale or layer differ from what it was built with.
    bool Changed() const;
    // Whether it is what a build of this rigidbody with these solid colliders, or of this lone
    // collider following `follows`, would make now.
    bool Matches(const Rigidbody& body, std::span<Collider* const> solids) const;
    bool Matches(const Collider& collider, const Rigidbody* follows) const;
    // Whether it names the component (as its rigidbody, followed rigidbody or a collider).
    bool Names(const Behaviour& component) const;

    // Parking: out of play but kept. Park drops its pairs and makes it meet nothing and be seen
    // by no query (its broadphase filter group and mask are 0) nor simulated (asleep), and puts
    // it at parking spot `spot` far from the world; its components no longer point at it.
    // Unpark puts it back as a new build would be, pose and motion from the components; the
    // caller then has the broadphase look for its pairs.
    bool IsParked() const { return parked; }
    void Park(btOverlappingPairCache& pairs, btDispatcher& dispatcher, size_t spot);
    void Unpark();
    // The component's parked builds, this body among them while it is parked: the rigidbody's
    // for a rigidbody's body, the collider's for a lone collider.
    ParkedBuilds& ParkedSlots();
    // Clears this body from its component's parked builds, keeping the newest first.
    void LeaveParkedSlots();
    size_t parkedIndex = 0;  // its place in the physics world's list of parked bodies
    // Whether the Transform it is placed by moved since ClearMoved (the Transform's moved bit:
    // the physics world is its only reader).
    bool HasMoved() const;
    void ClearMoved();
    // Puts static, kinematic and following bodies where their Transforms say; moves a dynamic
    // body only when game code moved its Transform.
    void Place();
    // Hands a dynamic body's velocity, forces, gravity, damping and sleep requests to Bullet.
    void PushMotion(const glm::vec3& gravity);
    // Reads a dynamic body's pose and velocity back after a step and writes its Transform.
    void PullPose();
    // Draws an interpolated body `fraction` of the way from its previous to its latest pose.
    void DrawInterpolated(float fraction);

private:
    static uint64_t BuildHash(const Collider& collider);
    // From local fields only, so that it reads the same while the ancestor moves.
    static Placement RelativePlacement(const GameObject& object, const GameObject& ancestor);
    btTransform TransformPose() const;
    // Points the components at this body, as built.
    void Attach();
    void Detach();
    // A rigidbody's body: pose, velocities and activation from the rigidbody, as at a build.
    void StartMotion();
    // A lone collider: placed where its Transform is, active.
    void StartLone();
    void WritePose(const glm::vec3& position, const glm::quat& rotation);

    GameObject& owner;
    Rigidbody* rigidbody = nullptr;     // the rigidbody this body simulates
    Rigidbody* follows = nullptr;       // the rigidbody a lone trigger moves with
    Collider* lone = nullptr;           // the collider of a lone body
    std::vector<Collider*> parts;       // a rigidbody's colliders, by compound child index
    std::vector<Placement> placements;  // each part's object in the owner's frame, as built
    std::vector<uint64_t> partHashes;   // each part's BuildHash, as built
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;
    glm::vec3 builtScale{1.0f};  // a lone collider's object scale, as built
    uint64_t loneHash = 0;       // a lone collider's BuildHash, as built
    int layer = 0;
    bool triggerBuilt = false;
    bool kinematicBuilt = false;
    bool freezeBuilt = false;
    float massBuilt = 0.0f;
    bool parked = false;
};
