#pragma once
// The engine services one World runs with (input, physics, render registry, render settings,
// audio device, glyph atlas, bound preferences...), looked up by type. This is the one way a
// platform service is reached: no process-wide statics, so tests can run several worlds side by
// side. A service is either owned by the world (Emplace, or Get on first use) and destroyed with
// it, in the reverse order of creation, or borrowed (Provide) from whoever owns it, such as the
// window. Lookups are an index into a small table: cheap enough for every frame. Main thread only.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class WorldServices {
public:
    WorldServices() = default;
    ~WorldServices() { Clear(); }
    WorldServices(const WorldServices&) = delete;
    WorldServices& operator=(const WorldServices&) = delete;

    // The service of type T, or nullptr when there is none.
    template <class T>
    T* Find() const {
        size_t id = IdOf<T>();
        return id < slots.size() ? static_cast<T*>(slots[id].service) : nullptr;
    }

    // The service of type T, made with its default constructor on first use.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return Emplace<T>();
    }

    // Makes the world's own T (replacing any earlier one) and returns it.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        Remove<T>();
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& service = *made;
        Slot& slot = SlotOf<T>();
        slot.service = made.release();
        slot.destroy = [](void* p) { delete static_cast<T*>(p); };
        slot.order = ++creationCount;
        return service;
    }

    // Lends `service` to the world; its owner must Remove it (or outlive the world).
    template <class T>
    void Provide(T& service) {
        Remove<T>();
        Slot& slot = SlotOf<T>();
        slot.service = &service;
        slot.destroy = nullptr;
        slot.order = ++creationCount;
    }

    // Drops T: destroys it when the world owns it, forgets it when it was lent.
    template <class T>
    void Remove() {
        size_t id = IdOf<T>();
        if (id < slots.size()) Release(slots[id]);
    }

    // Destroys every owned service, newest first.
    void Clear() {
        for (;;) {
            Slot* newest = nullptr;
            for (Slot& slot : slots) {
                if (slot.service && (!newest || slot.order > newest->order)) newest = &slot;
            }
            if (!newest) return;
            Release(*newest);
        }
    }

private:
    struct Slot {
        void* service = nullptr;
        void (*destroy)(void*) = nullptr;
        size_t order = 0;
    };

    static size_t NextId() {
        static size_t next = 0;
        return next++;
    }
    template <class T>
    static size_t IdOf() {
        static const size_t id = NextId();
        return id;
    }
    template <class T>
    Slot& SlotOf() {
        size_t id = IdOf<T>();
        if (id >= slots.size()) slots.resize(id + 1);
        return slots[id];
    }
    static void Release(Slot& slot) {
        void* service = std::exchange(slot.service, nullptr);
        if (service && slot.destroy) slot.destroy(service);
        slot.destroy = nullptr;
    }

    std::vector<Slot> slots;
    size_t creationCount = 0;
};
