#pragma once
// An object of the scene: a name, a tag, a layer, an active flag, a place in the tree, a
// transform and components. Objects are made and owned by the World (CreateObject,
// Instantiate); everyone else holds Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

class Scene;

class GameObject : public Object {
public:
    GameObject(World& world, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    // Layer index 0..31 (see Layers for names).
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and every parent active too.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    World& GetWorld() const { return world; }
    Scene& GetScene() const { return *scene; }

    GameObject* Parent() const { return parent; }
    // Moves the object under a new parent (nullptr: the scene root). With worldPositionStays the
    // world placement is kept and the local one recomputed; otherwise the local one is kept.
    // Refused (logged) when the object or the new parent is being destroyed.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return children; }
    // Room for `count` children without growing: for objects that are lent children in play
    // (a sparkle hung on a coin), so that lending them allocates nothing.
    void ReserveChildren(size_t count) { children.reserve(count); }
    // A direct child by name, or a path of names joined by "/" ("Body/Head").
    GameObject* FindChild(std::string_view nameOrPath) const;
    // The first descendant (any depth, depth-first, children in order) with that name.
    GameObject* FindDescendant(std::string_view childName) const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(ComponentClass::Of<T>()));
    }
    Behaviour* AddComponent(const ComponentClass& componentClass);

    const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
        }
    }
    // Searches this object, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (GameObject* child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents(out);
        for (GameObject* child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    // Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->parent) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Calls the named method on every component of this object that has it (with the argument
    // when the method takes one). Inactive objects receive nothing. Returns whether any did; a
    // message nobody receives is logged unless the receiver is optional.
    bool SendMessage(std::string_view method, const Value& argument = {},
                     bool requireReceiver = true);

private:
    friend class World;

    World& world;
    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    Transform transform{*this};
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Behaviour>> components;
};
