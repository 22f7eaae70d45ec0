#pragma once
// What the engine knows of a component class: its name, how to make one, and its named
// methods. Classes are registered by name once at start-up so that data and the console can
// name them.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/MethodTable.h"

class Behaviour;

class ComponentClass {
public:
    std::string_view name;
    std::unique_ptr<Behaviour> (*create)() = nullptr;
    MethodList methods;

    // The one description of T. T names itself with `static constexpr const char* className`
    // and may list named methods in `static void DeclareMethods(MethodTable<T>&)`.
    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass info = [] {
            ComponentClass made;
            made.name = T::className;
            made.create = []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); };
            if constexpr (requires(MethodTable<T> & table) { T::DeclareMethods(table); }) {
                MethodTable<T> table;
                T::DeclareMethods(table);
                made.methods = std::move(table);
            }
            return made;
        }();
        return info;
    }
};

class ComponentRegistry {
public:
    template <class T>
    static void Add() {
        Register(ComponentClass::Of<T>());
    }
    static void Register(const ComponentClass& componentClass);
    static const ComponentClass* Find(std::string_view name);

private:
    static inline std::vector<const ComponentClass*> classes;
};
