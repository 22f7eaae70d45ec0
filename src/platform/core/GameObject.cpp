/*
 * Keeps the object tree and the active flags in step, and looks up children and methods by name.
 * An object's effective flag follows from its own flag and its parent's, so both SetActive and
 * SetParent hand the parent's state to the World and report a change only when the effective flag
 * really flipped. SetParent validates first and edits the links afterwards, so a refused move
 * leaves the tree untouched. Scene moves, activation and attaching components go through the
 * World.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/World.h"

GameObject::GameObject(World& owner, Scene& ownerScene, std::string objectName)
    : world(owner), scene(&ownerScene), name(std::move(objectName)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    bool wasActive = activeInHierarchy;
    world.SetHierarchyActive(*this, !parent || parent->activeInHierarchy);
    // Under an inactive parent only activeSelf changes; the effective flag stays false, so nothing
    // is reported.
    if (wasActive != activeInHierarchy && !destroying) world.ActivationChanged(*this);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent; object; object = object->parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // A cycle would make every walk along the parent pointers, IsDescendantOf included, run
    // forever.
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) {
        spdlog::error("{} cannot be parented under itself or its own child", name);
        return;
    }
    if (destroying || (newParent && newParent->destroying)) {
        // The dying tree was gathered before its hooks ran: what moved in would outlive its
        // parent, what moved out would stay behind half destroyed.
        spdlog::error("{} cannot move {} a tree that is being destroyed", name,
                      destroying ? "out of" : "into");
        return;
    }
    // World placement has to be read while the old parent is still linked; it is put back below
    // under the new one.
    glm::vec3 position = transform.Position();
    glm::quat rotation = transform.Rotation();
    glm::vec3 scale = transform.LossyScale();

    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // Moving to the root (nullptr) keeps the current scene.
        if (parent->scene != scene) world.MoveTree(*this, *parent->scene);
    }
    transform.ParentChanged();
    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->transform.LossyScale() : glm::vec3(1.0f);
        glm::vec3 localScale = transform.LocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent scaled 2 gives local 3. An axis the parent flattens to
            // 0 cannot be divided out, so it keeps its local scale.
            if (parentScale[axis] != 0.0f) localScale[axis] = scale[axis] / parentScale[axis];
        }
        transform.SetLocalScale(localScale);
    }
    bool wasActive = activeInHierarchy;
    world.SetHierarchyActive(*this, !parent || parent->activeInHierarchy);
    if (wasActive != activeInHierarchy && !destroying) world.ActivationChanged(*this);
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    const GameObject* current = this;
    while (current) {
        size_t slash = nameOrPath.find('/');
        std::string_view step = nameOrPath.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children) {
            if (child->name == step) {
                next = child;
                break;
            }
        }
        // For "Body/Head" the first round finds Body and the second returns Head. Only the first
        // child of a given name is followed, with no backtracking to a namesake; a missing step
        // makes current null and ends the loop.
        if (slash == std::string_view::npos) return const_cast<GameObject*>(next);
        nameOrPath.remove_prefix(slash + 1);
        current = next;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    for (GameObject* child : children) {
        if (child->name == childName) return child;
        if (GameObject* found = child->FindDescendant(childName)) return found;
    }
    return nullptr;
}

Behaviour* GameObject::AddComponent(const ComponentClass& componentClass) {
    return world.AttachComponent(*this, componentClass.create());
}

bool GameObject::SendMessage(std::string_view method, const Value& argument, bool requireReceiver) {
    if (!activeInHierarchy) return false;
    bool received = false;
    // Indexed, with the size read anew each round, because a called method may add components and
    // reallocate the vector.
    for (size_t i = 0; i < components.size(); ++i) {
        Behaviour& component = *components[i];
        if (component.Class().methods.Find(method))
            received |= component.CallMethod(method, argument);
    }
    if (!received && requireReceiver)
        spdlog::warn("message {} to {} has no receiver", method, name);
    return received;
}
