/*
 * Gives each supported C++ type a FieldCodec with static functions to write and read it, then
 * hides the type behind a FieldType, a table of function pointers that work on void*.
 * FieldTypeOf<T> builds that table, and FieldRef calls through it without knowing T. Codecs nest:
 * lists and records hand their items or fields to those types' own codecs, passing the TextContext
 * down until a Ref uses it to find an object by name. The readers return false on bad input and
 * change the target only once the value has been accepted.
 */
#pragma once
// Text and JSON forms of every field type the engine reflects. Texts are what the console
// prints and reads: integers in decimal, floats in the shortest form that reads back exactly,
// bools true/false, enumeration values by name, vectors and colours as components joined by ",",
// lists as items joined by ";", object references by the object's name or "none".
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/FieldType.h"
#include "platform/core/Ref.h"

class Behaviour;

namespace FieldText {

// Both append to out without clearing it, which lets the tuple and list codecs build one text
// piece by piece.
void AppendFloat(float value, std::string& out);
void AppendDouble(double value, std::string& out);
// The integer parsers can leave the number they began to read in out even when they return false,
// so pass a local, as the codecs below do. The float, double and bool parsers write out only on
// success.
bool ParseInt(std::string_view text, int& out);
bool ParseInt64(std::string_view text, long long& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseBool(std::string_view text, bool& out);
// Splits at a separator; an empty text gives no items.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// The text after the first `skip` space-separated words of `text`, spaces inside it kept.
std::string_view AfterWords(std::string_view text, int skip);

// Object references: the name of a referenced object, and finding one by name.
const std::string& NameOf(const Object& object);
// Gives a GameObject itself, or the GameObject that a component sits on, and null for other kinds
// of Object.
GameObject* ObjectOf(Object& object);
Behaviour* FindComponent(GameObject& object, bool (*matches)(Behaviour&));

}  // namespace FieldText

// Enumerations become reflectable by declaring, beside them,
//     constexpr auto EnumNames(MyEnum) { return std::to_array<std::string_view>({"a", "b"}); }
// with one name per value, the values running 0, 1, 2, ...
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    // Called without a namespace so that argument-dependent lookup finds it, which is why the
    // function has to stand beside the enumeration.
    EnumNames(value);
};

// Declared but not defined, so reflecting a type that no specialization matches stops the build
// instead of failing at run time.
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr const char* kind = "bool";
    static void ToText(const bool& v, std::string& out) { out += v ? "true" : "false"; }
    static bool FromText(bool& v, std::string_view t, const TextContext*) {
        return FieldText::ParseBool(t, v);
    }
    static void ToJson(const bool& v, nlohmann::json& j) { j = v; }
    static bool FromJson(bool& v, const nlohmann::json& j, const TextContext*) {
        // JSON must hold a real true or false; the "1" and "0" that the text form accepts are
        // refused here as numbers.
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
};

