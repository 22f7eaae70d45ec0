/*
 * Derives the position of an object's "prefab" key from its own entry.
 */
#include "platform/content/ObjectDescription.h"

#include "platform/content/ContentErrors.h"

std::string ObjectDescription::PrefabEntry() const {
    return ContentErrors::Entry(entry, "prefab");
}
