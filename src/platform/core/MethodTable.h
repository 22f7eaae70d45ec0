#pragma once
// Methods that may be called by name: by timers (Invoke), by messages (SendMessage) and by the
// console. A component class lists them once in `static void DeclareMethods(MethodTable<T>&)`;
// a static record lists its own in a StaticMethodTable. A number argument that is valid only in
// a range says so where the method is listed, and a call by name outside it calls nothing:
//     table.Add("ChangeLane", &Runner::ChangeLane, {FieldRange{0, 2}});
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Value.h"

// The valid values of a method's number arguments, in order; an empty entry takes every value.
using ArgumentRanges = std::vector<std::optional<FieldRange>>;

struct MethodEntry {
    std::string name;
    size_t arity = 0;
    bool returnsValue = false;
    // Calls the method on `self` (nullptr for static methods). Writes the result's text form to
    // `result` when the method returns one and `result` is given. On a bad argument, returns
    // false with `error` set and calls nothing.
    std::function<bool(void* self, std::span<const Value> args, const TextContext* context,
                       std::string* result, std::string& error)>
        invoke;
};

class MethodList {
public:
    const MethodEntry* Find(std::string_view name) const {
        for (const MethodEntry& entry : entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
    const std::vector<MethodEntry>& Entries() const { return entries; }

protected:
    template <class Callable, class R, class... Args>
    void AddEntry(std::string name, Callable call, ArgumentRanges ranges) {
        entries.push_back({std::move(name), sizeof...(Args), !std::is_void_v<R>,
                           [call, ranges = std::move(ranges)](
                               void* self, std::span<const Value> args, const TextContext* context,
                               std::string* result, std::string& error) {
                               return Invoke<Callable, R, Args...>(call, ranges, self, args,
                                                                   context, result, error);
                           }});
    }

private:
    template <class Callable, class R, class... Args>
    static bool Invoke(const Callable& call, const ArgumentRanges& ranges, void* self,
                       std::span<const Value> args, const TextContext* context, std::string* result,
                       std::string& error) {
        if (args.size() != sizeof...(Args)) {
            error = "takes " + std::to_string(sizeof...(Args)) + " argument(s), got " +
                    std::to_string(args.size());
            return false;
        }
        std::tuple<std::decay_t<Args>...> converted;
        if (!ConvertAll(args, converted, context, error, std::index_sequence_for<Args...>{}) ||
            !WithinRanges(converted, ranges, error, std::index_sequence_for<Args...>{})) {
            return false;
        }
        if constexpr (std::is_void_v<R>) {
            std::apply([&](auto&... a) { call(self, a...); }, converted);
        } else {
            R value = std::apply([&](auto&... a) { return call(self, a...); }, converted);
            if (result) {
                result->clear();
                FieldCodec<std::decay_t<R>>::ToText(value, *result);
            }
        }
        return true;
    }

    template <class Tuple, size_t... I>
    static bool ConvertAll(std::span<const Value> args, Tuple& converted,
                           const TextContext* context, std::string& error,
                           std::index_sequence<I...>) {
        (void)args, (void)converted, (void)context, (void)error;  // unused without parameters
        bool ok = true;
        ((ok = ok && ConvertOne(args[I], std::get<I>(converted), I, context, error)), ...);
        return ok;
    }

    template <class P>
    static bool ConvertOne(const Value& value, P& out, size_t index, const TextContext* context,
                           std::string& error) {
        if (ConvertValue(value, out, context)) return true;
        error = "argument " + std::to_string(index + 1) + " is not a valid " + KindOf<P>();
        return false;
    }

    template <class Tuple, size_t... I>
    static bool WithinRanges(const Tuple& converted, const ArgumentRanges& ranges,
                             std::string& error, std::index_sequence<I...>) {
        (void)converted, (void)ranges, (void)error;  // unused without parameters
        bool ok = true;
        ((ok = ok && WithinRange(std::get<I>(converted), I, ranges, error)), ...);
        return ok;
    }

    template <class P>
    static bool WithinRange(const P& value, size_t index, const ArgumentRanges& ranges,
                            std::string& error) {
        if constexpr (std::is_arithmetic_v<P>) {
            if (index >= ranges.size() || !ranges[index]) return true;
            if (ranges[index]->Contains(static_cast<double>(value))) return true;
            error = "argument " + std::to_string(index + 1) + " must be from " +
                    ranges[index]->ToText();
            return false;
        } else {
            (void)value, (void)index, (void)ranges, (void)error;
            return true;
        }
    }

    template <class P>
    static const char* KindOf() {
        if constexpr (requires { FieldCodec<P>::kind; }) {
            return FieldCodec<P>::kind;
        } else {
            return "object";
        }
    }

    std::vector<MethodEntry> entries;
};

template <class T>
class MethodTable : public MethodList {
public:
    template <class R, class... Args>
    void Add(std::string name, R (T::*method)(Args...), ArgumentRanges ranges = {}) {
        AddEntry<decltype(Bind(method)), R, Args...>(std::move(name), Bind(method),
                                                     std::move(ranges));
    }
    template <class R, class... Args>
    void Add(std::string name, R (T::*method)(Args...) const, ArgumentRanges ranges = {}) {
        AddEntry<decltype(Bind(method)), R, Args...>(std::move(name), Bind(method),
                                                     std::move(ranges));
    }

private:
    template <class M>
    static auto Bind(M method) {
        return [method](void* self, auto&&... args) {
            return (static_cast<T*>(self)->*method)(std::forward<decltype(args)>(args)...);
        };
    }
};

class StaticMethodTable : public MethodList {
public:
    template <class R, class... Args>
    void Add(std::string name, R (*function)(Args...), ArgumentRanges ranges = {}) {
        auto call = [function](void*, auto&&... args) {
            return function(std::forward<decltype(args)>(args)...);
        };
        AddEntry<decltype(call), R, Args...>(std::move(name), call, std::move(ranges));
    }
};