// One codec for the integer types other than bool, which has its own words. Text is read as a long
// long first and then narrowed.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static constexpr const char* kind = "int";
    static void ToText(const T& v, std::string& out) { out += std::to_string(v); }
    static bool FromText(T& v, std::string_view t, const TextContext*) {
        long long parsed = 0;
        if (!FieldText::ParseInt64(t, parsed)) return false;
        // Refuses a value that T cannot hold instead of letting the cast wrap it: "300" for an
        // 8-bit unsigned field fails rather than becoming 44.
        if (!std::in_range<T>(parsed)) return false;
        v = static_cast<T>(parsed);
        return true;
    }
    static void ToJson(const T& v, nlohmann::json& j) { j = v; }
    static bool FromJson(T& v, const nlohmann::json& j, const TextContext*) {
        // A JSON number with a fraction part, even 5.0, is not an integer here and is refused. The
        // kind is tested first because get would throw on a string.
        if (!j.is_number_integer() || !std::in_range<T>(j.get<long long>())) return false;
        v = j.get<T>();
        return true;
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static constexpr const char* kind = "float";
    static void ToText(const T& v, std::string& out) {
        // A float must be written as a float: widened to double first, 0.1f would print as
        // 0.10000000149011612.
        if constexpr (std::is_same_v<T, float>) {
            FieldText::AppendFloat(v, out);
        } else {
            FieldText::AppendDouble(static_cast<double>(v), out);
        }
    }
    static bool FromText(T& v, std::string_view t, const TextContext*) {
        if constexpr (std::is_same_v<T, float>) {
            return FieldText::ParseFloat(t, v);
        } else {
            double parsed = 0;
            if (!FieldText::ParseDouble(t, parsed)) return false;
            v = static_cast<T>(parsed);
            return true;
        }
    }
    static void ToJson(const T& v, nlohmann::json& j) { j = v; }
    static bool FromJson(T& v, const nlohmann::json& j, const TextContext*) {
        // Whole JSON numbers are accepted too, so 3 reads as 3.0.
        if (!j.is_number()) return false;
        v = j.get<T>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kind = "text";
    static void ToText(const std::string& v, std::string& out) { out += v; }
    static bool FromText(std::string& v, std::string_view t, const TextContext*) {
        v.assign(t);
        return true;
    }
    static void ToJson(const std::string& v, nlohmann::json& j) { j = v; }
    static bool FromJson(std::string& v, const nlohmann::json& j, const TextContext*) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static constexpr const char* kind = "enum";
    static void ToText(const E& v, std::string& out) {
        // The value passed only selects the right EnumNames overload; its content does not matter.
        auto names = EnumNames(E{});
        auto index = static_cast<size_t>(v);
        if (index < names.size()) {
            out += names[index];
        } else {
            // A value beyond the names is shown as its number, so it stays visible, though
            // FromText would not accept that number back.
            out += std::to_string(index);
        }
    }
    static bool FromText(E& v, std::string_view t, const TextContext*) {
        auto names = EnumNames(E{});
        // Names are tried before numbers, so a value whose name is made of digits is still found
        // by that name. The match is exact, including case.
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == t) {
                v = static_cast<E>(i);
                return true;
            }
        }
        int number = 0;
        // With the names "a" and "b", the text "1" gives the second value, while "2" and "-1" are
        // refused because they name nothing.
        if (!FieldText::ParseInt(t, number) || number < 0 ||
            static_cast<size_t>(number) >= names.size()) {
            return false;
        }
        v = static_cast<E>(number);
        return true;
    }
    static void ToJson(const E& v, nlohmann::json& j) {
        std::string text;
        ToText(v, text);
        j = text;
    }
    static bool FromJson(E& v, const nlohmann::json& j, const TextContext* c) {
        if (j.is_string()) return FromText(v, j.get<std::string>(), c);
        // Goes through the text form so that a number in JSON meets the same bounds test as one
        // typed in the console.
        if (j.is_number_integer()) return FromText(v, std::to_string(j.get<long long>()), c);
        return false;
    }
};

// Vectors and colours: a fixed number of float components.
struct GlmComponents {
    // Returns a pointer to the first component, const when v is const, so that one codec can index
    // types of different sizes.
    template <class T>
    static auto* Data(T& v) {
        return &v[0];
    }
};
// Treats r as the start of four floats in a row. This depends on Color declaring r, g, b and a
// next to one another in that order; a member put between them would shift the values.
struct ColorComponents {
    static const float* Data(const Color& c) { return &c.r; }
    static float* Data(Color& c) { return &c.r; }
};

// Shared by the vectors and Color. Count fixes how many numbers are written and required, and
// Components tells how to reach them inside T.
template <class T, int Count, class Components = GlmComponents>
struct FloatTupleCodec {
    static constexpr const char* kind = "vector";
    static void ToText(const T& v, std::string& out) {
        for (int i = 0; i < Count; ++i) {
            if (i) out += ',';
            FieldText::AppendFloat(Components::Data(v)[i], out);
        }
    }
    static bool FromText(T& v, std::string_view t, const TextContext*) {
        auto parts = FieldText::Split(t, ',');
        // The count must match exactly: "1,2" for a vec3 is refused, not filled up with a default.
        if (parts.size() != Count) return false;
        // Numbers go into a copy, so if the third of "1,2,x" is bad, the first two have not
        // changed v.
        T parsed = v;
        for (int i = 0; i < Count; ++i) {
            float& component = Components::Data(parsed)[i];
            // Trimming each part allows spaces after the commas: "1, 2.5, 3" reads the same as
            // "1,2.5,3".
            if (!FieldText::ParseFloat(FieldText::Trim(parts[i]), component)) return false;
        }
        v = parsed;
        return true;
    }
    static void ToJson(const T& v, nlohmann::json& j) {
        j = nlohmann::json::array();
        for (int i = 0; i < Count; ++i) j.push_back(Components::Data(v)[i]);
    }
    static bool FromJson(T& v, const nlohmann::json& j, const TextContext*) {
        if (!j.is_array() || j.size() != Count) return false;
        T parsed = v;
        for (int i = 0; i < Count; ++i) {
            if (!j[i].is_number()) return false;
            Components::Data(parsed)[i] = j[i].get<float>();
        }
        v = parsed;
        return true;
    }
};

