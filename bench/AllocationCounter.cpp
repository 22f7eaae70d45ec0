#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// Bullet's own allocator, from LinearMath (the bench does not see Bullet's headers): Bullet
// allocates through these functions rather than operator new.
void btAlignedAllocSetCustom(void* (*allocate)(std::size_t), void (*release)(void*));

namespace {

std::atomic<uint64_t> allocations{0};

void* BulletAllocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void BulletRelease(void* memory) {
    std::free(memory);
}

// Installed before main, so that Bullet's blocks are counted with everyone else's.
const bool bulletCounted = [] {
    btAlignedAllocSetCustom(BulletAllocate, BulletRelease);
    return true;
}();

}  // namespace

uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
