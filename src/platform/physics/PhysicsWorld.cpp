#include "platform/physics/PhysicsWorld.h"

#include <array>

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SeekingBroadphase.h"

namespace {

// Points closer than this count as touching: Bullet keeps points a little apart, and a body
// resting on another hovers within a hair of it.
constexpr float touchDistance = 0.01f;
// Rays longer than this are cut to it: Bullet's precision ends long before infinity.
constexpr float longestRay = 100000.0f;

using LayerMasks = std::array<uint32_t, Layers::count>;

PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
    return PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Whether Bullet should look at a pair at all. The matrix decides first. A dynamic body meets
// everything; two bodies that never move by physics only matter when one is a trigger and one
// is a rigidbody (a kinematic pickup sliding through a static trigger, say).
bool BodiesMeet(const PhysicsBody& a, const PhysicsBody& b, const LayerMasks& masks) {
    if (&a.Owner() == &b.Owner()) return false;
    if (!(masks[static_cast<size_t>(a.Layer())] & (1u << b.Layer()))) return false;
    if (a.IsDynamic() || b.IsDynamic()) return true;
    return (a.IsTrigger() || b.IsTrigger()) && (a.HasRigidbody() || b.HasRigidbody());
}

// Layers no two of which meet, nor any with itself: bodies on them that never move by physics
// can only meet bodies elsewhere, so the broadphase never searches pairs from them. Taken lowest
// first: any such set finds every pair, a bigger one only searches less.
uint32_t QuietLayers(const LayerMasks& masks) {
    uint32_t quiet = 0;
    for (size_t layer = 0; layer < masks.size(); ++layer) {
        uint32_t bit = 1u << layer;
        if ((masks[layer] & (quiet | bit)) == 0) quiet |= bit;
    }
    return quiet;
}

// Bullet's own filter test, which our callbacks replace: a parked body has group and mask 0.
bool FiltersPass(const btBroadphaseProxy* proxy0, const btBroadphaseProxy* proxy1) {
    return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
           (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
}

struct MatrixFilter : btOverlapFilterCallback {
    const LayerMasks* masks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        if (!FiltersPass(proxy0, proxy1)) return false;
        PhysicsBody* a = BodyOf(proxy0);
        PhysicsBody* b = BodyOf(proxy1);
        return a && b && BodiesMeet(*a, *b, *masks);
    }
};

bool QueryAccepts(const btBroadphaseProxy* proxy, uint32_t layerMask, QueryTriggers triggers) {
    PhysicsBody* body = BodyOf(proxy);
    if (!body || body->IsParked() || !(layerMask & (1u << body->Layer()))) return false;
    return triggers == QueryTriggers::collide || !body->IsTrigger();
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, uint32_t mask, QueryTriggers which)
        : ClosestRayResultCallback(from, to), layerMask(mask), triggers(which) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAccepts(proxy, layerMask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // Within a compound the triangle index names the child shape.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    uint32_t layerMask;
    QueryTriggers triggers;
    int childIndex = -1;
};

// The bodies whose boxes meet a query's box, for the exact test that follows.
struct BoxCandidates : btBroadphaseAabbCallback {
    BoxCandidates(std::vector<const btCollisionObject*>& found, uint32_t mask, QueryTriggers which)
        : objects(found), layerMask(mask), triggers(which) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (QueryAccepts(proxy, layerMask, triggers)) {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        return true;
    }
    std::vector<const btCollisionObject*>& objects;
    uint32_t layerMask;
    QueryTriggers triggers;
};

// Whether two convex shapes touch or overlap: true at the first contact point found.
struct TouchResult : btManifoldResult {
    TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btManifoldResult(a, b) {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth <= 0.0f) touches = true;
    }
    bool touches = false;
};

// Bullet's pools of contact manifolds and pair algorithms are made whole, and their pages
// touched, when the world is: 4096 of each by default, about 4.4 MB. A game's world keeps a few
// touching pairs at a time (the runner and what is next to it: a bot's run never holds more than
// a handful); past the pools Bullet allocates each one, so this is headroom, not a limit.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

