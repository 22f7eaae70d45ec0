/*
 * Turns local position, rotation and scale into a world pose cached in a block from the pose
 * store. Setters write the local value and mark the subtree stale; the next world read goes
 * through Pose(), which refreshes stale ancestors first and then this level. World setters convert
 * their value into the parent's space and pass it to the local setters, so marking happens in one
 * place.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TransformPoseStore.h"
#include "platform/core/World.h"

Transform::Transform(GameObject& object)
    : cache(object.GetWorld().Services().Get<TransformPoseStore>().Acquire(object)) {}

Transform::~Transform() {
    // The store goes with the world's services, after the scenes have been unloaded.
    if (auto* store = Owner().GetWorld().Services().Find<TransformPoseStore>()) {
        store->Release(cache);
    }
}

GameObject& Transform::Owner() const {
    return *cache->owner;
}

bool Transform::HasMoved() const {
    return cache->moved;
}

const Transform* Transform::ParentTransform() const {
    GameObject* parent = cache->owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkWorldChanged() {
    // Returning early loses no move: a stale object still has its moved bit set, because
    // ClearMoved refreshes the pose before it clears the bit.
    if (cache->stale) return;
    cache->stale = true;
    cache->moved = true;
    for (GameObject* child : cache->owner->Children()) child->GetTransform().MarkWorldChanged();
}

// Const, yet it refreshes the block that cache points to. The recursion through the parent settles
// stale levels from the top down; a parent scale of 2 over a local scale of 3 gives a lossy scale
// of 6.
const TransformPose& Transform::Pose() const {
    TransformPose& pose = *cache;
    if (!pose.stale) return pose;
    if (const Transform* parent = ParentTransform()) {
        const TransformPose& above = parent->Pose();
        pose.matrix = Mathf::CombinePlacements(above.matrix, LocalMatrix());
        pose.rotation = above.rotation * localRotation;
        pose.lossyScale = above.lossyScale * localScale;
    } else {
        pose.matrix = LocalMatrix();
        pose.rotation = localRotation;
        pose.lossyScale = localScale;
    }
    pose.stale = false;
    return pose;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (localPosition == position) return;
    localPosition = position;
    MarkWorldChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (localRotation == rotation) return;
    localRotation = rotation;
    MarkWorldChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (localScale == scale) return;
    localScale = scale;
    MarkWorldChanged();
}

void Transform::ClearMoved() {
    // Must come before the clear: on a pose still stale, MarkWorldChanged would return early at
    // the next change and the moved bit would stay off.
    Pose();
    cache->moved = false;
}

glm::mat4 Transform::LocalMatrix() const {
    return Mathf::PlacementMatrix(localPosition, localRotation, localScale);
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    return Pose().matrix;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(Pose().matrix[3]);
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    return Pose().rotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    // Solves parent * local = world for the local rotation, so the inverse stands on the left;
    // quaternion products do not commute.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    return Pose().lossyScale;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return Mathf::QuatToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Mathf::EulerToQuat(degrees));
}

glm::vec3 Transform::EulerAngles() const {
    return Mathf::QuatToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Mathf::EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(Pose().matrix * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(Pose().matrix) * glm::vec4(world, 1.0f));
}
