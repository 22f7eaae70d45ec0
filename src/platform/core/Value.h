#pragma once
// One argument of a call by name (SendMessage, the console's call): a number, a flag, a text or
// an object. Values convert to the parameter type of the method they reach.
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/FieldCodec.h"

using Value = std::variant<std::monostate, bool, int, float, double, std::string, Object*>;

namespace ValueDetail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

}  // namespace ValueDetail

// Converts a Value to P. Numbers convert between numeric types; texts are read with the field
// text forms (so "3", "true", "play" or an object's name all work); objects convert to
// references and pointers of a matching class. Returns false when the value does not fit.
template <class P>
bool ConvertValue(const Value& value, P& out, const TextContext* context) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if constexpr (requires { FieldCodec<P>::FromText(out, *text, context); }) {
            return FieldCodec<P>::FromText(out, *text, context);
        } else {
            return false;
        }
    }
    if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
        return std::visit(
            [&out](const auto& held) {
                using H = std::decay_t<decltype(held)>;
                if constexpr (std::is_arithmetic_v<H>) {
                    out = static_cast<P>(held);
                    return true;
                } else {
                    return false;
                }
            },
            value);
    } else if constexpr (std::is_same_v<P, std::string>) {
        return std::visit(
            [&out](const auto& held) {
                using H = std::decay_t<decltype(held)>;
                if constexpr (std::is_arithmetic_v<H>) {
                    out.clear();
                    FieldCodec<H>::ToText(held, out);
                    return true;
                } else {
                    return false;
                }
            },
            value);
    } else if constexpr (ValueDetail::IsRef<P>::value) {
        using Target = typename ValueDetail::IsRef<P>::Target;
        if (const auto* object = std::get_if<Object*>(&value)) {
            auto* target = dynamic_cast<Target*>(*object);
            if (*object && !target) return false;
            out.Reset(target);
            return true;
        }
        return std::holds_alternative<std::monostate>(value) ? (out.Reset(), true) : false;
    } else if constexpr (std::is_pointer_v<P>) {
        if (const auto* object = std::get_if<Object*>(&value)) {
            out = dynamic_cast<P>(*object);
            return *object == nullptr || out != nullptr;
        }
        return false;
    } else {
        return false;
    }
}