// One pair test from the dispatcher's pool, given back at once.
bool Touches(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info,
             const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    TouchResult result(&a, &b);
    algorithm->processCollision(&a, &b, info, &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touches;
}

}  // namespace

struct PhysicsWorld::Impl {
    Impl() {
        filter.masks = &layerMasks;
        layerMasks.fill(allLayers);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        dynamics.setGravity(ToBullet(gravity));
        // Boxes of sleeping bodies are left as they are: the parked ones (most of a pooled
        // track's) never move, and refitting them every step was most of the physics' time.
        dynamics.setForceUpdateAllAabbs(false);
        bodies.reserve(1024);
        parked.reserve(1024);
        changed.reserve(256);
        colliders.reserve(16);
        moved.reserve(1024);
        queryCandidates.reserve(256);
        triggers.reserve(16);
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    SeekingBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    MatrixFilter filter;
    LayerMasks layerMasks;
    uint32_t quietLayers = 0;  // QuietLayers(layerMasks)
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in play
    std::vector<std::unique_ptr<PhysicsBody>> parked;  // out of play, each at its parkedIndex
    std::vector<Ref<GameObject>> changed;  // objects whose bodies are built anew before use
    size_t changedDone = 0;                // how many of them this pass has rebuilt
    std::vector<Collider*> colliders;      // scratch for a rebuild
    std::vector<PhysicsBody*> moved;       // scratch for PlaceBodies
    std::vector<const btCollisionObject*> queryCandidates;  // scratch for OverlapSphere
    std::vector<Collider*> triggers;                        // scratch for a rebuild's triggers
    ContactTracker contacts;
    uint64_t nextColliderId = 1;
};

PhysicsWorld::PhysicsWorld(World& owner)
    : world(owner),
      impl((BulletMemory::Install(), std::make_unique<Impl>())),
      registration(world.AddSystem(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    registration.Reset();
    impl->contacts.Clear();
    for (auto& body : impl->bodies) impl->dynamics.removeCollisionObject(&body->Bullet());
    for (auto& body : impl->parked) impl->dynamics.removeCollisionObject(&body->Bullet());
    impl->bodies.clear();
    impl->parked.clear();
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* found = Find(world)) return *found;
    return world.Services().Emplace<PhysicsWorld>(world);
}

PhysicsWorld* PhysicsWorld::Find(World& world) {
    return world.Services().Find<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl->gravity = gravity;
    impl->dynamics.setGravity(ToBullet(gravity));
}

glm::vec3 PhysicsWorld::Gravity() const {
    return impl->gravity;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= Layers::count || layerB < 0 || layerB >= Layers::count) {
        spdlog::error("SetLayerCollision({}, {}): layers run 0..{}", layerA, layerB,
                      Layers::count - 1);
        return;
    }
    auto set = [&](int row, int column) {
        uint32_t bit = 1u << column;
        uint32_t& mask = impl->layerMasks[static_cast<size_t>(row)];
        mask = collide ? (mask | bit) : (mask & ~bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    impl->quietLayers = QuietLayers(impl->layerMasks);
    // Bullet keeps the pairs it already has: bodies are parked and taken back (their fields
    // did not change) so every pair is looked at again under the new matrix.
    for (auto& body : impl->bodies) MarkChanged(body->Owner());
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= Layers::count || layerB < 0 || layerB >= Layers::count) {
        return false;
    }
    return (impl->layerMasks[static_cast<size_t>(layerA)] & (1u << layerB)) != 0;
}

size_t PhysicsWorld::BodyCount() const {
    return impl->bodies.size();
}

size_t PhysicsWorld::ParkedBodyCount() const {
    return impl->parked.size();
}

// ---- bodies ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.id = impl->nextColliderId++;
    MarkChanged(collider.GetGameObject());
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    collider.id = 0;
    if (collider.body) {
        GameObject& owner = collider.body->Owner();
        // Switched off, its body waits to be taken back; destroyed, it goes.
        if (collider.GetGameObject().IsDestroying()) {
            RemoveBodiesOf(owner);
        } else {
            ParkBodiesOf(owner);
        }
        MarkChanged(owner);
    }
}

