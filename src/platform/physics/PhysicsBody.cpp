#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

int LayerOf(const GameObject& object) {
    return std::clamp(object.Layer(), 0, Layers::count - 1);
}

glm::vec3 AbsoluteScale(const Transform& transform) {
    return glm::abs(transform.LossyScale());
}

}  // namespace

uint64_t PhysicsBody::BuildHash(const Collider& collider) {
    glm::vec3 scale = AbsoluteScale(collider.GetTransform());
    float values[] = {collider.center.x,
                      collider.center.y,
                      collider.center.z,
                      scale.x,
                      scale.y,
                      scale.z,
                      collider.isTrigger ? 1.0f : 0.0f};
    return Collider::HashFloats(collider.ShapeHash(), values, 7);
}

Placement PhysicsBody::RelativePlacement(const GameObject& object, const GameObject& ancestor) {
    if (&object == &ancestor) return {};
    glm::mat4 chain(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    for (const GameObject* link = &object; link && link != &ancestor; link = link->Parent()) {
        chain = Mathf::CombinePlacements(link->GetTransform().LocalMatrix(), chain);
        rotation = link->GetTransform().LocalRotation() * rotation;
    }
    // The ancestor's own scale stretches the offsets (its rotation is the body's).
    glm::vec3 position = ancestor.GetTransform().LossyScale() * glm::vec3(chain[3]);
    return {position, glm::normalize(rotation)};
}

PhysicsBody::PhysicsBody(Rigidbody& body, std::span<Collider* const> solids)
    : owner(body.GetGameObject()), rigidbody(&body), parts(solids.begin(), solids.end()) {
    layer = LayerOf(owner);
    kinematicBuilt = body.isKinematic;
    freezeBuilt = body.freezeRotation;
    massBuilt = body.mass;

    // With its children in a bounding-box tree, the compound meets other compounds through
    // Bullet's compound-compound pair test. Without it, each child's box is tested against the
    // other body's with no tolerance, and a body resting on the ground (its box exactly on the
    // ground's) lost its contact for a step whenever rounding lifted it clear: it fell a few
    // millimetres and read as leaving the ground and landing again every second or so.
    compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/true);
    for (size_t i = 0; i < parts.size(); ++i) {
        Collider& part = *parts[i];
        glm::vec3 scale = AbsoluteScale(part.GetTransform());
        placements.push_back(RelativePlacement(part.GetGameObject(), owner));
        partHashes.push_back(BuildHash(part));
        const Placement& placement = placements.back();
        shapes.emplace_back(part.MakeShape(scale));
        glm::vec3 offset = placement.position + placement.rotation * (part.center * scale);
        compound->addChildShape(btTransform(ToBullet(placement.rotation), ToBullet(offset)),
                                shapes.back().get());
    }

    float mass = 0.0f;
    btVector3 inertia(0, 0, 0);
    if (!body.isKinematic) {
        mass = body.mass;
        if (!(mass > 0.0f)) {
            spdlog::warn("Rigidbody on {}: mass {} is not positive; using 1 kg", owner.Name(),
                         body.mass);
            mass = 1.0f;
        }
        if (parts.empty()) {
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a small ball's
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    auto* made = new btRigidBody(info);
    object.reset(made);
    if (body.isKinematic) {
        made->setCollisionFlags(made->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        if (body.freezeRotation) made->setAngularFactor(0.0f);
        // Gravity is handed over every step, by the body's own flag.
        made->setFlags(made->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    made->setUserPointer(this);
    StartMotion();
    Attach();
}

PhysicsBody::PhysicsBody(Collider& collider, Rigidbody* followed)
    : owner(followed ? followed->GetGameObject() : collider.GetGameObject()),
      follows(followed),
      lone(&collider) {
    builtScale = AbsoluteScale(collider.GetTransform());
    loneHash = BuildHash(collider);
    layer = LayerOf(collider.GetGameObject());
    triggerBuilt = collider.isTrigger;
    shapes.emplace_back(collider.MakeShape(builtScale));
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes.back().get());
    int flags =
        followed ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setUserPointer(this);
    StartLone();
    Attach();
}

PhysicsBody::~PhysicsBody() {
    Detach();
    LeaveParkedSlots();
}

void PhysicsBody::Attach() {
    if (rigidbody) rigidbody->body = this;
    if (lone) {
        lone->body = this;
        lone->childIndex = 0;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->body = this;
        parts[i]->childIndex = static_cast<int>(i);
    }
}

void PhysicsBody::Detach() {
    // Only pointers at this body: a collider may be part of another body by now.
    if (rigidbody && rigidbody->body == this) rigidbody->body = nullptr;
    if (lone && lone->body == this) lone->body = nullptr;
    for (Collider* part : parts) {
        if (part->body == this) part->body = nullptr;
    }
}

void PhysicsBody::StartMotion() {
    Rigidbody& body = *rigidbody;
    btRigidBody& made = *BulletRigidBody();
    const Transform& transform = owner.GetTransform();
    // A body rebuilt mid-flight keeps its physics pose rather than the blended drawn one.
    bool keepsPose = body.hasPose && transform.Position() == body.writtenPosition &&
                     transform.Rotation() == body.writtenRotation;
    btTransform pose =
        keepsPose ? btTransform(ToBullet(body.currentRotation), ToBullet(body.currentPosition))
                  : TransformPose();
    made.setWorldTransform(pose);
    made.setInterpolationWorldTransform(pose);
    if (!keepsPose) {
        body.hasPose = true;
        body.previousPosition = body.currentPosition = body.writtenPosition = transform.Position();
        body.previousRotation = body.currentRotation = body.writtenRotation = transform.Rotation();
    }
    made.clearForces();
    made.setDeactivationTime(0.0f);
    if (kinematicBuilt) {
        made.setLinearVelocity(btVector3(0, 0, 0));
        made.setAngularVelocity(btVector3(0, 0, 0));
        made.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        made.setLinearVelocity(ToBullet(body.velocity));
        made.setAngularVelocity(ToBullet(body.angularVelocity));
        body.syncedVelocity = body.velocity;
        body.syncedAngularVelocity = body.angularVelocity;
        made.forceActivationState(ACTIVE_TAG);
    }
    made.setInterpolationLinearVelocity(made.getLinearVelocity());
    made.setInterpolationAngularVelocity(made.getAngularVelocity());
}

void PhysicsBody::StartLone() {
    btTransform pose = TransformPose();
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    object->forceActivationState(follows ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

void PhysicsBody::Park(btOverlappingPairCache& pairs, btDispatcher& dispatcher, size_t spot) {
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    // Bullet keeps pairs until the boxes part: they go now, so contacts and triggers exit.
    pairs.removeOverlappingPairsContainingProxy(proxy, &dispatcher);
    // Asleep: not integrated, and with no pairs nothing wakes it. (Bullet would still work
    // out the velocity of a kinematic body that is not asleep, every step.)
    object->forceActivationState(ISLAND_SLEEPING);
    // Out of the way too, on a row of spots far below the world, so that the broadphase never
    // finds its box among the bodies in play (Bullet still updates every box every step).
    constexpr float spacing = 50.0f;
    constexpr size_t spots = 256;
    float along = spacing * static_cast<float>(spot % spots);
    btTransform away(btQuaternion::getIdentity(), btVector3(along, -10000.0f, 0));
    object->setWorldTransform(away);
    object->setInterpolationWorldTransform(away);
    Detach();
    parked = true;
}

void PhysicsBody::Unpark() {
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
    proxy->m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    parked = false;
    if (rigidbody) {
        StartMotion();
    } else {
        StartLone();
    }
    Attach();
}

ParkedBuilds& PhysicsBody::ParkedSlots() {
    return rigidbody ? rigidbody->parkedBodies : lone->parkedBodies;
}

void PhysicsBody::LeaveParkedSlots() {
    ParkedBuilds& slots = ParkedSlots();
    auto kept = std::remove(slots.begin(), slots.end(), this);
    std::fill(kept, slots.end(), nullptr);
}

bool PhysicsBody::Matches(const Rigidbody& body, std::span<Collider* const> solids) const {
    return rigidbody == &body &&
           std::equal(parts.begin(), parts.end(), solids.begin(), solids.end()) && !Changed();
}

bool PhysicsBody::Matches(const Collider& collider, const Rigidbody* followed) const {
    return lone == &collider && follows == followed && !Changed();
}

bool PhysicsBody::Names(const Behaviour& component) const {
    if (rigidbody == &component || follows == &component || lone == &component) return true;
    return std::find(parts.begin(), parts.end(), &component) != parts.end();
}

PhysicsBody* PhysicsBody::Of(const btCollisionObject* bulletObject) {
    return bulletObject ? static_cast<PhysicsBody*>(bulletObject->getUserPointer()) : nullptr;
}

bool PhysicsBody::IsDynamic() const {
    return rigidbody && !kinematicBuilt;
}

bool PhysicsBody::IsKinematic() const {
    return rigidbody && kinematicBuilt;
}

bool PhysicsBody::Interpolates() const {
    return IsDynamic() && rigidbody->interpolation == RigidbodyInterpolation::interpolate;
}

Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (lone) return lone;
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
    return parts[static_cast<size_t>(childIndex)];
}

void PhysicsBody::ColliderBounds(int childIndex, glm::vec3& min, glm::vec3& max) {
    btVector3 low, high;
    const btTransform& pose = object->getWorldTransform();
    if (compound && childIndex >= 0 && childIndex < compound->getNumChildShapes()) {
        compound->getChildShape(childIndex)
            ->getAabb(pose * compound->getChildTransform(childIndex), low, high);
    } else {
        object->getCollisionShape()->getAabb(pose, low, high);
    }
    min = ToGlm(low);
    max = ToGlm(high);
}

bool PhysicsBody::Changed() const {
    if (LayerOf(lone ? lone->GetGameObject() : owner) != layer) return true;
    if (rigidbody && (rigidbody->isKinematic != kinematicBuilt ||
                      rigidbody->freezeRotation != freezeBuilt || rigidbody->mass != massBuilt)) {
        return true;
    }
    if (lone) return BuildHash(*lone) != loneHash;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Collider& part = *parts[i];
        if (BuildHash(part) != partHashes[i]) return true;
        // A collider below the body that moved within it (the body's own never does).
        if (&part.GetGameObject() != &owner &&
            RelativePlacement(part.GetGameObject(), owner) != placements[i]) {
            return true;
        }
    }
    return false;
}

btTransform PhysicsBody::TransformPose() const {
    if (!lone) {
        const Transform& transform = owner.GetTransform();
        return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
    }
    const Transform& own = lone->GetTransform();
    glm::vec3 position = own.Position();
    glm::quat rotation = own.Rotation();
    if (follows && follows->body && follows->body->IsDynamic() && follows->hasPose) {
        // A following trigger goes where its body is in the physics world, not where it is drawn.
        Placement placement = RelativePlacement(lone->GetGameObject(), owner);
        position = follows->currentPosition + follows->currentRotation * placement.position;
        rotation = follows->currentRotation * placement.rotation;
    }
    position += rotation * (lone->center * builtScale);
    return btTransform(ToBullet(rotation), ToBullet(position));
}

bool PhysicsBody::HasMoved() const {
    return (lone ? lone->GetTransform() : owner.GetTransform()).HasMoved();
}

void PhysicsBody::ClearMoved() {
    (lone ? lone->GetTransform() : owner.GetTransform()).ClearMoved();
}

void PhysicsBody::Place() {
    if (!IsDynamic()) {
        // Kinematic bodies: Bullet works their velocity out from this pose and the last step's.
        object->setWorldTransform(TransformPose());
        if (rigidbody) {
            rigidbody->previousPosition = rigidbody->currentPosition;
            rigidbody->previousRotation = rigidbody->currentRotation;
            rigidbody->currentPosition = owner.GetTransform().Position();
            rigidbody->currentRotation = owner.GetTransform().Rotation();
        }
        return;
    }
    const Transform& transform = owner.GetTransform();
    glm::vec3 position = transform.Position();
    glm::quat rotation = transform.Rotation();
    if (position == rigidbody->writtenPosition && rotation == rigidbody->writtenRotation) return;
    // Game code moved the body: it jumps there, with nothing to blend from.
    btTransform pose(ToBullet(rotation), ToBullet(position));
    auto* body = BulletRigidBody();
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->activate(true);
    rigidbody->previousPosition = rigidbody->currentPosition = rigidbody->writtenPosition =
        position;
    rigidbody->previousRotation = rigidbody->currentRotation = rigidbody->writtenRotation =
        rotation;
}

void PhysicsBody::PushMotion(const glm::vec3& gravity) {
    if (!IsDynamic()) return;
    Rigidbody& state = *rigidbody;
    btRigidBody& body = *BulletRigidBody();
    body.setDamping(std::clamp(state.drag, 0.0f, 1.0f), std::clamp(state.angularDrag, 0.0f, 1.0f));
    body.setGravity(state.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    if (state.wakeRequested) {
        state.wakeRequested = false;
        body.activate(true);
    }
    if (state.velocity != state.syncedVelocity) {
        body.setLinearVelocity(ToBullet(state.velocity));
        body.activate(true);
    }
    if (state.angularVelocity != state.syncedAngularVelocity) {
        body.setAngularVelocity(ToBullet(state.angularVelocity));
        body.activate(true);
    }
    if (state.pendingForce != glm::vec3(0.0f)) {
        body.applyCentralForce(ToBullet(state.pendingForce));
        state.pendingForce = glm::vec3(0.0f);
        body.activate(true);
    }
    // Last, so that nothing above wakes it again.
    if (state.sleepRequested) {
        state.sleepRequested = false;
        state.velocity = state.syncedVelocity = glm::vec3(0.0f);
        state.angularVelocity = state.syncedAngularVelocity = glm::vec3(0.0f);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsBody::PullPose() {
    if (!IsDynamic()) return;
    Rigidbody& state = *rigidbody;
    btRigidBody& body = *BulletRigidBody();
    const btTransform& pose = body.getWorldTransform();
    state.previousPosition = state.currentPosition;
    state.previousRotation = state.currentRotation;
    state.currentPosition = ToGlm(pose.getOrigin());
    state.currentRotation = ToGlm(pose.getRotation());
    WritePose(state.currentPosition, state.currentRotation);
    state.velocity = state.syncedVelocity = ToGlm(body.getLinearVelocity());
    state.angularVelocity = state.syncedAngularVelocity = ToGlm(body.getAngularVelocity());
    state.sleeping = !body.isActive();
}

void PhysicsBody::DrawInterpolated(float fraction) {
    if (!Interpolates() || !rigidbody->hasPose) return;
    Rigidbody& state = *rigidbody;
    // Game code has moved the body since the pose was last written: the next step takes it from
    // there, and drawing the old blend over it would lose the move.
    const Transform& transform = owner.GetTransform();
    if (transform.Position() != state.writtenPosition ||
        transform.Rotation() != state.writtenRotation) {
        return;
    }
    WritePose(glm::mix(state.previousPosition, state.currentPosition, fraction),
              glm::slerp(state.previousRotation, state.currentRotation, fraction));
}

void PhysicsBody::WritePose(const glm::vec3& position, const glm::quat& rotation) {
    Transform& transform = owner.GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Read back: a parent's transform may round the values, and Place compares with these.
    rigidbody->writtenPosition = transform.Position();
    rigidbody->writtenRotation = transform.Rotation();
}
