#pragma once
// Reads the object trees of one content file into ObjectDescriptions, checking everything that
// can be checked without building: known keys, value shapes, layer names, component types,
// required names and ids unique within the file. Problems go to the error list; the parser
// carries on past them so one load reports as many as it can.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/content/ContentErrors.h"
#include "platform/content/ObjectDescription.h"

class ObjectParser {
public:
    ObjectParser(std::string_view file, ContentErrors& errors);

    // Reads one object tree written at `entry`; `sceneRoot` allows "persistent".
    ObjectDescription Parse(const nlohmann::json& data, const std::string& entry, bool sceneRoot);

private:
    bool CheckKeys(const nlohmann::json& data, const std::string& entry, bool component);
    void ReadIdentity(const nlohmann::json& data, ObjectDescription& object);
    void ReadId(const nlohmann::json& value, ObjectDescription& object);
    void ReadPlacement(const nlohmann::json& data, ObjectDescription& object);
    void ReadFlags(const nlohmann::json& data, ObjectDescription& object, bool sceneRoot);
    void ReadComponents(const nlohmann::json& list, ObjectDescription& object);
    ObjectDescription::Component ReadComponent(const nlohmann::json& data, std::string entry);
    void ReadOverrides(const nlohmann::json& data, ObjectDescription& object);
    void ReadChildren(const nlohmann::json& list, ObjectDescription& object);

    std::optional<std::string> Text(const nlohmann::json& data, const std::string& entry,
                                    const char* key);
    std::optional<bool> Flag(const nlohmann::json& data, const std::string& entry, const char* key);
    std::optional<glm::vec3> Vector(const nlohmann::json& data, const std::string& entry,
                                    const char* key);
    const ComponentClass* ComponentType(const nlohmann::json& value, const std::string& entry);
    void Fail(const std::string& entry, std::string_view what);

    std::string_view file;
    ContentErrors& errors;
    std::map<std::string, std::string, std::less<>> idEntries;  // id -> where it was first given
};
