#include "platform/audio/AudioClip.h"

AudioClip::AudioClip(std::string clipName, int sampleRate, std::vector<int16_t> samples)
    : Asset(std::move(clipName)), rate(sampleRate), data(std::move(samples)), ready(true) {}

AudioClip::AudioClip(std::string clipName, int sampleRate, Maker make)
    : Asset(std::move(clipName)), rate(sampleRate), maker(std::move(make)) {}

void AudioClip::Prepare() const {
    // Made already: `ready` was set after `data`, so this acquire load is all a reader needs.
    if (IsReady()) return;
    // call_once lets one thread run the maker while every other caller blocks until it has
    // finished, and publishes `data` to all of them.
    std::call_once(made, [this] {
        if (maker) data = maker();
        maker = nullptr;
        ready.store(true, std::memory_order_release);
    });
}

const std::vector<int16_t>& AudioClip::Samples() const {
    Prepare();
    return data;
}

float AudioClip::Length() const {
    Prepare();
    return rate > 0 ? static_cast<float>(data.size()) / rate : 0.0f;
}
