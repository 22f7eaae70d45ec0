#pragma once
// Counts heap allocations of the whole benchmark process (operator new is replaced in
// AllocationCounter.cpp, and Bullet's allocator is pointed at a counting one), so a benchmark
// can report how many a steady frame makes.
#include <atomic>
#include <cstdint>

namespace AllocationCounter {

uint64_t Count();

}  // namespace AllocationCounter
