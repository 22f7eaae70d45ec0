#pragma once
// The game's one random generator. Every draw of the game goes through it, so a seed given on
// the command line makes a whole run reproducible. Main thread only.
#include <cstdint>

class Random {
public:
    // Restarts the sequence from a seed.
    static void InitState(uint64_t seed);
    // An integer in [min, max): the maximum is excluded; min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max]: both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();

private:
    static uint32_t NextBits();
    static inline uint64_t state = 0x853c49e6748fea9bULL;
    static inline uint64_t increment = 0xda3e39cb94b95bdbULL;
};
