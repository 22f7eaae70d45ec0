/*
 * Synthesises the sounds of hits and breakage from sines, filtered noise and simple waveforms.
 * Each public method makes a buffer of fixed length, adds its layers on top of one another and
 * returns it, with helpers supplying the thump, noise burst and debris layers. Oscillators,
 * filters and noise sources are created anew in each call, so nothing carries over from one sound
 * to the next. Seeds are written into the code, which ties the random scatter of shards and debris
 * to them. Where the mix is saturated, that step has to follow the last layer.
 */
#include "sounds/ImpactSounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/Instruments.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/StateVariableFilter.h"
#include "platform/audio/SynthMath.h"

using SynthMath::AttackDecay;
using SynthMath::Decay;
using SynthMath::Glide;

namespace {

using Wave = Oscillator::Wave;
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
// The number of samples between filter updates, which spares a retune on each sample. At a rate of
// 44100 Hz, 8 samples are about 0.18 ms, short next to the glides used here.
constexpr size_t retuneEvery = 8;

// The low body of a hit: a sine that drops from `fromHz` to `toHz` in `glide` seconds while `tau`
// sets how fast it dies away.
void AddThump(SampleBuffer& out, float fromHz, float toHz, float glide, float tau, float gain) {
    Oscillator sine(out.Rate(), Wave::sine);
    out.AddOver(0.0f, out.Seconds(), [&](float t) {
        return sine.Next(Glide(t, fromHz, toHz, glide)) * AttackDecay(t, 0.001f, tau) * gain;
    });
}

// Noise through a low pass that closes from `fromHz` to `toHz`: the body of an impact.
void AddBurst(SampleBuffer& out, uint32_t seed, float fromHz, float toHz, float glide, float tau,
              float gain) {
    NoiseSource noise(seed);
    StateVariableFilter filter(out.Rate());
    size_t n = 0;
    out.AddOver(0.0f, out.Seconds(), [&](float t) {
        // The counter is tested before it goes up, so the very first sample tunes the filter and
        // none passes through it untuned.
        if (n++ % retuneEvery == 0) filter.Tune(Glide(t, fromHz, toHz, glide), 0.8f);
        return filter.LowPass(noise.Next()) * AttackDecay(t, 0.0008f, tau) * gain;
    });
}

// A short burst of band-passed noise at `hz`: one piece of debris landing, one crackle.
void AddTick(SampleBuffer& out, NoiseSource& noise, float at, float hz, float tau, float gain) {
    StateVariableFilter band(out.Rate());
    band.Tune(hz, 2.0f);
    // The window grows with the decay: a `tau` of 0.02 s gives 0.12 s, so longer ticks are not cut
    // short.
    out.AddOver(at, tau * 6.0f, [&](float t) {
        return band.BandPass(noise.Next()) * AttackDecay(t, 0.0005f, tau) * gain;
    });
}

}  // namespace

SampleBuffer ImpactSounds::Collider(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.4f);
    AddThump(out, 170.0f, 60.0f, 0.08f, 0.07f, 0.9f);
    AddBurst(out, 301, 1500.0f, 900.0f, 0.03f, 0.025f, 0.8f);
    Oscillator bonk(rate, Wave::triangle);
    out.AddOver(0.0f, 0.4f, [&](float t) {
        return bonk.Next(Glide(t, 480.0f, 300.0f, 0.12f)) * AttackDecay(t, 0.002f, 0.08f) * 0.35f;
    });
    return out;
}

