#pragma once
// The Bullet world of one World: its bodies, gravity, the layer collision matrix, ray casts and
// sphere overlaps, and the contact and trigger callbacks. It is a per-world service
// (world.Services()) that takes part in the frame: PhysicsWorld::Of(world) makes it and adds it
// to the frame the first time anything asks, which every collider and rigidbody does when it is
// enabled; start-up code may call Of first to set gravity or the matrix.
//
// Each fixed step (AfterFixedStep, after every FixedUpdate) it places static and kinematic
// colliders where their Transforms are, runs exactly one Bullet step of GameTime::fixedDeltaTime,
// writes dynamic bodies' poses to their Transforms and then calls the contact and trigger hooks
// on the colliders' objects. Once a frame after the fixed steps (AfterFixedSteps) interpolated
// bodies are drawn between their last two step poses. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/World.h"
#include "platform/physics/Collision.h"

class Behaviour;
class Collider;
class PhysicsBody;
class Rigidbody;

class PhysicsWorld : public FrameSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of `world`, made and added to its frame on first use.
    static PhysicsWorld& Of(World& world);
    // The physics world of `world`, or nullptr when it has none yet.
    static PhysicsWorld* Find(World& world);

    // m/s², (0, -9.81, 0) by default; rigidbodies with useGravity fall by it.
    void SetGravity(const glm::vec3& gravity);
    glm::vec3 Gravity() const;

    // The collision matrix: whether colliders on two layers (0..31) meet. All pairs do at first.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // The nearest collider on a layer of `layerMask` along the ray (direction need not be unit),
    // within maxDistance metres; false, and `hit` untouched, when there is none.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit, uint32_t layerMask = allLayers,
                 QueryTriggers triggers = QueryTriggers::ignore);
    // Fills `results` (cleared first) with the colliders on layers of `layerMask` that touch the
    // sphere, each once; returns how many.
    int OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                      uint32_t layerMask = allLayers,
                      QueryTriggers triggers = QueryTriggers::ignore);
    // The world axis-aligned box around an enabled collider where it stands now (a box's own
    // corners, a capsule's or sphere's with the collision margin); false for a collider not
    // in this world.
    bool Bounds(const Collider& collider, glm::vec3& min, glm::vec3& max);
    // Places every body where its Transform is now (queries do this themselves).
    void SyncTransforms();

    // Bodies in play: one per rigidbody and one per collider not part of one.
    size_t BodyCount() const;
    // Bodies of disabled components and inactive objects, kept out of play to be taken back
    // when they are enabled again as they were.
    size_t ParkedBodyCount() const;

    void AfterFixedStep(World& world) override;
    void AfterFixedSteps(World& world) override;

    // Called by colliders and rigidbodies as they are enabled and disabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& rigidbody);
    void RemoveRigidbody(Rigidbody& rigidbody);
    // Called by colliders and rigidbodies as they are destroyed: parked bodies naming them go.
    void ForgetComponent(Behaviour& component);
    // Whether a component is enabled and known to its physics world.
    static bool IsRegistered(const Collider& collider);
    static bool IsRegistered(const Rigidbody& rigidbody);

private:
    struct Impl;

    void MarkChanged(GameObject& object);
    void ApplyChanges();
    void Rebuild(GameObject& object);
    void RemoveBodiesOf(GameObject& object);
    void ParkBodiesOf(GameObject& object);
    void Park(std::unique_ptr<PhysicsBody>& body);
    std::unique_ptr<PhysicsBody> TakeParked(PhysicsBody& body);
    void DestroyParked(PhysicsBody& body);
    void AddBody(std::unique_ptr<PhysicsBody> body);
    void UnparkBody(PhysicsBody& body);
    // Places the bodies whose Transforms moved; `refit` also refits their boxes, as a query
    // needs (a step refits every box itself).
    void PlaceBodies(bool refit);
    void Step();
    // Tells the broadphase which bodies to search new pairs from: all but the quiet ones.
    void NameSeekers();
    void CollectContacts();

    World& world;
    std::unique_ptr<Impl> impl;
    SystemRegistration registration;  // last: leaves the frame before the rest goes
};
