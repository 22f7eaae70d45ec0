/*
 * Runs field operations as visitors handed to a reflect function, which calls Visit with a field's
 * address and type. The type's own functions then copy, remap, clone or convert the value, so
 * nothing here needs the field's C++ type. Copying and restoring pair fields by visiting order;
 * reading JSON pairs them by name.
 */
#include "platform/core/Reflection.h"

#include <vector>

#include "platform/core/Behaviour.h"

namespace Reflection {

namespace {

class FieldFinder : public FieldVisitor {
public:
    explicit FieldFinder(std::string_view wanted) : name(wanted) {}
    void Visit(std::string_view fieldName, void* field, const FieldType& type,
               const FieldRange* range) override {
        // A visitor cannot stop the walk, so later fields are skipped here; of two equal names the
        // first wins.
        if (found || fieldName != name) return;
        // Only the type's address is kept, so the FieldType must outlive the returned reference.
        found = {field, &type, std::nullopt};
        if (range) found.range = *range;
    }
    std::string_view name;
    FieldRef found;
};

class FieldCollector : public FieldVisitor {
public:
    void Visit(std::string_view, void* field, const FieldType& type, const FieldRange*) override {
        fields.push_back({field, &type, std::nullopt});
    }
    std::vector<FieldRef> fields;
};

template <class Fn>
class FieldLambda : public FieldVisitor {
public:
    explicit FieldLambda(Fn each) : fn(std::move(each)) {}
    void Visit(std::string_view name, void* field, const FieldType& type,
               const FieldRange*) override {
        fn(name, field, type);
    }
    Fn fn;
};

}  // namespace

// The reflector holds the component by reference and must not be called after the component is
// gone.
Reflector Of(Behaviour& component) {
    return [&component](FieldVisitor& visitor) { component.Reflect(visitor); };
}

FieldRef FindField(const Reflector& reflect, std::string_view name) {
    FieldFinder finder(name);
    reflect(finder);
    return finder.found;
}

void CopyFields(Behaviour& source, Behaviour& target) {
    // Both declare the same fields in the same order: they are of one class.
    FieldCollector from;
    source.Reflect(from);
    size_t index = 0;
    FieldLambda to([&](std::string_view, void* field, const FieldType& type) {
        // Types are compared by address, and a mismatch leaves the target's field as it was. The
        // index advances either way, so later fields stay paired.
        if (index < from.fields.size() && from.fields[index].type == &type) {
            type.copy(from.fields[index].field, field);
        }
        ++index;
    });
    target.Reflect(to);
}

void RemapFields(Behaviour& component, const RemapTable& table) {
    FieldLambda remap([&](std::string_view, void* field, const FieldType& type) {
        // Types without a remap function are skipped.
        if (type.remap) type.remap(field, table);
    });
    component.Reflect(remap);
}

nlohmann::json ToJson(const Reflector& reflect) {
    nlohmann::json out = nlohmann::json::object();
    FieldLambda write([&](std::string_view name, void* field, const FieldType& type) {
        type.toJson(field, out[std::string(name)]);
    });
    reflect(write);
    return out;
}

// Walks the record again for each JSON member. Fields the data doesn't mention keep their values,
// so an empty object succeeds and changes nothing.
bool FromJson(const Reflector& reflect, const nlohmann::json& data, const TextContext* context,
              std::string& error) {
    if (!data.is_object()) {
        error = "fields must be a JSON object";
        return false;
    }
    for (const auto& [name, value] : data.items()) {
        FieldRef field = FindField(reflect, name);
        if (!field) {
            error = "no field named \"" + name + "\"";
            return false;
        }
        if (!field.FromJson(value, context)) {
            error = "field \"" + name + "\" cannot take " + value.dump() + " (it is a " +
                    field.type->kind + field.RangeText() + ")";
            return false;
        }
    }
    return true;
}

Snapshot::Snapshot(const Reflector& reflect) {
    FieldLambda keep([this](std::string_view, void* field, const FieldType& type) {
        // The clone belongs to this snapshot until the destructor hands it back to the same type's
        // destroy.
        copies.push_back({type.clone(field), &type, std::nullopt});
    });
    reflect(keep);
}

Snapshot::~Snapshot() {
    for (const FieldRef& copy : copies) copy.type->destroy(copy.field);
}

// Matches copies to fields by position, so the reflector must visit in the order the constructor
// saw. Copies are only read, so one snapshot can be restored repeatedly.
void Snapshot::Restore(const Reflector& reflect) const {
    size_t index = 0;
    FieldLambda put([&](std::string_view, void* field, const FieldType& type) {
        if (index < copies.size() && copies[index].type == &type) {
            type.copy(copies[index].field, field);
        }
        ++index;
    });
    reflect(put);
}

}  // namespace Reflection