SampleBuffer ImpactSounds::ColliderDie(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.45f);
    AddThump(out, 95.0f, 32.0f, 0.3f, 0.3f, 1.0f);
    AddBurst(out, 303, 7000.0f, 250.0f, 0.5f, 0.28f, 1.4f);
    // Bent metal: inharmonic partials that beat against each other as they ring out.
    struct Partial {
        float hz, tau, gain;
    };
    // Higher partials fade sooner, from a `tau` of 0.3 s at 523 Hz down to 0.1 s at 3301 Hz, so
    // the clang grows darker as it rings.
    static constexpr std::array<Partial, 5> clang = {{{523.0f, 0.3f, 0.18f},
                                                      {1187.0f, 0.25f, 0.17f},
                                                      {1649.0f, 0.2f, 0.15f},
                                                      {2417.0f, 0.14f, 0.12f},
                                                      {3301.0f, 0.1f, 0.1f}}};
    out.AddOver(0.005f, out.Seconds(), [&](float t) {
        float sum = 0.0f;
        for (const Partial& p : clang) {
            // Each partial holds one pitch, so its phase can be computed straight from t. The slow
            // 3 Hz factor moves the level between 0.8 and 1.2.
            sum += std::sin(twoPi * p.hz * t) * (1.0f + 0.2f * std::sin(twoPi * 3.0f * t)) *
                   AttackDecay(t, 0.001f, p.tau) * p.gain;
        }
        return sum;
    });
    // Debris: pieces landing here and there, fewer and softer as it settles.
    NoiseSource scatter(305);
    for (int k = 0; k < 14; ++k) {
        // Separate statements fix the order of the random draws. AddTick then takes its noise from
        // the same source, so the draws belong together. A draw of 0.5 lands a piece at 0.5 s with
        // a gain of 0.225.
        float at = 0.1f + 0.8f * scatter.Uniform();
        float hz = 800.0f + 3200.0f * scatter.Uniform();
        float tau = 0.01f + 0.02f * scatter.Uniform();
        AddTick(out, scatter, at, hz, tau, 0.45f * (1.0f - at));
    }
    // Works on the sum of all layers, whose gains together go well above 1. A layer added after
    // this would miss it.
    out.Saturate(1.5f);
    return out;
}

SampleBuffer ImpactSounds::BrokenGlass(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.25f);
    NoiseSource noise(311);
    StateVariableFilter crack(rate);
    crack.Tune(2500.0f);
    StateVariableFilter body(rate);
    body.Tune(4000.0f);
    out.AddOver(0.0f, out.Seconds(), [&](float t) {
        // One noise value feeds both filters, so the short crack and the longer body come from the
        // same noise.
        float white = noise.Next();
        return crack.HighPass(white) * AttackDecay(t, 0.0005f, 0.02f) * 0.8f +
               body.HighPass(white) * AttackDecay(t, 0.001f, 0.18f) * 0.35f;
    });
    // Shards: each rings with three inharmonic partials (a small bar's modes), thick at first
    // and thinning out.
    NoiseSource scatter(313);
    for (int k = 0; k < 30; ++k) {
        float u = scatter.Uniform();
        // Squaring crowds the shards towards the start: a draw of 0.5 gives 0.23 s instead of
        // 0.455 s.
        float at = 0.005f + 0.9f * u * u;
        float hz = 2200.0f + 4300.0f * scatter.Uniform();
        float tau = 0.02f + 0.07f * scatter.Uniform();
        float gain = 0.25f * (1.0f - at);
        out.AddOver(at, tau * 6.0f, [&](float t) {
            float ring = std::sin(twoPi * hz * t) + 0.5f * std::sin(twoPi * hz * 2.76f * t) +
                         0.25f * std::sin(twoPi * hz * 5.4f * t);
            return ring * AttackDecay(t, 0.0005f, tau) * gain;
        });
    }
    return out;
}

SampleBuffer ImpactSounds::ParColSkis(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.85f);
    Oscillator zap(rate, Wave::square);
    zap.SetPulseWidth(0.3f);
    StateVariableFilter soft(rate);
    soft.Tune(4000.0f);
    out.AddOver(0.0f, out.Seconds(), [&](float t) {
        return soft.LowPass(zap.Next(Glide(t, 1400.0f, 70.0f, 0.45f))) *
               AttackDecay(t, 0.002f, 0.25f) * 0.45f;
    });
    AddBurst(out, 321, 5000.0f, 400.0f, 0.3f, 0.09f, 0.8f);
    AddThump(out, 140.0f, 50.0f, 0.12f, 0.08f, 0.6f);
    out.MixAt(Instruments::Bell(rate, 2200.0f, 0.4f), 0.03f, 0.15f);
    NoiseSource crackle(323);
    for (int k = 0; k < 8; ++k) {
        float at = 0.05f + 0.45f * crackle.Uniform();
        AddTick(out, crackle, at, 5000.0f + 3000.0f * crackle.Uniform(), 0.002f, 0.5f);
    }
    return out;
}
