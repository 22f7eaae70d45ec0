#pragma once
// Choosing a sound source from a pool of one-shot sources, the way the game's sound helpers do.
// Entries whose source is gone are passed over; the order of the pool is the order of preference.
#include <span>

#include "platform/core/Ref.h"

class AudioSource;

class AudioSourcePicker {
public:
    // The first source that is not playing, or nullptr when all are busy or none is usable.
    static AudioSource* FirstIdle(std::span<const Ref<AudioSource>> pool);
    // The first source that is not playing; when all are busy, the first usable one (whose
    // sound the caller will cut). nullptr only when no entry is usable.
    static AudioSource* FirstIdleOrFirst(std::span<const Ref<AudioSource>> pool);
};