template <>
struct FieldCodec<glm::vec2> : FloatTupleCodec<glm::vec2, 2> {};
template <>
struct FieldCodec<glm::vec3> : FloatTupleCodec<glm::vec3, 3> {};
template <>
struct FieldCodec<glm::vec4> : FloatTupleCodec<glm::vec4, 4> {};

// Colours: r,g,b,a in 0..1; texts and data may also give "#rrggbb" or "#rrggbbaa".
template <>
struct FieldCodec<Color> : FloatTupleCodec<Color, 4, ColorComponents> {
    // Hides the base's kind and its two readers, while ToText and ToJson are inherited. A colour
    // read from "#ff0000" is therefore written back as the four numbers 1,0,0,1.
    static constexpr const char* kind = "colour";
    static bool FromText(Color& c, std::string_view t, const TextContext* context);
    static bool FromJson(Color& c, const nlohmann::json& j, const TextContext* context);
};

// Quaternions are read and written as Euler degrees, which people can read.
template <>
struct FieldCodec<glm::quat> {
    static constexpr const char* kind = "rotation";
    // Uses the vec3 codec on the converted angles, so a rotation takes exactly three numbers, and
    // EqualsText compares angles rather than the four numbers of the quaternion.
    static void ToText(const glm::quat& q, std::string& out);
    static bool FromText(glm::quat& q, std::string_view t, const TextContext* context);
    static void ToJson(const glm::quat& q, nlohmann::json& j);
    static bool FromJson(glm::quat& q, const nlohmann::json& j, const TextContext* context);
};

// A list of any type that has a codec; the item's codec does the reading and writing. For vec3
// items, "1,2,3;4,5,6" is split at the semicolon first and at the commas by the item.
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr const char* kind = "list";
    static void ToText(const std::vector<T>& v, std::string& out) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ';';
            FieldCodec<T>::ToText(v[i], out);
        }
    }
    static bool FromText(std::vector<T>& v, std::string_view t, const TextContext* c) {
        std::vector<T> parsed;
        // An empty text gives no parts, so it reads as an empty list and clears v.
        for (std::string_view part : FieldText::Split(t, ';')) {
            T item{};
            if (!FieldCodec<T>::FromText(item, part, c)) return false;
            parsed.push_back(std::move(item));
        }
        // Replaces the old list as a whole, and only after the last item was read, so one bad item
        // leaves v as it was.
        v = std::move(parsed);
        return true;
    }
    static void ToJson(const std::vector<T>& v, nlohmann::json& j) {
        j = nlohmann::json::array();
        for (const T& item : v) {
            nlohmann::json element;
            FieldCodec<T>::ToJson(item, element);
            j.push_back(std::move(element));
        }
    }
    static bool FromJson(std::vector<T>& v, const nlohmann::json& j, const TextContext* c) {
        if (!j.is_array()) return false;
        // Made at full size and filled in place, which needs T to have a default constructor.
        std::vector<T> parsed(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::FromJson(parsed[i], j[i], c)) return false;
        }
        v = std::move(parsed);
        return true;
    }
    // Exists only where the item's codec has a Remap. Without this condition FieldTypeOf would
    // find one on a list of plain numbers too, and the build would fail when its body was
    // compiled.
    static void Remap(std::vector<T>& v, const RemapTable& table) requires requires(T& item) {
        FieldCodec<T>::Remap(item, table);
    }
    {
        for (T& item : v) FieldCodec<T>::Remap(item, table);
    }
};

