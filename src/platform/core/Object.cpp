/*
 * Gives each new object the most recently freed slot, or a new one, with the generation its last
 * destruction left there.
 */
#include "platform/core/Object.h"

Object::Object() {
    if (freeSlots.empty()) {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[slot].object = this;
    generation = slots[slot].generation;
}

Object::~Object() {
    slots[slot].object = nullptr;
    ++slots[slot].generation;
    freeSlots.push_back(slot);
}
