/*
 * Pure functions of time that turn note numbers into frequencies and seconds into envelope levels;
 * they keep no state, so samples may be computed in any order.
 */
#include "platform/audio/SynthMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SynthMath {

float NoteHz(float midiNote) {
    // Twelve notes double the frequency: note 81 gives 440 x 2 = 880 Hz.
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

float Decay(float t, float tau) {
    return t < 0.0f ? 0.0f : std::exp(-t / tau);
}

float AttackDecay(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float Adsr(float t, float attack, float decay, float sustain, float release, float gate) {
    auto held = [&](float at) {
        if (at < attack) return at / attack;
        return sustain + (1.0f - sustain) * std::exp(-(at - attack) / decay);
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held(t);
    float after = t - gate;
    // The release starts from the level reached at the gate, not from `sustain`: with attack 0.1
    // and gate 0.05 it falls from 0.5, so a short note does not jump.
    return after >= release ? 0.0f : held(gate) * (1.0f - after / release);
}

float Glide(float t, float from, float to, float seconds) {
    float share = std::clamp(t / seconds, 0.0f, 1.0f);
    // Equal times give equal ratios: 100 to 400 is at 200 halfway. Both ends must be above 0.
    return from * std::pow(to / from, share);
}

float Hump(float t, float center, float width) {
    float x = (t - center) / width;
    return std::exp(-x * x);
}

float Window(float t, float length) {
    if (t <= 0.0f || t >= length) return 0.0f;
    float s = std::sin(std::numbers::pi_v<float> * t / length);
    return s * s;
}

}  // namespace SynthMath
