#include "platform/physics/SeekingBroadphase.h"

namespace {

// Hands every box of a tree that meets the seeker's to the pair cache, which asks the world's
// pair filter and keeps a pair it already has as it is.
struct SeekerCollider : btDbvt::ICollide {
    SeekerCollider(SeekingBroadphase& searching, btDbvtProxy& from)
        : broadphase(searching), seeker(from) {}
    void Process(const btDbvtNode* found, const btDbvtNode* /*seekerLeaf*/) override {
        auto* other = static_cast<btDbvtProxy*>(found->data);
        if (other == &seeker) return;
        broadphase.m_paircache->addOverlappingPair(&seeker, other);
        ++broadphase.m_newpairs;
    }
    SeekingBroadphase& broadphase;
    btDbvtProxy& seeker;
};

}  // namespace

SeekingBroadphase::SeekingBroadphase() {
    // Boxes are never searched as they are set (which Bullet does while this is off), only
    // here, once a step.
    m_deferedcollide = true;
    seekers.reserve(1024);
}

void SeekingBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    SeekPairs();
    // Bullet's collide still keeps the trees balanced, moves boxes that stopped moving into the
    // still tree and drops pairs whose boxes parted; told the search is not deferred to it, it
    // searches nothing itself.
    m_deferedcollide = false;
    collide(dispatcher);
    m_deferedcollide = true;
    performDeferredRemoval(dispatcher);
}

void SeekingBroadphase::SeekPairs() {
    for (btBroadphaseProxy* proxy : seekers) {
        auto& seeker = *static_cast<btDbvtProxy*>(proxy);
        SeekerCollider collider(*this, seeker);
        for (btDbvt& tree : m_sets) {
            if (tree.m_root) tree.collideTTpersistentStack(tree.m_root, seeker.leaf, collider);
        }
    }
}
