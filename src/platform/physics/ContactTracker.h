#pragma once
// Turns the touching collider pairs of each fixed step into enter, stay and exit callbacks on
// the colliders' objects (and their rigidbodies' objects, when those are others): a pair new this
// step enters, one seen in the step before stays, one gone exits. Trigger pairs call OnTrigger*,
// others OnCollision* with the contact points. Pairs are kept by collider id and reached through
// Refs, so hooks may disable or destroy anything: a receiver that is gone, or no longer active and
// enabled, is skipped, and no exit is reported for a collider that no longer exists. Buffers keep
// their capacity: steady steps allocate nothing. Main thread only.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

class ContactTracker {
public:
    ContactTracker();

    // Starts a step's list of touching points.
    void BeginStep();
    // One touching point of colliders a and b: world point, unit normal pointing from b to a,
    // separation in metres.
    void Add(Collider& a, Collider& b, const glm::vec3& point, const glm::vec3& normalTowardA,
             float separation);
    // Compares this step's pairs with the last step's and calls the hooks.
    void Dispatch();
    // Forgets every pair without calling anything (the physics world is going away).
    void Clear();

private:
    struct Sample {
        uint64_t idA = 0, idB = 0;
        Ref<Collider> a, b;
        bool trigger = false;
        glm::vec3 point{0.0f}, normalTowardA{0.0f};
        float separation = 0.0f;
    };
    struct Pair {
        uint64_t idA = 0, idB = 0;
        Ref<Collider> a, b;
        bool trigger = false;
        uint32_t firstSample = 0, sampleCount = 0;  // into samples (this step's pairs only)
    };
    enum class Phase { enter, stay, exit };

    void GroupSamples();
    void Notify(const Pair& pair, Phase phase, bool pointsValid);
    void NotifySide(Collider& receiver, Collider& other, const Pair& pair, Phase phase,
                    bool receiverIsA, bool pointsValid);
    void FillContacts(Collider& receiver, const Pair& pair, bool receiverIsA);

    std::vector<Sample> samples;
    std::vector<Pair> current, previous;
    std::vector<ContactPoint> contacts;  // the receiver's view of one pair, for a callback
};
