#pragma once
// Everything loaded content consists of, shared by the library and the scene builders it
// registers with the world (they keep it alive): the prefab and scene files, the template built
// for each prefab under the inactive holder, and the assets files name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Ref.h"

class GameObject;
class World;

class ContentCatalog {
public:
    explicit ContentCatalog(World& owner) : world(owner) {}

    World& GetWorld() const { return world; }
    AssetLibrary& Assets() { return assets; }
    const AssetLibrary& Assets() const { return assets; }

    // False when the name is taken (the file is then dropped).
    bool AddPrefab(std::unique_ptr<ContentFile> file);
    bool AddScene(std::unique_ptr<ContentFile> file);
    const ContentFile* FindPrefabFile(std::string_view name) const;
    const ContentFile* FindSceneFile(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<ContentFile>, std::less<>>& Prefabs() const {
        return prefabs;
    }
    const std::map<std::string, std::unique_ptr<ContentFile>, std::less<>>& Scenes() const {
        return scenes;
    }

    // The inactive, persistent object the templates live under; its components never wake.
    GameObject* Holder() const;
    void SetHolder(GameObject* object);
    void SetTemplate(const std::string& name, GameObject* root);
    // A prefab's template root, or nullptr (unknown, or not built yet).
    GameObject* Template(std::string_view name) const;
    // A persistent object of the world named so, that is not part of a template: what a plain
    // name in a field refers to.
    GameObject* FindPersistent(std::string_view name) const;

private:
    World& world;
    AssetLibrary assets;
    std::map<std::string, std::unique_ptr<ContentFile>, std::less<>> prefabs;
    std::map<std::string, std::unique_ptr<ContentFile>, std::less<>> scenes;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    Ref<GameObject> holder;
};
