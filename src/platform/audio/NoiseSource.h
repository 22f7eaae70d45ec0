#pragma once
// White noise for the sound makers: the same seed gives the same samples on every run and
// machine (its own xorshift generator, no library distributions).
#include <cstdint>

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed);

    // The next sample, evenly spread over -1..1.
    float Next();
    // A number evenly spread over 0..1, for random choices in a recipe.
    float Uniform();

private:
    uint32_t state;
};
