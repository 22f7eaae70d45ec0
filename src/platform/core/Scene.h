#pragma once
// A loaded scene: the objects it owns, in creation order.
#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const { return name; }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

private:
    friend class World;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> objects;
};
