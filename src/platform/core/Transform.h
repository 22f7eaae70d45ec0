#pragma once
// Placement of a game object: position, rotation and scale relative to its parent, with the world
// placement worked out through the parent chain. y is up, z is forward, x is right.
//
// The world pose is cached: it is worked out on first read after a change and kept until the
// object, or any object above it, changes its local placement or its parent (writing the value a
// field already holds changes nothing). A change marks the object and every object below it;
// reads then cost one matrix product per marked level.
//
// The moved bit: every change of an object's world pose (its own local placement, an ancestor's,
// or a new parent) sets HasMoved() on it and on everything below it. Nothing in the engine
// clears it; whoever mirrors poses elsewhere (the physics sync) reads the pose of each object
// whose bit is set and then calls ClearMoved(). A new object starts moved.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class GameObject;
struct TransformPose;

class Transform {
public:
    // Takes its pose block from the world's TransformPoseStore, and gives it back.
    explicit Transform(GameObject& object);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const;

    // Placement relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& scale);

    // World placement.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // Scale along the object's own axes as the world sees it (ignores skew from rotated parents).
    glm::vec3 LossyScale() const;

    // Euler degrees (z, then x, then y; see Mathf), in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    // Whether the world pose changed since the last ClearMoved (see above).
    bool HasMoved() const;
    // Brings the cached pose up to date, then clears the moved bit of this object only.
    void ClearMoved();

    // The object was moved under another parent: its world pose is worked out again.
    void ParentChanged() { MarkWorldChanged(); }

private:
    const Transform* ParentTransform() const;
    // Marks this object and everything below it as changed. An object already marked has its
    // whole subtree marked (a pose is only brought up to date after its parent's), so the walk
    // stops there.
    void MarkWorldChanged();
    const TransformPose& Pose() const;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    // Kept outside the object, with the owner's address (see TransformPoseStore): game objects
    // stay small, as the frame walks them by the thousand.
    TransformPose* const cache;
};