void PhysicsWorld::AddRigidbody(Rigidbody& rigidbody) {
    rigidbody.registered = true;
    MarkChanged(rigidbody.GetGameObject());
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rigidbody) {
    rigidbody.registered = false;
    GameObject& object = rigidbody.GetGameObject();
    if (object.IsDestroying()) {
        RemoveBodiesOf(object);
    } else {
        ParkBodiesOf(object);
    }
    // Its colliders, below it too, become static or join a rigidbody further up.
    std::vector<Collider*>& colliders = impl->colliders;
    colliders.clear();
    object.GetComponentsInChildren(colliders, /*includeInactive=*/true);
    for (Collider* collider : colliders) MarkChanged(collider->GetGameObject());
    MarkChanged(object);
}

void PhysicsWorld::ForgetComponent(Behaviour& component) {
    // Parked bodies only: bodies in play were removed when the component was disabled.
    for (size_t i = impl->parked.size(); i-- > 0;) {
        if (i < impl->parked.size() && impl->parked[i]->Names(component)) {
            DestroyParked(*impl->parked[i]);
        }
    }
}

void PhysicsWorld::MarkChanged(GameObject& object) {
    // Only objects still waiting count: one already rebuilt in this pass may need it again.
    auto& changed = impl->changed;
    for (size_t i = impl->changedDone; i < changed.size(); ++i) {
        if (changed[i] == &object) return;
    }
    changed.emplace_back(&object);
}

void PhysicsWorld::RemoveBodiesOf(GameObject& object) {
    // Bodies go at once, not at the next step: they name components that may be about to go.
    std::erase_if(impl->bodies, [&](const std::unique_ptr<PhysicsBody>& body) {
        if (&body->Owner() != &object) return false;
        impl->dynamics.removeCollisionObject(&body->Bullet());
        return true;
    });
}

void PhysicsWorld::ParkBodiesOf(GameObject& object) {
    for (auto& body : impl->bodies) {
        if (&body->Owner() == &object) Park(body);
    }
    std::erase(impl->bodies, nullptr);
}

