#pragma once
// A list of at most `Capacity()` entries kept in a ring, oldest first: appending and taking the
// oldest entry move nothing and allocate nothing once the capacity is reserved, so a delay line
// can run every physics step. Reflected (console, copying) as a plain list, oldest first.
#include <cstddef>
#include <vector>

#include "platform/core/FieldCodec.h"

template <class T>
class RingList {
public:
    // Room for `capacity` entries; allocates only when it grows. Keeps the entries that fit.
    void Reserve(size_t capacity) {
        if (capacity <= slots.size()) return;
        std::vector<T> grown(capacity);
        for (size_t i = 0; i < count; ++i) grown[i] = (*this)[i];
        slots = std::move(grown);
        first = 0;
    }
    // Empty again, the capacity kept.
    void Clear() {
        first = 0;
        count = 0;
    }
    // Appends at the newest end; when full, the oldest entry gives way.
    void PushBack(const T& value) {
        if (slots.empty()) return;
        if (count == slots.size()) PopFront();
        slots[(first + count) % slots.size()] = value;
        ++count;
    }
    void PopFront() {
        if (count == 0) return;
        first = (first + 1) % slots.size();
        --count;
    }
    const T& Front() const { return (*this)[0]; }
    // The entry `index` places after the oldest.
    const T& operator[](size_t index) const { return slots[(first + index) % slots.size()]; }
    size_t Size() const { return count; }
    bool Empty() const { return count == 0; }
    size_t Capacity() const { return slots.size(); }

private:
    std::vector<T> slots;
    size_t first = 0;
    size_t count = 0;
};

template <class T>
struct FieldCodec<RingList<T>> {
    static constexpr const char* kind = "list";
    static std::vector<T> Items(const RingList<T>& ring) {
        std::vector<T> items;
        items.reserve(ring.Size());
        for (size_t i = 0; i < ring.Size(); ++i) items.push_back(ring[i]);
        return items;
    }
    static void Assign(RingList<T>& ring, const std::vector<T>& items) {
        ring.Clear();
        ring.Reserve(items.size());
        for (const T& item : items) ring.PushBack(item);
    }
    static void ToText(const RingList<T>& ring, std::string& out) {
        FieldCodec<std::vector<T>>::ToText(Items(ring), out);
    }
    static bool FromText(RingList<T>& ring, std::string_view text, const TextContext* context) {
        std::vector<T> items;
        if (!FieldCodec<std::vector<T>>::FromText(items, text, context)) return false;
        Assign(ring, items);
        return true;
    }
    static void ToJson(const RingList<T>& ring, nlohmann::json& j) {
        FieldCodec<std::vector<T>>::ToJson(Items(ring), j);
    }
    static bool FromJson(RingList<T>& ring, const nlohmann::json& j, const TextContext* context) {
        std::vector<T> items;
        if (!FieldCodec<std::vector<T>>::FromJson(items, j, context)) return false;
        Assign(ring, items);
        return true;
    }
};
