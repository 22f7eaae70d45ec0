#pragma once
// A sound: mono samples at a fixed rate, played by sound sources.
#include <cstdint>
#include <vector>

#include "platform/core/Asset.h"

class AudioClip : public Asset {
public:
    AudioClip(std::string clipName, int sampleRate, std::vector<int16_t> samples)
        : Asset(std::move(clipName)), rate(sampleRate), data(std::move(samples)) {}

    int SampleRate() const { return rate; }
    const std::vector<int16_t>& Samples() const { return data; }
    float Length() const { return rate > 0 ? static_cast<float>(data.size()) / rate : 0.0f; }

private:
    int rate;
    std::vector<int16_t> data;
};

using AudioClipRef = AssetRef<AudioClip>;