void PhysicsWorld::Park(std::unique_ptr<PhysicsBody>& body) {
    // A component keeps its latest builds: the oldest beyond them is one nobody asks for again.
    ParkedBuilds& slots = body->ParkedSlots();
    if (PhysicsBody* oldest = slots.back()) DestroyParked(*oldest);
    body->Park(*impl->broadphase.getOverlappingPairCache(), impl->dispatcher, impl->parked.size());
    std::copy_backward(slots.begin(), slots.end() - 1, slots.end());
    slots.front() = body.get();
    body->parkedIndex = impl->parked.size();
    impl->parked.push_back(std::move(body));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::TakeParked(PhysicsBody& body) {
    auto& parked = impl->parked;
    size_t index = body.parkedIndex;
    std::unique_ptr<PhysicsBody> taken = std::move(parked[index]);
    if (index + 1 != parked.size()) {
        parked[index] = std::move(parked.back());
        parked[index]->parkedIndex = index;
    }
    parked.pop_back();
    taken->LeaveParkedSlots();
    return taken;
}

void PhysicsWorld::DestroyParked(PhysicsBody& body) {
    std::unique_ptr<PhysicsBody> taken = TakeParked(body);
    impl->dynamics.removeCollisionObject(&taken->Bullet());
}

void PhysicsWorld::AddBody(std::unique_ptr<PhysicsBody> body) {
    if (body->BulletRigidBody()) {
        impl->dynamics.addRigidBody(body->BulletRigidBody(), btBroadphaseProxy::DefaultFilter,
                                    btBroadphaseProxy::AllFilter);
    } else {
        impl->dynamics.addCollisionObject(&body->Bullet(), btBroadphaseProxy::DefaultFilter,
                                          btBroadphaseProxy::AllFilter);
    }
    impl->bodies.push_back(std::move(body));
}

void PhysicsWorld::UnparkBody(PhysicsBody& parkedBody) {
    std::unique_ptr<PhysicsBody> body = TakeParked(parkedBody);
    body->Unpark();
    // The broadphase looks for pairs only when a box moves: it is told this one teleported, so
    // what already overlaps it (a runner standing in a coin shown again) is found at once.
    btCollisionObject& object = body->Bullet();
    impl->dynamics.updateSingleAabb(&object);
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    impl->broadphase.setAabbForceUpdate(proxy, proxy->m_aabbMin, proxy->m_aabbMax,
                                        &impl->dispatcher);
    impl->bodies.push_back(std::move(body));
}

void PhysicsWorld::ApplyChanges() {
    for (auto& body : impl->bodies) {
        if (body->Changed()) MarkChanged(body->Owner());
    }
    // Rebuilds may add more objects to the list: they are built in this pass too.
    for (impl->changedDone = 0; impl->changedDone < impl->changed.size();) {
        Ref<GameObject> next = impl->changed[impl->changedDone++];
        if (GameObject* object = next.Get()) Rebuild(*object);
    }
    impl->changed.clear();
    impl->changedDone = 0;
}

namespace {

Rigidbody* RegisteredRigidbody(const GameObject& object) {
    Rigidbody* rigidbody = object.GetComponent<Rigidbody>();
    return rigidbody && PhysicsWorld::IsRegistered(*rigidbody) ? rigidbody : nullptr;
}

// The rigidbody on the object or the nearest above it.
Rigidbody* NearestRigidbody(const GameObject& object) {
    for (const GameObject* link = &object; link; link = link->Parent()) {
        if (Rigidbody* rigidbody = RegisteredRigidbody(*link)) return rigidbody;
    }
    return nullptr;
}

// The registered colliders on `object` and, when `descend`, below it down to (not into)
// objects with rigidbodies of their own.
void GatherColliders(GameObject& object, bool descend, std::vector<Collider*>& out) {
    size_t first = out.size();
    object.GetComponents(out);
    out.erase(
        std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                       [](Collider* collider) { return !PhysicsWorld::IsRegistered(*collider); }),
        out.end());
    if (!descend) return;
    for (GameObject* child : object.Children()) {
        if (child->ActiveInHierarchy() && !RegisteredRigidbody(*child)) {
            GatherColliders(*child, true, out);
        }
    }
}

// The parked build that `matches` accepts, newest first; nullptr if none does.
template <typename Match>
PhysicsBody* MatchingParked(const ParkedBuilds& builds, Match matches) {
    for (PhysicsBody* build : builds) {
        if (build && matches(*build)) return build;
    }
    return nullptr;
}

// Puts the solid colliders first and the triggers after them, each in their order, and returns
// where the triggers begin. std::stable_partition would allocate a buffer every time.
std::vector<Collider*>::iterator SolidsFirst(std::vector<Collider*>& colliders,
                                             std::vector<Collider*>& triggers) {
    triggers.clear();
    size_t solids = 0;
    for (Collider* collider : colliders) {
        if (collider->isTrigger) {
            triggers.push_back(collider);
        } else {
            colliders[solids++] = collider;
        }
    }
    auto triggersBegin = colliders.begin() + static_cast<std::ptrdiff_t>(solids);
    std::copy(triggers.begin(), triggers.end(), triggersBegin);
    return triggersBegin;
}

}  // namespace

bool PhysicsWorld::IsRegistered(const Collider& collider) {
    return collider.id != 0;
}

bool PhysicsWorld::IsRegistered(const Rigidbody& rigidbody) {
    return rigidbody.registered;
}

