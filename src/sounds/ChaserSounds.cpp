#include "sounds/ChaserSounds.h"

#include <array>
#include <cmath>

#include "platform/audio/Oscillator.h"
#include "platform/audio/StateVariableFilter.h"
#include "platform/audio/SynthMath.h"

using SynthMath::Adsr;
using SynthMath::AttackDecay;
using SynthMath::Glide;

namespace {

using Wave = Oscillator::Wave;
constexpr size_t retuneEvery = 8;

// A siren through its horn speaker: a square and a saw at the siren's pitch, band-limited
// the way a loudspeaker horn is, and dulled further by `distanceHz` (a low pass; high = close).
// `pitch(t)` and `level(t)` shape it over time.
template <class Pitch, class Level, class Distance>
void AddSiren(SampleBuffer& out, Pitch pitch, Level level, Distance distanceHz) {
    int rate = out.Rate();
    Oscillator square(rate, Wave::square);
    Oscillator saw(rate, Wave::saw, 0.3);
    StateVariableFilter horn(rate);
    horn.Tune(1800.0f, 0.6f);
    StateVariableFilter distance(rate);
    size_t n = 0;
    out.AddOver(0.0f, out.Seconds(), [&](float t) {
        if (n++ % retuneEvery == 0) distance.Tune(distanceHz(t), 0.707f);
        float hz = pitch(t);
        float raw = square.Next(hz) * 0.6f + saw.Next(hz) * 0.4f;
        StateVariableFilter::Outputs shaped = horn.Process(raw);
        return distance.LowPass(shaped.band * 1.4f + shaped.low * 0.4f) * level(t);
    });
}

// An idling then revving engine under the siren.
void AddEngine(SampleBuffer& out, float fromHz, float toHz, float gain) {
    int rate = out.Rate();
    Oscillator saw(rate, Wave::saw);
    Oscillator square(rate, Wave::square);
    StateVariableFilter filter(rate);
    filter.Tune(700.0f, 1.2f);
    float seconds = out.Seconds();
    out.AddOver(0.0f, seconds, [&](float t) {
        float hz = Glide(t, fromHz, toHz, seconds * 0.5f);
        float raw = saw.Next(hz) + square.Next(hz * 0.5f) * 0.5f;
        return filter.LowPass(raw) * Adsr(t, 0.02f, 0.3f, 0.7f, 0.35f, seconds - 0.35f) * gain;
    });
}

// 0 -> 1 -> 0 over `seconds`: up fast and easing off, then down, as a motor siren winds.
float Wail(float t, float seconds) {
    float upFor = seconds * 0.42f;
    if (t < upFor) {
        float x = t / upFor;
        return 1.0f - (1.0f - x) * (1.0f - x);
    }
    float x = std::min((t - upFor) / (seconds - upFor), 1.0f);
    return 1.0f - x * x;
}

}  // namespace

SampleBuffer ChaserSounds::PoliceStart(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.45f);
    AddEngine(out, 45.0f, 95.0f, 0.25f);
    AddSiren(
        out, [](float t) { return 680.0f + 720.0f * Wail(t, 1.3f); },
        [](float t) { return Adsr(t, 0.05f, 1.0f, 1.0f, 0.2f, 1.25f) * 0.8f; },
        [](float) { return 5000.0f; });
    return out;
}

SampleBuffer ChaserSounds::PoliceNear(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.0f);
    AddEngine(out, 70.0f, 110.0f, 0.14f);
    // Two quick whoops, sharp at the top; a touch sharp overall as the car is coming at us.
    AddSiren(
        out, [](float t) { return (650.0f + 850.0f * Wail(std::fmod(t, 0.45f), 0.45f)) * 1.03f; },
        [](float t) { return Adsr(t, 0.02f, 1.0f, 1.0f, 0.12f, 0.86f); },
        [](float) { return 9000.0f; });
    return out;
}

SampleBuffer ChaserSounds::PoliceFar(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.0f);
    AddSiren(
        out, [](float t) { return Glide(t, 1300.0f, 650.0f, 0.9f); },
        [](float t) { return AttackDecay(t, 0.03f, 0.4f); },
        [](float t) { return Glide(t, 4000.0f, 900.0f, 0.9f); });
    return out;
}

SampleBuffer ChaserSounds::Horn(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.2f);
    static constexpr std::array<float, 3> chord = {311.0f, 370.0f, 466.0f};
    for (float hz : chord) {
        Oscillator saw(rate, Wave::saw);
        Oscillator square(rate, Wave::square, 0.4);
        StateVariableFilter filter(rate);
        filter.Tune(1800.0f, 0.9f);
        out.AddOver(0.0f, out.Seconds(), [&](float t) {
            // Air pressure building makes the horn start a little sharp.
            float f = hz * (1.0f + 0.02f * SynthMath::Decay(t, 0.05f));
            float raw = saw.Next(f) * 0.6f + square.Next(f) * 0.4f;
            return filter.LowPass(raw) * Adsr(t, 0.04f, 0.3f, 0.85f, 0.25f, 0.9f) * 0.4f;
        });
    }
    return out;
}
