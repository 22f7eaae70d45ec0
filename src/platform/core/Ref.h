#pragma once
// A weak reference to a game object or a component: reads as empty (nullptr, false) once the
// object it names has been destroyed, so a destroyed object is never touched.
#include <cstdint>
#include <type_traits>

#include "platform/core/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }  // NOLINT: implicit on purpose, like a pointer

    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        pointer = object;
        if (object) {
            slot = object->Slot();
            generation = object->Generation();
        }
    }

    T* Get() const { return pointer && Object::IsAlive(slot, generation) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }
    friend bool operator==(const Ref& left, const T* right) { return left.Get() == right; }

private:
    T* pointer = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