void PhysicsWorld::Rebuild(GameObject& changedObject) {
    // A collider below a rigidbody is part of that body: the body is what is built anew.
    Rigidbody* rigidbody = NearestRigidbody(changedObject);
    GameObject& object = rigidbody ? rigidbody->GetGameObject() : changedObject;
    ParkBodiesOf(object);
    if (object.IsDestroying() || !object.ActiveInHierarchy()) return;
    std::vector<Collider*>& colliders = impl->colliders;
    colliders.clear();
    GatherColliders(object, rigidbody != nullptr, colliders);
    // Colliders may still be in bodies built before this rigidbody came (as static colliders
    // or in a body further up): those bodies go and are built again without them.
    for (Collider* collider : colliders) {
        if (!collider->body) continue;
        GameObject& previousOwner = collider->body->Owner();
        ParkBodiesOf(previousOwner);
        MarkChanged(previousOwner);
    }

    // A parked body built just so is taken back; one built otherwise is destroyed.
    auto lonesBegin = colliders.begin();
    if (rigidbody) {
        // The rigidbody's shape is its solid colliders; its triggers follow it on their own.
        lonesBegin = SolidsFirst(colliders, impl->triggers);
        std::span<Collider* const> solids(colliders.begin(), lonesBegin);
        PhysicsBody* parked = MatchingParked(rigidbody->parkedBodies, [&](PhysicsBody& build) {
            return build.Matches(*rigidbody, solids);
        });
        if (parked) {
            UnparkBody(*parked);
        } else {
            AddBody(std::make_unique<PhysicsBody>(*rigidbody, solids));
        }
    }
    for (auto it = lonesBegin; it != colliders.end(); ++it) {
        Collider& collider = **it;
        PhysicsBody* parked = MatchingParked(collider.parkedBodies, [&](PhysicsBody& build) {
            return build.Matches(collider, rigidbody);
        });
        if (parked) {
            UnparkBody(*parked);
        } else {
            AddBody(std::make_unique<PhysicsBody>(collider, rigidbody));
        }
    }
}

void PhysicsWorld::PlaceBodies(bool refit) {
    // Only bodies whose Transforms moved since they were last placed (a pooled track's every
    // step, little else): a query right after a step places the runner and what follows it.
    std::vector<PhysicsBody*>& moved = impl->moved;
    moved.clear();
    for (auto& body : impl->bodies) {
        if (body->HasMoved()) moved.push_back(body.get());
    }
    // Dynamic bodies first: triggers that follow them take their poses.
    for (PhysicsBody* body : moved) {
        if (body->IsDynamic()) body->Place();
    }
    for (PhysicsBody* body : moved) {
        if (!body->IsDynamic()) body->Place();
    }
    // Cleared only now: a rigidbody's body and a trigger on the same object read one bit.
    for (PhysicsBody* body : moved) body->ClearMoved();
    if (!refit) return;
    // A step refits every awake box itself. A dynamic body's box stands where the step began
    // until then; its Transform was written after the step, so it is among the moved.
    for (PhysicsBody* body : moved) impl->dynamics.updateSingleAabb(&body->Bullet());
}

bool PhysicsWorld::Bounds(const Collider& collider, glm::vec3& min, glm::vec3& max) {
    SyncTransforms();
    if (!collider.body) return false;
    collider.body->ColliderBounds(collider.childIndex, min, max);
    return true;
}

