#pragma once
// Synthesised instruments for music and effects: each call renders one note or
// hit, from its start to its silence, into a new buffer for the caller to mix. Same arguments,
// same samples.
#include <cstdint>
#include <span>

#include "platform/audio/SampleBuffer.h"

class Instruments {
public:
    // Drums.
    static SampleBuffer Kick(int rate);
    static SampleBuffer Snare(int rate, uint32_t seed);
    // A hi-hat: `decay` about 0.03 s closed, 0.2 s open.
    static SampleBuffer Hat(int rate, uint32_t seed, float decay);
    static SampleBuffer Crash(int rate, uint32_t seed);

    // Pitched voices; `seconds` is how long the note is held (its release comes after).
    // A filtered saw bass; `brightness` 0..1 opens its filter.
    static SampleBuffer Bass(int rate, float hz, float seconds, float brightness);
    // A singing detuned-saw lead with delayed vibrato.
    static SampleBuffer Lead(int rate, float hz, float seconds);
    // A short plucked synth note for arpeggios.
    static SampleBuffer Pluck(int rate, float hz, float seconds);
    // A short chord stab of the given pitches.
    static SampleBuffer Stab(int rate, std::span<const float> hz, float seconds);
    // A struck bell (FM): bright attack, long clean ring of `seconds`.
    static SampleBuffer Bell(int rate, float hz, float seconds);
    // A soft pad chord that swells in and out over `seconds`.
    static SampleBuffer Pad(int rate, std::span<const float> hz, float seconds);
    // A bright square-wave blip, the classic game "bling", ringing out over `seconds`.
    static SampleBuffer Chip(int rate, float hz, float seconds);

    // Air: band-passed noise swept from `fromHz` up to `peakHz` (at a third of the sound) and
    // on to `toHz`, swelling with the sweep. Swipes, jumps and rolls.
    static SampleBuffer Whoosh(int rate, float seconds, float fromHz, float peakHz, float toHz,
                               uint32_t seed);
};
