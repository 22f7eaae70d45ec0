/*
 * Walks a JSON object tree recursively and fills ObjectDescriptions, reporting each problem with
 * its position. Parse fixes the order: identity comes first because the override step asks whether
 * the object is an instance, and each child goes back through Parse. The small typed readers
 * return an empty optional for a missing key and for a bad value, reporting only the latter. Ids
 * are collected across all calls, so a parser serves a single file. Field values are kept as
 * pointers into the JSON, which must therefore outlive the descriptions.
 */
#include "platform/content/ObjectParser.h"

#include <algorithm>
#include <array>

#include "platform/core/ComponentClass.h"
#include "platform/core/Layers.h"

namespace {

// These lists drive both the key check and the text of its message, so a key newly read by the
// parser must be added here too or it is reported as unknown.
constexpr auto objectKeys = std::to_array<std::string_view>(
    {"name", "id", "prefab", "tag", "layer", "active", "position", "rotation", "scale",
     "components", "fields", "children", "persistent"});
constexpr auto componentKeys = std::to_array<std::string_view>({"type", "enabled", "fields"});

// "name, id, prefab, ..." for messages that tell the writer what would have been understood.
template <size_t Count>
std::string KeyList(const std::array<std::string_view, Count>& keys) {
    std::string list;
    for (std::string_view key : keys) {
        if (!list.empty()) list += ", ";
        list += key;
    }
    return list;
}

template <size_t Count>
bool Known(const std::array<std::string_view, Count>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// Only a view of the file name is kept, so its text must outlive the parser.
ObjectParser::ObjectParser(std::string_view fileName, ContentErrors& errorList)
    : file(fileName), errors(errorList) {}

void ObjectParser::Fail(const std::string& entry, std::string_view what) {
    errors.Add(file, entry, what);
}

ObjectDescription ObjectParser::Parse(const nlohmann::json& data, const std::string& entry,
                                      bool sceneRoot) {
    ObjectDescription object;
    object.entry = entry;
    // The caller still gets a description, with nothing but its entry set. ReadChildren appends it
    // like any other, so children[i] keeps matching item i of the JSON list.
    if (!data.is_object()) {
        Fail(entry, "expected an object");
        return object;
    }
    // Unknown keys are reported but do not stop the reading; the known ones beside them are still
    // checked.
    CheckKeys(data, entry, false);
    ReadIdentity(data, object);
    ReadPlacement(data, object);
    ReadFlags(data, object, sceneRoot);
    if (auto found = data.find("components"); found != data.end()) {
        ReadComponents(*found, object);
    }
    // Has to follow ReadIdentity, which sets the prefab name that IsInstance tests.
    if (data.contains("fields")) ReadOverrides(data, object);
    if (auto found = data.find("children"); found != data.end()) ReadChildren(*found, object);
    return object;
}

bool ObjectParser::CheckKeys(const nlohmann::json& data, const std::string& entry, bool component) {
    bool clean = true;
    for (const auto& [key, value] : data.items()) {
        bool known = component ? Known(componentKeys, key) : Known(objectKeys, key);
        if (known) continue;
        clean = false;
        // The entry includes the offending key, so the message points at the key and not just at
        // the object around it.
        Fail(ContentErrors::Entry(entry, key),
             component ? "unknown key; a component takes " + KeyList(componentKeys)
                       : "unknown key; an object takes " + KeyList(objectKeys));
    }
    return clean;
}

void ObjectParser::ReadIdentity(const nlohmann::json& data, ObjectDescription& object) {
    if (auto prefab = Text(data, object.entry, "prefab")) object.prefab = *prefab;
    // A name of the wrong type is reported by Text alone: the check below asks whether the key is
    // present, not whether it was read, so it is not called missing as well.
    object.name = Text(data, object.entry, "name");
    // An instance takes its prefab's name unless it gives one.
    if (!data.contains("name") && !data.contains("prefab")) Fail(object.entry, "missing \"name\"");
    if (auto found = data.find("id"); found != data.end()) ReadId(*found, object);
    object.tag = Text(data, object.entry, "tag");
    // NameToLayer signals an unknown name with a negative number, so 0 is accepted as a layer.
    // After either error the layer stays unset.
    if (auto found = data.find("layer"); found != data.end()) {
        std::string entry = ContentErrors::Entry(object.entry, "layer");
        if (!found->is_string()) {
            Fail(entry, "expected a layer name");
        } else if (int layer = Layers::NameToLayer(found->get<std::string>()); layer < 0) {
            Fail(entry, "unknown layer \"" + found->get<std::string>() + "\"");
        } else {
            object.layer = layer;
        }
    }
}

void ObjectParser::ReadId(const nlohmann::json& value, ObjectDescription& object) {
    std::string entry = ContentErrors::Entry(object.entry, "id");
    // "/" would make "#id/Child" ambiguous.
    if (!value.is_string() || value.get<std::string>().empty() ||
        value.get<std::string>().find('/') != std::string::npos) {
        Fail(entry, "expected an id: a non-empty text without \"/\"");
        return;
    }
    std::string id = value.get<std::string>();
    // try_emplace leaves an existing entry alone, so `first` still tells where the id was first
    // given. If "door" is at /children/0 and again at /children/2, the second is refused with a
    // message naming /children/0, and its description keeps an empty id.
    auto [first, added] = idEntries.try_emplace(id, object.entry);
    if (!added) {
        // A prefab's root has an empty entry, which is shown as "/" so that the message does not
        // end in nothing.
        Fail(entry, "id \"" + id + "\" is already used by " +
                        (first->second.empty() ? std::string("/") : first->second));
        return;
    }
    object.id = std::move(id);
}

void ObjectParser::ReadPlacement(const nlohmann::json& data, ObjectDescription& object) {
    object.position = Vector(data, object.entry, "position");
    object.rotation = Vector(data, object.entry, "rotation");
    object.scale = Vector(data, object.entry, "scale");
}

void ObjectParser::ReadFlags(const nlohmann::json& data, ObjectDescription& object,
                             bool sceneRoot) {
    // Left unset when the key is missing, which keeps "not given" distinct from an explicit false.
    object.active = Flag(data, object.entry, "active");
    if (!data.contains("persistent")) return;
    // The key itself is refused below the root, whatever its value: even "persistent": false is an
    // error there.
    if (!sceneRoot) {
        Fail(ContentErrors::Entry(object.entry, "persistent"),
             "only a scene's root objects can be persistent");
        return;
    }
    object.persistent = Flag(data, object.entry, "persistent").value_or(false);
}

void ObjectParser::ReadComponents(const nlohmann::json& list, ObjectDescription& object) {
    std::string entry = ContentErrors::Entry(object.entry, "components");
    if (!list.is_array()) {
        Fail(entry, "expected a list of components");
        return;
    }
    object.components.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // A component that failed its checks is appended too, with a null type if that was the
        // problem, so positions in the vector match the JSON list.
        object.components.push_back(ReadComponent(list[i], ContentErrors::Entry(entry, i)));
    }
}

ObjectDescription::Component ObjectParser::ReadComponent(const nlohmann::json& data,
                                                         std::string entry) {
    ObjectDescription::Component component;
    // The parameter is moved from here, so everything below has to use component.entry.
    component.entry = std::move(entry);
    component.fieldsEntry = ContentErrors::Entry(component.entry, "fields");
    if (!data.is_object()) {
        Fail(component.entry, "expected a component: {\"type\": ..., \"fields\": {...}}");
        return component;
    }
    CheckKeys(data, component.entry, true);
    if (auto found = data.find("type"); found == data.end()) {
        Fail(component.entry, "missing \"type\"");
    } else {
        component.type = ComponentType(*found, ContentErrors::Entry(component.entry, "type"));
    }
    // A missing or malformed flag leaves the component enabled.
    component.enabled = Flag(data, component.entry, "enabled").value_or(true);
    if (auto found = data.find("fields"); found != data.end()) {
        if (found->is_object()) {
            // Takes the address of the value inside the document; nothing is copied. Without
            // "fields", or with a malformed one, the pointer stays null.
            component.fields = &*found;
        } else {
            Fail(component.fieldsEntry, "expected an object of field values");
        }
    }
    return component;
}

void ObjectParser::ReadOverrides(const nlohmann::json& data, ObjectDescription& object) {
    std::string entry = ContentErrors::Entry(object.entry, "fields");
    if (!object.IsInstance()) {
        Fail(entry,
             "\"fields\" overrides a prefab's fields; without \"prefab\", give fields "
             "in \"components\"");
        return;
    }
    // at() cannot throw here, because Parse calls this method only when the key exists.
    const nlohmann::json& overrides = data.at("fields");
    if (!overrides.is_object()) {
        Fail(entry, "expected an object: {\"ComponentType\": {...}, \"Child/Path:Type\": {...}}");
        return;
    }
    for (const auto& [key, values] : overrides.items()) {
        ObjectDescription::Override change;
        change.entry = ContentErrors::Entry(entry, key);
        // "Body/Lamp:Light" is the Light on the child Body/Lamp; "Light" is on the instance.
        size_t colon = key.rfind(':');
        // The split is at the last colon. In "Body/Lamp:Light" it is at index 9, giving the path
        // "Body/Lamp" and the type "Light". A child name may itself hold a colon: "A:B:Light"
        // means the Light on "A:B".
        change.childPath = colon == std::string::npos ? std::string() : key.substr(0, colon);
        change.typeName = colon == std::string::npos ? key : key.substr(colon + 1);
        change.type = ComponentRegistry::Find(change.typeName);
        // Unlike a bad component, a bad override is dropped, so each stored override has a
        // non-null type and non-null fields.
        if (!change.type) {
            Fail(change.entry, "unknown component type \"" + change.typeName + "\"");
            continue;
        }
        if (!values.is_object()) {
            Fail(change.entry, "expected an object of field values");
            continue;
        }
        // `values` refers to the element in the document, so its address stays good after the loop
        // ends.
        change.fields = &values;
        object.overrides.push_back(std::move(change));
    }
}

void ObjectParser::ReadChildren(const nlohmann::json& list, ObjectDescription& object) {
    std::string entry = ContentErrors::Entry(object.entry, "children");
    if (!list.is_array()) {
        Fail(entry, "expected a list of objects");
        return;
    }
    object.children.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Passing false makes "persistent" an error at every depth below the root. The recursion
        // uses the same id map, so ids are checked across the whole tree.
        object.children.push_back(Parse(list[i], ContentErrors::Entry(entry, i), false));
    }
}