void PhysicsWorld::SyncTransforms() {
    ApplyChanges();
    PlaceBodies(/*refit=*/true);
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::AfterFixedStep(World& stepping) {
    (void)stepping;
    Step();
}

void PhysicsWorld::Step() {
    ApplyChanges();
    PlaceBodies(/*refit=*/false);
    for (auto& body : impl->bodies) body->PushMotion(impl->gravity);
    NameSeekers();
    // One step of exactly the fixed step: with no substeps Bullet neither accumulates time nor
    // interpolates poses of its own (the drawn pose is blended in AfterFixedSteps).
    impl->dynamics.stepSimulation(GameTime::fixedDeltaTime, 0, GameTime::fixedDeltaTime);
    for (auto& body : impl->bodies) body->PullPose();
    CollectContacts();
    impl->contacts.Dispatch();
}

void PhysicsWorld::NameSeekers() {
    std::vector<btBroadphaseProxy*>& seekers = impl->broadphase.Seekers();
    seekers.clear();
    for (auto& body : impl->bodies) {
        bool quiet = !body->IsDynamic() && (impl->quietLayers & (1u << body->Layer())) != 0;
        if (!quiet) seekers.push_back(body->Bullet().getBroadphaseHandle());
    }
}

void PhysicsWorld::CollectContacts() {
    ContactTracker& contacts = impl->contacts;
    contacts.BeginStep();
    btCollisionDispatcher& dispatcher = impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        PhysicsBody* body0 = PhysicsBody::Of(manifold->getBody0());
        PhysicsBody* body1 = PhysicsBody::Of(manifold->getBody1());
        if (!body0 || !body1) continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > touchDistance) continue;
            Collider* a = body0->ColliderAt(point.m_index0);
            Collider* b = body1->ColliderAt(point.m_index1);
            if (!a || !b) continue;
            glm::vec3 middle =
                0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
            // Bullet's normal lies on B and points toward A.
            contacts.Add(*a, *b, middle, ToGlm(point.m_normalWorldOnB), point.getDistance());
        }
    }
}

void PhysicsWorld::AfterFixedSteps(World& stepped) {
    float fraction = stepped.Time().interpolationFraction;
    for (auto& body : impl->bodies) body->DrawInterpolated(fraction);
}

// ---- queries --------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, uint32_t layerMask, QueryTriggers triggers) {
    float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    SyncTransforms();
    float distance = std::min(maxDistance, longestRay);
    glm::vec3 end = origin + direction / length * distance;
    RayCallback callback(ToBullet(origin), ToBullet(end), layerMask, triggers);
    impl->dynamics.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
    if (!callback.hasHit()) return false;
    PhysicsBody* body = PhysicsBody::Of(callback.m_collisionObject);
    Collider* collider = body ? body->ColliderAt(callback.childIndex) : nullptr;
    if (!collider) return false;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * distance;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    return true;
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                std::vector<Collider*>& results, uint32_t layerMask,
                                QueryTriggers triggers) {
    results.clear();
    if (!(radius > 0.0f)) return 0;
    SyncTransforms();
    // Bullet's contactTest builds a compound pair test for every compound body it meets, and
    // each allocates; the game asks this every frame. Instead the broadphase gives the bodies
    // whose boxes meet the sphere's, and the sphere is tested against each child shape on its
    // own, with pair tests from the dispatcher's pool.
    std::vector<const btCollisionObject*>& candidates = impl->queryCandidates;
    candidates.clear();
    BoxCandidates collect(candidates, layerMask, triggers);
    btVector3 reach(radius, radius, radius);
    impl->broadphase.aabbTest(ToBullet(center) - reach, ToBullet(center) + reach, collect);

    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    const btTransform probePose(btQuaternion::getIdentity(), ToBullet(center));
    probe.setWorldTransform(probePose);
    btCollisionObjectWrapper probeWrap(nullptr, &sphere, &probe, probePose, -1, -1);
    for (const btCollisionObject* object : candidates) {
        PhysicsBody* body = PhysicsBody::Of(object);
        if (!body) continue;
        const btCollisionShape* shape = object->getCollisionShape();
        const auto* compound =
            shape->isCompound() ? static_cast<const btCompoundShape*>(shape) : nullptr;
        int children = compound ? compound->getNumChildShapes() : 1;
        for (int child = 0; child < children; ++child) {
            const btCollisionShape* part = compound ? compound->getChildShape(child) : shape;
            btTransform pose =
                compound ? object->getWorldTransform() * compound->getChildTransform(child)
                         : object->getWorldTransform();
            btCollisionObjectWrapper partWrap(nullptr, part, object, pose, -1, child);
            if (!Touches(impl->dispatcher, impl->dynamics.getDispatchInfo(), probeWrap, partWrap)) {
                continue;
            }
            Collider* collider = body->ColliderAt(compound ? child : -1);
            if (collider && std::find(results.begin(), results.end(), collider) == results.end()) {
                results.push_back(collider);
            }
        }
    }
    return static_cast<int>(results.size());
}
