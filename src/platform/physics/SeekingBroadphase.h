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
// in both trees instead, which finds every pair the filter would let through. With so few
// searching, a moving box's leaf can reach well ahead of it along its motion, so that it is
// taken out of the tree and put back only every dozen steps or so, not every step; a box
// smaller than its step (a coin) is moving too, not teleported as Bullet would have it. Everything
// else is Bullet's: the trees, their upkeep, moving boxes that stay still into the still tree,
// dropping pairs whose boxes parted, ray and box queries.
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

class SeekingBroadphase : public btDbvtBroadphase {
public:
    SeekingBroadphase();

    // The bodies pairs are searched from at the next step; the physics world fills it before
    // each step. Any body not named must be unable to meet any other body not named.
    std::vector<btBroadphaseProxy*>& Seekers() { return seekers; }

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

private:
    void SeekPairs();
    // Puts a moving box in the list of the current stage, as Bullet does with every box set:
    // boxes not set for a while go to the still tree.
    void Restage(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);

    std::vector<btBroadphaseProxy*> seekers;
};
