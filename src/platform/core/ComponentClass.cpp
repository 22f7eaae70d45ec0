/*
 * Keeps the registered component classes in a plain list, skipping a description already held, by
 * address, and finding one by its name.
 */
#include "platform/core/ComponentClass.h"

#include <algorithm>

void ComponentRegistry::Register(const ComponentClass& componentClass) {
    if (std::find(classes.begin(), classes.end(), &componentClass) == classes.end()) {
        classes.push_back(&componentClass);
    }
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
    for (const ComponentClass* componentClass : classes) {
        // If two classes share a name, the one registered first is found.
        if (componentClass->name == name) return componentClass;
    }
    return nullptr;
}
