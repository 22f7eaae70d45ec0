#include "platform/audio/NoiseSource.h"

// Zero is the one state xorshift never leaves, so it is swapped for a fixed odd number.
NoiseSource::NoiseSource(uint32_t seed) : state(seed != 0 ? seed : 0x9e3779b9u) {}

float NoiseSource::Uniform() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

float NoiseSource::Next() {
    return Uniform() * 2.0f - 1.0f;
}