// A reference is written as the name of an object, also when it points to a component. Reading
// finds the object by that name and, for a component type, then searches the object for it.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr const char* kind = "reference";
    static void ToText(const Ref<T>& r, std::string& out) {
        T* target = r.Get();
        out += target ? FieldText::NameOf(*target) : std::string("none");
    }
    static bool FromText(Ref<T>& r, std::string_view t, const TextContext* context) {
        // An empty text means the same as "none", and neither needs a context, so a reference can
        // be cleared without one.
        if (t == "none" || t.empty()) {
            r.Reset();
            return true;
        }
        GameObject* object = context ? context->FindObject(t) : nullptr;
        // A missing context and an unknown name both fail here, leaving the reference pointing
        // where it did.
        if (!object) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            r.Reset(object);
        } else {
            // Takes the first component on the object that is a T or derives from it, so the order
            // of the components decides when there are several.
            Behaviour* found = FieldText::FindComponent(
                *object, [](Behaviour& b) { return dynamic_cast<T*>(&b) != nullptr; });
            if (!found) return false;
            r.Reset(dynamic_cast<T*>(found));
        }
        return true;
    }
    static void ToJson(const Ref<T>& r, nlohmann::json& j) {
        std::string text;
        ToText(r, text);
        j = text;
    }
    static bool FromJson(Ref<T>& r, const nlohmann::json& j, const TextContext* context) {
        if (j.is_null()) {
            r.Reset();
            return true;
        }
        return j.is_string() && FromText(r, j.get<std::string>(), context);
    }
    // Swaps the target for its partner in the table. An empty reference stays empty, and a target
    // that the table does not list is kept.
    static void Remap(Ref<T>& r, const RemapTable& table) {
        T* target = r.Get();
        if (!target) return;
        auto found = table.find(target);
        // The static_cast checks nothing at run time, so the table must pair an object with a
        // replacement of the same type.
        if (found != table.end()) r.Reset(static_cast<T*>(found->second));
    }
};

// Plain records (a list entry with a few fields of its own) become reflectable by declaring
//     void Reflect(FieldVisitor& v) { v.Field("icon", icon); v.Field("model", model); }
// Data writes one as a JSON object of its fields; the console as that object's JSON text.
template <class T>
concept ReflectedRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> &&
                          requires(T & record, FieldVisitor& visitor) {
    record.Reflect(visitor);
};

namespace RecordCodecDetail {

// Calls fn(name, address, type) for each field of a record, or fn(name, field) with the
// field's FieldRef (its range too) where fn takes that.
template <class T, class Fn>
void ForEachField(T& record, Fn fn) {
    // Adapts a callable to the virtual FieldVisitor interface, so the record's own Reflect decides
    // which fields are visited and in what order.
    struct Visitor : FieldVisitor {
        explicit Visitor(Fn& callback) : each(callback) {}
        void Visit(std::string_view name, void* field, const FieldType& type,
                   const FieldRange* range) override {
            // Chosen at compile time by what the callback accepts: the two-argument form gets a
            // FieldRef that can check ranges, the three-argument form the bare pointer and type.
            if constexpr (std::is_invocable_v<Fn&, std::string_view, const FieldRef&>) {
                FieldRef ref{field, &type, std::nullopt};
                if (range) ref.range = *range;
                each(name, ref);
            } else {
                each(name, field, type);
            }
        }
        // Refers to the fn parameter of ForEachField, which lives until Reflect has returned.
        Fn& each;
    } visitor(fn);
    record.Reflect(visitor);
}

}  // namespace RecordCodecDetail

template <ReflectedRecord T>
struct FieldCodec<T> {
    static constexpr const char* kind = "record";
    static void ToJson(const T& v, nlohmann::json& j) {
        j = nlohmann::json::object();
        // Reflect is not const, so the const has to be cast away; the callback only reads through
        // the pointer.
        RecordCodecDetail::ForEachField(const_cast<T&>(v),
                                        [&](std::string_view name, void* f, const FieldType& type) {
                                            type.toJson(f, j[std::string(name)]);
                                        });
    }
    static bool FromJson(T& v, const nlohmann::json& j, const TextContext* c) {
        if (!j.is_object()) return false;
        // Starting from a copy of v means that fields absent from the JSON keep their current
        // values: {"icon":"a"} changes the icon and leaves the model.
        T parsed = v;
        bool ok = true;
        // Counts the keys that matched a field. For {"icon":"a","modle":"b"} it ends at 1 while
        // the object has 2 keys, which exposes the misspelt one.
        size_t known = 0;
        RecordCodecDetail::ForEachField(parsed, [&](std::string_view name, const FieldRef& field) {
            auto found = j.find(std::string(name));
            if (found == j.end()) return;
            ++known;
            // Reads through the FieldRef so that the field's own range applies. After the first
            // failure the later fields are still counted but no longer read.
            ok = ok && field.FromJson(*found, c);
        });
        if (!ok || known != j.size()) return false;  // a bad value, or a key naming no field
        v = std::move(parsed);
        return true;
    }
    static void ToText(const T& v, std::string& out) {
        nlohmann::json j;
        ToJson(v, j);
        out += j.dump();
    }
    static bool FromText(T& v, std::string_view t, const TextContext* c) {
        // With exceptions off, malformed text gives a discarded value, which is turned into an
        // ordinary false below.
        nlohmann::json j = nlohmann::json::parse(t, nullptr, /*allow_exceptions=*/false);
        return !j.is_discarded() && FromJson(v, j, c);
    }
    static void Remap(T& v, const RemapTable& table) {
        RecordCodecDetail::ForEachField(v, [&](std::string_view, void* f, const FieldType& type) {
            // Fields that hold no references have a null remap and are skipped.
            if (type.remap) type.remap(f, table);
        });
    }
};

