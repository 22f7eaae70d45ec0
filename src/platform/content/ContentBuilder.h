#pragma once
// Builds the objects content files describe into a world, in two passes so that references
// may point forward: Build makes every object with its name, tag, layer, active flag, placement
// and components (prefab instances expanded from their prefab's file, each expansion with ids
// of its own); Finish then gives every component its field values, the prefab's own first and
// the instance's overrides after, so that the outer file has the last word. Problems found on
// the way are added to the error list with the file and entry they come from.
//
// Build inside a World::ConstructionScope: nothing wakes before its fields are set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/ContentErrors.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentScope.h"

class Behaviour;
class ContentCatalog;
class GameObject;
class World;

class ContentBuilder {
public:
    ContentBuilder(World& world, const ContentCatalog& catalog, ContentErrors& errors);
    ~ContentBuilder();
    ContentBuilder(const ContentBuilder&) = delete;
    ContentBuilder& operator=(const ContentBuilder&) = delete;

    // Makes the objects of a file under `parent` (nullptr: the root of the world's active
    // scene); their fields wait for Finish. Returns the file's roots in order.
    std::vector<GameObject*> Build(const ContentFile& file, GameObject* parent);
    // Sets the fields of every component built so far.
    void Finish();

private:
    struct FieldJob {
        Behaviour* component;
        const nlohmann::json* fields;
        const ContentScope* scope;
        const std::string* fieldsEntry;
    };

    GameObject* BuildObject(const ObjectDescription& object, GameObject* parent,
                            ContentScope& scope);
    // Expands the prefab; nullptr when it cannot be (unknown, or part of a cycle).
    GameObject* ExpandPrefab(const ObjectDescription& object, GameObject* parent,
                             const ContentScope& scope);
    void Describe(GameObject& made, const ObjectDescription& object);
    void AddComponents(GameObject& made, const ObjectDescription& object,
                       const ContentScope& scope);
    void AddOverrides(GameObject& instance, const ObjectDescription& object,
                      const ContentScope& scope);
    void ApplyFields(const FieldJob& job);
    void ApplyField(const FieldJob& job, const std::string& name, const nlohmann::json& value);
    ContentScope& NewScope(std::string_view file);

    World& world;
    const ContentCatalog& catalog;
    ContentErrors& errors;
    std::vector<std::unique_ptr<ContentScope>> scopes;
    std::vector<FieldJob> jobs;
    std::vector<std::string_view> expanding;  // prefabs being expanded, innermost last
};
