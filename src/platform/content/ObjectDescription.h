#pragma once
// One object of a content file as written, checked for shape but not yet built: either a plain
// object (name, placement, components, children) or an instance of a prefab with overrides.
// Field values stay JSON until the objects exist, because references among them can only be
// resolved then. Pointers and entries point into the ContentFile that owns the description.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

class ComponentClass;

struct ObjectDescription {
    // A component to add, with the field values to give it.
    struct Component {
        const ComponentClass* type = nullptr;  // nullptr: unknown, already reported
        bool enabled = true;
        const nlohmann::json* fields = nullptr;  // a JSON object, or nullptr for none
        std::string entry;                       // where the component is written
        std::string fieldsEntry;                 // where its "fields" are written
    };
    // Field values an instance gives to a component of its prefab: `childPath` names the object
    // under the instance ("" for the instance itself), `type` the component on it.
    struct Override {
        std::string childPath;
        std::string typeName;
        const ComponentClass* type = nullptr;
        const nlohmann::json* fields = nullptr;
        std::string entry;  // where the override's field values are written
    };

    std::string entry;   // JSON pointer of the object in its file ("" for a prefab's root)
    std::string prefab;  // non-empty: an instance of this prefab
    std::string id;      // non-empty: other objects of the file name it "#id"
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;  // Euler degrees
    std::optional<glm::vec3> scale;
    bool persistent = false;  // a scene root that survives scene loads
    std::vector<Component> components;
    std::vector<Override> overrides;
    std::vector<ObjectDescription> children;

    bool IsInstance() const { return !prefab.empty(); }
    std::string PrefabEntry() const;  // where "prefab" is written, for messages
};
