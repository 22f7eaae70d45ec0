#pragma once
// A sound: mono samples at a fixed rate, played by sound sources.
//
// A clip can be named before its samples exist: the game's sounds are synthesised by workers
// while the game starts, yet registered by name at once so content can bind them. Such a clip
// holds the function that makes its samples; they are made once, by the first thread that
// calls Prepare() or needs the samples or the length, and any other thread asking meanwhile
// waits for that one making. Every reader therefore sees the finished clip, however far the
// workers have come. Any thread may use a clip.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Asset.h"

class AudioClip : public Asset {
public:
    using Maker = std::function<std::vector<int16_t>()>;

    // A clip whose samples are known now.
    AudioClip(std::string clipName, int sampleRate, std::vector<int16_t> samples);
    // A clip named now whose samples `make` gives later, on the first thread that needs them.
    AudioClip(std::string clipName, int sampleRate, Maker make);

    int SampleRate() const { return rate; }
    // The samples; for a clip made later this waits for them (or makes them on this thread).
    const std::vector<int16_t>& Samples() const;
    // Seconds; waits like Samples().
    float Length() const;

    // Makes the samples now unless that is done or under way (then waits for it).
    void Prepare() const;
    // Whether the samples are made; never waits.
    bool IsReady() const { return ready.load(std::memory_order_acquire); }

private:
    int rate;
    mutable std::once_flag made;
    mutable Maker maker;  // released once it has run
    mutable std::vector<int16_t> data;
    mutable std::atomic<bool> ready{false};  // set once `data` holds the samples
};

using AudioClipRef = AssetRef<AudioClip>;
