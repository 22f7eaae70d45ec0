/*
 * Walks a pool of sound sources in order to pick one to play on, storing nothing between calls.
 */
#include "platform/audio/AudioSourcePicker.h"

#include "platform/audio/AudioSource.h"

AudioSource* AudioSourcePicker::FirstIdle(std::span<const Ref<AudioSource>> pool) {
    for (const Ref<AudioSource>& entry : pool) {
        AudioSource* source = entry.Get();
        // A paused source also reads as not playing, so it counts as idle here.
        if (source && !source->IsPlaying()) return source;
    }
    return nullptr;
}

AudioSource* AudioSourcePicker::FirstIdleOrFirst(std::span<const Ref<AudioSource>> pool) {
    if (AudioSource* idle = FirstIdle(pool)) return idle;
    // Reached when the live sources are all playing, or when none is live.
    for (const Ref<AudioSource>& entry : pool) {
        if (AudioSource* source = entry.Get()) return source;
    }
    return nullptr;
}
