#pragma once
// Reflection of fields. A component (or a static record such as the game's state) declares its
// fields once, in a Reflect function that calls visitor.Field("name", member) for each, with
// the valid values of a number field where not every value is (visitor.Field("lane", lane,
// {0, 2})). That one declaration serves copying with reference remapping, loading from data and
// the console, and both of the last two refuse a value outside the range.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

class Object;
class GameObject;
class Asset;

// Resolves the names met in texts and data: object references are written by object name,
// assets (sounds, images, meshes, clips) by asset name.
class TextContext {
public:
    virtual ~TextContext() = default;
    virtual GameObject* FindObject(std::string_view name) const = 0;
    // The loaded asset of that name, or nullptr.
    virtual std::shared_ptr<const Asset> FindAsset(std::string_view name) const {
        (void)name;
        return nullptr;
    }
};

// Template object -> its copy, used to point references inside a copied subtree at the copy.
using RemapTable = std::unordered_map<const Object*, Object*>;

// The values a number field may hold, both ends included.
struct FieldRange {
    double min = 0.0;
    double max = 0.0;
    // False for NaN.
    bool Contains(double value) const { return value >= min && value <= max; }
    // "0 to 10", for messages.
    std::string ToText() const;
};

// What can be done with a field of one type, as plain functions over an untyped address.
struct FieldType {
    const char* kind;  // "int", "float", "list", ... for messages
    void (*toText)(const void* field, std::string& out);
    bool (*fromText)(void* field, std::string_view text, const TextContext* context);
    void (*toJson)(const void* field, nlohmann::json& out);
    bool (*fromJson)(void* field, const nlohmann::json& in, const TextContext* context);
    void (*copy)(const void* source, void* target);
    void (*remap)(void* field, const RemapTable& table);  // nullptr: holds no references
    void* (*clone)(const void* field);                    // a heap copy, released with destroy
    void (*destroy)(void* copy);
    // Whether the field holds the value a text names: 1 yes, 0 no, -1 the text is unreadable.
    int (*equalsText)(const void* field, std::string_view text, const TextContext* context);
    // The field's value as a number, for range checks; nullptr for types that are no number.
    double (*toNumber)(const void* field);
};

// The FieldType of T; defined in FieldCodec.h for every supported type.
template <class T>
const FieldType& FieldTypeOf();

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // `range` is nullptr for a field that takes every value of its type; it lasts for the call.
    virtual void Visit(std::string_view name, void* field, const FieldType& type,
                       const FieldRange* range) = 0;

    template <class T>
    void Field(std::string_view name, T& value) {
        Visit(name, &value, FieldTypeOf<T>(), nullptr);
    }
    // A number field that is valid only from range.min to range.max.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Field(std::string_view name, T& value, FieldRange range) {
        Visit(name, &value, FieldTypeOf<T>(), &range);
    }
};

// A reflected field found by name: its address, type and valid values.
struct FieldRef {
    void* field = nullptr;
    const FieldType* type = nullptr;
    std::optional<FieldRange> range;

    explicit operator bool() const { return field != nullptr; }
    std::string ToText() const;
    // Reading a text or JSON value that the type cannot take, or that falls outside the range,
    // returns false and leaves the field as it was.
    bool FromText(std::string_view text, const TextContext* context) const;
    bool FromJson(const nlohmann::json& value, const TextContext* context) const;
    // The range for messages, " from 0 to 10", or "" for a field without one.
    std::string RangeText() const;
};
