#pragma once
// The base of everything a weak reference can point at (game objects and components).
// Each live object owns a slot in a table; destroying it bumps the slot's generation, so every
// reference taken earlier reads as empty from then on. Main thread only.
#include <cstdint>
#include <vector>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Slot() const { return slot; }
    uint32_t Generation() const { return generation; }

    // True while the object that had this slot and generation has not been deleted.
    static bool IsAlive(uint32_t slot, uint32_t generation) {
        return slot < slots.size() && slots[slot].generation == generation &&
               slots[slot].object != nullptr;
    }

private:
    struct SlotEntry {
        Object* object = nullptr;
        uint32_t generation = 0;
    };

    uint32_t slot;
    uint32_t generation;

    static inline std::vector<SlotEntry> slots;
    static inline std::vector<uint32_t> freeSlots;
};
