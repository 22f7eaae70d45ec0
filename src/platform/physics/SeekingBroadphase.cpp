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

// How many steps of its last motion a moving box's leaf reaches ahead of it. Bullet's own
// margin (5 cm) is less than a step of the track at its slowest, so every track box left its
// leaf and was taken out of the tree and put back every step; now about one step in sixteen.
// The longer leaves cost little: only the seekers search the trees.
constexpr float leadSteps = 16.0f;
// Metres: a box moving farther in one step jumped there (parked, taken back, placed anew).
constexpr float longestStep = 2.0f;

void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        list = proxy.links[1];
    }
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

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

void SeekingBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto& proxy = *static_cast<btDbvtProxy*>(absproxy);
    if (proxy.stage == STAGECOUNT) {
        // In the still tree: Bullet moves it to the moving one.
        btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    ++m_updates_call;
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btDbvtNode& leaf = *proxy.leaf;
    if (!leaf.volume.Contain(box)) {
        btVector3 motion = 0.5f * ((aabbMin - proxy.m_aabbMin) + (aabbMax - proxy.m_aabbMax));
        // Bullet takes a box that left its leaf altogether for a teleport and gives it a leaf
        // just around it: a coin's box, smaller than a step of the track, then left its leaf
        // every step. Only a jump too long for a step is a teleport (parking, say).
        if (motion.length2() <= longestStep * longestStep) {
            box.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
            box.SignedExpand(motion * leadSteps);
        }
        m_sets[DYNAMIC_SET].update(&leaf, box);
        ++m_updates_done;
        m_needcleanup = true;
    }
    Restage(proxy, aabbMin, aabbMax);
}

void SeekingBroadphase::Restage(btDbvtProxy& proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    Unlink(proxy, m_stageRoots[proxy.stage]);
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    proxy.stage = m_stageCurrent;
    Link(proxy, m_stageRoots[m_stageCurrent]);
}
