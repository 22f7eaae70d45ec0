/*
 * Keeps prefab and scene files in separate maps, so a prefab and a scene may share a name, and
 * finds the live objects that belong to loaded content.
 */
#include "platform/content/ContentCatalog.h"

#include "platform/core/World.h"

bool ContentCatalog::AddPrefab(std::unique_ptr<ContentFile> file) {
    std::string name = file->Name();
    // The first file under a name stays; a refused one is destroyed with the parameter.
    return prefabs.try_emplace(std::move(name), std::move(file)).second;
}

bool ContentCatalog::AddScene(std::unique_ptr<ContentFile> file) {
    std::string name = file->Name();
    return scenes.try_emplace(std::move(name), std::move(file)).second;
}

const ContentFile* ContentCatalog::FindPrefabFile(std::string_view name) const {
    auto found = prefabs.find(name);
    return found == prefabs.end() ? nullptr : found->second.get();
}

const ContentFile* ContentCatalog::FindSceneFile(std::string_view name) const {
    auto found = scenes.find(name);
    return found == scenes.end() ? nullptr : found->second.get();
}

GameObject* ContentCatalog::Holder() const {
    return holder.Get();
}

void ContentCatalog::SetHolder(GameObject* object) {
    holder.Reset(object);
}

void ContentCatalog::SetTemplate(const std::string& name, GameObject* root) {
    // Creates the entry on first use and points an existing one at the new root.
    templates[name].Reset(root);
}

GameObject* ContentCatalog::Template(std::string_view name) const {
    auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.Get();
}

GameObject* ContentCatalog::FindPersistent(std::string_view name) const {
    const GameObject* templateHolder = holder.Get();
    for (const auto& object : world.PersistentScene().Objects()) {
        // Objects being destroyed are passed over, so a living one of the same name can still be
        // found; among several, the first in scene order wins.
        if (object->IsDestroying() || object->Name() != name) continue;
        bool inTemplate = templateHolder && (object.get() == templateHolder ||
                                             object->IsDescendantOf(*templateHolder));
        if (inTemplate) continue;
        return object.get();
    }
    return nullptr;
}
