#pragma once
// Clips for the sound-source tests: lengths that frame times of 1/8 s divide exactly, so
// "still playing after n frames" has one right answer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

inline constexpr float eighthFrame = 0.125f;  // seconds per test frame, exact in binary

// A clip `seconds` long at 1000 samples a second holding a quiet square tone.
inline AudioClipRef TestClip(std::string name, float seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 1000.0f));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 4) % 2 ? 2000 : -2000;
    return std::make_shared<const AudioClip>(std::move(name), 1000, std::move(samples));
}
