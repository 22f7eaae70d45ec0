#pragma once
// Operations over reflected fields, shared by copying, data loading and the console.
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldType.h"

class Behaviour;

namespace Reflection {

// Whatever declares fields: a component's Reflect, or a static record's reflect function.
using Reflector = std::function<void(FieldVisitor&)>;

Reflector Of(Behaviour& component);

// The field named `name`, or an empty FieldRef.
FieldRef FindField(const Reflector& reflect, std::string_view name);
// Copies every reflected field of `source` into `target` (same class).
void CopyFields(Behaviour& source, Behaviour& target);
// Points references that name keys of the table at their copies.
void RemapFields(Behaviour& component, const RemapTable& table);

// Every field as a JSON object member.
nlohmann::json ToJson(const Reflector& reflect);
// Reads the members that name fields; a member naming no field or holding a value the field
// cannot take is an error: `error` says which, and the fields read so far stay read.
bool FromJson(const Reflector& reflect, const nlohmann::json& data, const TextContext* context,
              std::string& error);

// The values of a record's fields at one moment, to put back later (a state record's defaults).
class Snapshot {
public:
    explicit Snapshot(const Reflector& reflect);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    // Writes the kept values back into the same record's fields.
    void Restore(const Reflector& reflect) const;

private:
    std::vector<FieldRef> copies;
};

}  // namespace Reflection
