#pragma once
// Bullet's heap, kept in free lists by block size. Bullet allocates and frees small blocks
// whenever two bodies start or stop touching (the pair caches of compound shapes, the child
// algorithm arrays); recycled here, a run's steady frames ask the heap for nothing once every
// block size has been seen. Blocks are never handed back to the system: the pool's size is
// Bullet's peak use. Installed before main, so that every Bullet block comes from it.
//
// Under AddressSanitizer the pool stands aside (blocks go straight to the heap), so that a
// use after free inside Bullet is still caught.
#include <cstddef>
#include <cstdint>

class BulletMemory {
public:
    // Points Bullet at the pool (once; later calls do nothing).
    static void Install();
    // Whether Bullet's blocks come from the pool (not under AddressSanitizer).
    static bool Pooling();
    // Blocks taken from the heap since start-up, and blocks handed out again from the pool.
    static uint64_t HeapBlocks();
    static uint64_t ReusedBlocks();
};