std::optional<std::string> ObjectParser::Text(const nlohmann::json& data, const std::string& entry,
                                              const char* key) {
    auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    // Empty text counts as an error because an empty prefab or id in a description means "not
    // given". A value returned from here is therefore never empty.
    if (!found->is_string() || found->get<std::string>().empty()) {
        Fail(ContentErrors::Entry(entry, key), "expected a non-empty text");
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<bool> ObjectParser::Flag(const nlohmann::json& data, const std::string& entry,
                                       const char* key) {
    auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    // There is no conversion: 0, 1 and "true" are all refused.
    if (!found->is_boolean()) {
        Fail(ContentErrors::Entry(entry, key), "expected true or false");
        return std::nullopt;
    }
    return found->get<bool>();
}

std::optional<glm::vec3> ObjectParser::Vector(const nlohmann::json& data, const std::string& entry,
                                              const char* key) {
    auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    const nlohmann::json& value = *found;
    // The size is tested along with the type, so the indexing at the end is reached only with
    // exactly three numbers. Whole numbers pass too: [1, 2.5, 0] becomes (1, 2.5, 0).
    bool numbers = value.is_array() && value.size() == 3 &&
                   std::all_of(value.begin(), value.end(),
                               [](const nlohmann::json& item) { return item.is_number(); });
    if (!numbers) {
        Fail(ContentErrors::Entry(entry, key), "expected three numbers [x, y, z]");
        return std::nullopt;
    }
    return glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

// A null result has been reported already, whether the value was not a string or named no
// registered type, so the caller stores it without another message.
const ComponentClass* ObjectParser::ComponentType(const nlohmann::json& value,
                                                  const std::string& entry) {
    if (!value.is_string()) {
        Fail(entry, "expected a component type name");
        return nullptr;
    }
    const ComponentClass* type = ComponentRegistry::Find(value.get<std::string>());
    if (!type) Fail(entry, "unknown component type \"" + value.get<std::string>() + "\"");
    return type;
}