namespace FieldCodecDetail {

// The functions from here on give the codec's functions a signature without T, so that pointers to
// them fit in a FieldType. The void* must point to a real T, because the cast cannot check it.
template <class T>
void ToText(const void* f, std::string& out) {
    FieldCodec<T>::ToText(*static_cast<const T*>(f), out);
}
template <class T>
bool FromText(void* f, std::string_view t, const TextContext* c) {
    return FieldCodec<T>::FromText(*static_cast<T*>(f), t, c);
}
template <class T>
void ToJson(const void* f, nlohmann::json& j) {
    FieldCodec<T>::ToJson(*static_cast<const T*>(f), j);
}
template <class T>
bool FromJson(void* f, const nlohmann::json& j, const TextContext* c) {
    return FieldCodec<T>::FromJson(*static_cast<T*>(f), j, c);
}
template <class T>
void Copy(const void* source, void* target) {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
}
template <class T>
void Remap(void* f, const RemapTable& table) {
    FieldCodec<T>::Remap(*static_cast<T*>(f), table);
}
// The caller owns the copy and must give it to Destroy of the same T, as ReadWithinRange does.
template <class T>
void* Clone(const void* f) {
    return new T(*static_cast<const T*>(f));
}
template <class T>
void Destroy(void* copy) {
    delete static_cast<T*>(copy);
}
// Lets a range, whose limits are doubles, be tested against any arithmetic field. Integers beyond
// 2^53 may be rounded on the way.
template <class T>
double ToNumber(const void* f) {
    return static_cast<double>(*static_cast<const T*>(f));
}
// Returns 1 for equal, 0 for different and -1 when the text is not a valid T, so that the caller
// can tell a wrong value from an unreadable one.
template <class T>
int EqualsText(const void* f, std::string_view t, const TextContext* c) {
    // Read the text into a value of the field's type, then compare canonical forms, so that
    // "1" equals 1.0 and a list equals itself however it was written.
    const T& held = *static_cast<const T*>(f);
    // Starts as a copy of the held value, so a record's JSON may name only some fields: those left
    // out stay equal and only the named ones decide the result.
    T named = held;
    // Uses the codec directly and not FieldRef, so the field's own range is not tested here: a
    // readable value outside it counts as different, not as invalid.
    if (!FieldCodec<T>::FromText(named, t, c)) return -1;
    std::string heldText, namedText;
    FieldCodec<T>::ToText(held, heldText);
    FieldCodec<T>::ToText(named, namedText);
    return heldText == namedText ? 1 : 0;
}

}  // namespace FieldCodecDetail

template <class T>
const FieldType& FieldTypeOf() {
    // One table for each T, built on the first call and kept until the program ends, so a FieldRef
    // may hold a pointer to it.
    static const FieldType type = [] {
        // Filled by position, so the order must follow the members of FieldType. The two null
        // entries are remap and toNumber, which are set below only for types that support them.
        FieldType made{FieldCodec<T>::kind,
                       &FieldCodecDetail::ToText<T>,
                       &FieldCodecDetail::FromText<T>,
                       &FieldCodecDetail::ToJson<T>,
                       &FieldCodecDetail::FromJson<T>,
                       &FieldCodecDetail::Copy<T>,
                       nullptr,
                       &FieldCodecDetail::Clone<T>,
                       &FieldCodecDetail::Destroy<T>,
                       &FieldCodecDetail::EqualsText<T>,
                       nullptr};
        // Asks whether the codec has a Remap that can be called, so plain types keep a null
        // pointer, which callers must test for.
        if constexpr (requires(T & v, const RemapTable& t) { FieldCodec<T>::Remap(v, t); }) {
            made.remap = &FieldCodecDetail::Remap<T>;
        }
        // Bool counts as arithmetic and becomes 0 or 1. Types without toNumber are read with no
        // range test.
        if constexpr (std::is_arithmetic_v<T>) made.toNumber = &FieldCodecDetail::ToNumber<T>;
        return made;
    }();
    return type;
}
