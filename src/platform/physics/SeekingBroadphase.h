#pragma once
// Bullet's bounding-volume-tree broadphase, searching for new pairs only from the bodies that
// can have them: the seekers the physics world names before each step. For the physics layer's
// own use (it includes Bullet).
//
// A pooled track moves every one of its bodies every step, so Bullet's own search (the tree of
// moving boxes against itself and against the still one) walks every pair of neighbouring track
// pieces each step, only for the pair filter to turn each one down: two bodies that never move
// by physics, on layers the matrix keeps apart, never meet. The physics world knows which bodies
// can meet nothing but the seekers (PhysicsWorld's quiet layers); each seeker's box is looked up
// in both trees instead, which finds every pair the filter would let through. Everything else is
// Bullet's: the trees, their upkeep, moving boxes that stay still into the still tree, dropping
// pairs whose boxes parted, ray and box queries.
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

class SeekingBroadphase : public btDbvtBroadphase {
public:
    SeekingBroadphase();

    // The bodies pairs are searched from at the next step; the physics world fills it before
    // each step. Any body not named must be unable to meet any other body not named.
    std::vector<btBroadphaseProxy*>& Seekers() { return seekers; }

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    void SeekPairs();

    std::vector<btBroadphaseProxy*> seekers;
};
