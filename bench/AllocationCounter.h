#pragma once
// Counts heap allocations of the whole benchmark process (operator new is replaced in
// AllocationCounter.cpp; Bullet's block pool takes its blocks through operator new, so they
// count too), so a benchmark can report how many a steady frame makes.
#include <atomic>
#include <cstdint>

namespace AllocationCounter {

uint64_t Count();

}  // namespace AllocationCounter
