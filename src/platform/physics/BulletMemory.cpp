#include "platform/physics/BulletMemory.h"

#include <array>
#include <atomic>
#include <bit>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool poolEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool poolEnabled = false;
#else
constexpr bool poolEnabled = true;
#endif
#else
constexpr bool poolEnabled = true;
#endif

// Block sizes 16, 32, ... 64 KiB; larger blocks (broadphase arrays of big worlds) go straight
// to the heap, marked as such.
constexpr int smallestShift = 4;
constexpr int classCount = 13;
constexpr uint32_t unpooled = 0xFFFFFFFFu;
// Each block starts with its class, padded to keep the caller's memory 16-byte aligned.
constexpr std::size_t headerSize = 16;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, classCount> freeLists{};
    std::atomic<uint64_t> heapBlocks{0};
    std::atomic<uint64_t> reusedBlocks{0};
};

Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: Bullet may free blocks during exit
    return *pool;
}

uint32_t ClassOf(std::size_t size) {
    std::size_t rounded = std::bit_ceil(size < 16 ? std::size_t{16} : size);
    int shift = std::countr_zero(rounded) - smallestShift;
    return shift < classCount ? static_cast<uint32_t>(shift) : unpooled;
}

std::size_t ClassSize(uint32_t sizeClass) {
    return std::size_t{1} << (sizeClass + smallestShift);
}

void* Allocate(std::size_t size) {
    Pool& pool = ThePool();
    uint32_t sizeClass = ClassOf(size);
    if (sizeClass != unpooled) {
        std::lock_guard<std::mutex> guard(pool.lock);
        if (FreeBlock* block = pool.freeLists[sizeClass]) {
            pool.freeLists[sizeClass] = block->next;
            pool.reusedBlocks.fetch_add(1, std::memory_order_relaxed);
            return block;
        }
    }
    std::size_t bytes = sizeClass == unpooled ? size : ClassSize(sizeClass);
    // Through operator new, so that whoever counts the process's allocations sees these too.
    auto* raw = static_cast<unsigned char*>(::operator new(headerSize + bytes));
    *reinterpret_cast<uint32_t*>(raw) = sizeClass;
    pool.heapBlocks.fetch_add(1, std::memory_order_relaxed);
    return raw + headerSize;
}

void Release(void* memory) {
    if (!memory) return;
    unsigned char* raw = static_cast<unsigned char*>(memory) - headerSize;
    uint32_t sizeClass = *reinterpret_cast<uint32_t*>(raw);
    if (sizeClass == unpooled) {
        ::operator delete(raw);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.lock);
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = pool.freeLists[sizeClass];
    pool.freeLists[sizeClass] = block;
}

// Before main: Bullet must not hand the pool a block that the pool did not make.
[[maybe_unused]] const bool installedAtStart = [] {
    BulletMemory::Install();
    return true;
}();

}  // namespace

void BulletMemory::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (poolEnabled) btAlignedAllocSetCustom(Allocate, Release);
    });
}

bool BulletMemory::Pooling() {
    return poolEnabled;
}

uint64_t BulletMemory::HeapBlocks() {
    return ThePool().heapBlocks.load(std::memory_order_relaxed);
}

uint64_t BulletMemory::ReusedBlocks() {
    return ThePool().reusedBlocks.load(std::memory_order_relaxed);
}
