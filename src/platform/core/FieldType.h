#pragma once
// Reflection of fields. A component (or a static record such as the game's state) declares its
// fields once, in a Reflect function that calls visitor.Field("name", member) for each. That one
// declaration serves copying with reference remapping, loading from data and the console.
#include <memory>
#include <string>
#include <string_view>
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
};

// The FieldType of T; defined in FieldCodec.h for every supported type.
template <class T>
const FieldType& FieldTypeOf();

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, void* field, const FieldType& type) = 0;

    template <class T>
    void Field(std::string_view name, T& value) {
        Visit(name, &value, FieldTypeOf<T>());
    }
};

// A reflected field found by name: its address and type.
struct FieldRef {
    void* field = nullptr;
    const FieldType* type = nullptr;

    explicit operator bool() const { return field != nullptr; }
    std::string ToText() const;
    bool FromText(std::string_view text, const TextContext* context) const;
};
