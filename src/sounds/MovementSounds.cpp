/*
 * Builds each sound in layers: a method starts from a whoosh or a new buffer of fixed length, then
 * adds oscillators, filtered noise and ready-made instruments at chosen times and gains. The
 * lambdas handed to AddOver work out one sample at a time, and the oscillators, noise sources and
 * filters they capture carry state from sample to sample, so each layer needs its own. Noise seeds
 * are fixed numbers, not drawn per call. The gains matter only relative to each other within a
 * sound, because SoundBank::Render fades the edges and rescales the peak afterwards.
 */
#include "sounds/MovementSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/Instruments.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/StateVariableFilter.h"
#include "platform/audio/SynthMath.h"

using SynthMath::Adsr;
using SynthMath::AttackDecay;
using SynthMath::Decay;
using SynthMath::Glide;
using SynthMath::NoteHz;

namespace {

using Wave = Oscillator::Wave;
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
// Samples between retunings of a sweeping filter: at 48000 Hz, 8 gives 6000 small cutoff steps a
// second. The counters start at 0 and are tested before they grow, so a filter is tuned before its
// first sample.
constexpr size_t retuneEvery = 8;

// A triangle whose pitch glides: the voiced part of a jump or a roll.
void AddSweptTriangle(SampleBuffer& out, float start, float fromHz, float toHz, float glide,
                      float tau, float gain) {
    Oscillator triangle(out.Rate(), Wave::triangle);
    out.AddOver(start, out.Seconds(), [&](float t) {
        return triangle.Next(Glide(t, fromHz, toHz, glide)) * AttackDecay(t, 0.004f, tau) * gain;
    });
}

// A sine dropping in pitch as it fades. The drop is tied to the fade: a tau of 0.05 gives a glide
// time of 0.075 s.
void AddThud(SampleBuffer& out, float start, float fromHz, float toHz, float tau, float gain) {
    Oscillator sine(out.Rate(), Wave::sine);
    out.AddOver(start, out.Seconds(), [&](float t) {
        return sine.Next(Glide(t, fromHz, toHz, tau * 1.5f)) * AttackDecay(t, 0.002f, tau) * gain;
    });
}

// Slow random wobble (noise low-passed to a few Hz), around 1: the rumble of an engine or jet.
class Wobble {
public:
    Wobble(int rate, uint32_t seed, float hz, float amount)
        : noise(seed), filter(rate), depth(amount) {
        filter.Tune(hz, 0.7f);
    }
    // Call once per output sample, since each call advances the noise and the filter. The low-pass
    // leaves little of the noise, hence the factor of 6; the clamp then holds the result within 1
    // ± depth, so a depth of 0.3 gives 0.7 to 1.3.
    float Next() {
        return 1.0f + depth * std::clamp(filter.LowPass(noise.Next()) * 6.0f, -1.0f, 1.0f);
    }

private:
    NoiseSource noise;
    StateVariableFilter filter;
    float depth;
};

}  // namespace

SampleBuffer MovementSounds::SwipeMove(int rate) {
    return Instruments::Whoosh(rate, 0.26f, 500.0f, 2600.0f, 1100.0f, 201);
}

SampleBuffer MovementSounds::SwipeUp(int rate) {
    SampleBuffer out = Instruments::Whoosh(rate, 0.3f, 400.0f, 3200.0f, 2000.0f, 203);
    // Scaled before the triangle is added, so only the whoosh gets quieter.
    out.Scale(0.8f);
    AddSweptTriangle(out, 0.0f, 240.0f, 720.0f, 0.16f, 0.07f, 0.4f);
    return out;
}

SampleBuffer MovementSounds::SwipeDown(int rate) {
    SampleBuffer out = Instruments::Whoosh(rate, 0.32f, 3000.0f, 1600.0f, 350.0f, 205);
    out.Scale(0.8f);
    AddSweptTriangle(out, 0.0f, 600.0f, 160.0f, 0.18f, 0.08f, 0.3f);
    // Starts at 0.2 s of a 0.32 s buffer, which leaves the thud 0.12 s to die away.
    AddThud(out, 0.2f, 110.0f, 55.0f, 0.05f, 0.4f);
    return out;
}

SampleBuffer MovementSounds::UpSkis(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.0f);
    // A resonant zap sweeping up as the board charges...
    Oscillator saw(rate, Wave::saw);
    StateVariableFilter zap(rate);
    size_t n = 0;
    out.AddOver(0.0f, 0.7f, [&](float t) {
        if (n++ % retuneEvery == 0) zap.Tune(Glide(t, 300.0f, 5000.0f, 0.45f), 4.0f);
        return zap.LowPass(saw.Next(Glide(t, 90.0f, 360.0f, 0.45f))) *
               AttackDecay(t, 0.01f, 0.25f) * 0.6f;
    });
    // ...then it floats: a trembling hum under a two-note chime.
    Oscillator humLow(rate, Wave::sine);
    Oscillator humHigh(rate, Wave::saw);
    StateVariableFilter soft(rate);
    soft.Tune(1200.0f);
    // Starts while the zap is still fading, overlapping it from 0.35 to 0.7 s, and runs to the
    // buffer's end.
    out.AddOver(0.35f, 0.65f, [&](float t) {
        // Swings between 0.65 and 1, 18 times a second.
        float tremolo = 1.0f - 0.35f * (0.5f + 0.5f * std::sin(twoPi * 18.0f * t));
        float hum = humLow.Next(180.0f) + soft.LowPass(humHigh.Next(360.0f)) * 0.5f;
        return hum * tremolo * AttackDecay(t, 0.12f, 0.22f) * 0.35f;
    });
    out.MixAt(Instruments::Chip(rate, NoteHz(88), 0.25f), 0.42f, 0.3f);
    out.MixAt(Instruments::Chip(rate, NoteHz(95), 0.3f), 0.48f, 0.25f);
    return out;
}

SampleBuffer MovementSounds::Rocket(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.5f);
    NoiseSource noise(211);
    StateVariableFilter flame(rate);
    StateVariableFilter spark(rate);
    spark.Tune(3000.0f);
    Wobble rumble(rate, 213, 30.0f, 0.3f);
    size_t n = 0;
    out.AddOver(0.0f, 1.5f, [&](float t) {
        if (n++ % retuneEvery == 0) flame.Tune(Glide(t, 500.0f, 2800.0f, 0.9f), 0.9f);
        // Drawn once per sample and shared, so the ignition and the roar are two filterings of the
        // same noise.
        float white = noise.Next();
        float ignition = spark.LowPass(white) * AttackDecay(t, 0.002f, 0.05f) * 0.9f;
        float roar = flame.LowPass(white) * Adsr(t, 0.08f, 0.3f, 0.7f, 0.45f, 1.0f) * rumble.Next();
        return ignition + roar * 1.2f;
    });
    AddThud(out, 0.0f, 100.0f, 45.0f, 0.1f, 0.6f);
    Oscillator whistle(rate, Wave::sine);
    // The envelope ends with the same two values as the roar's, so both let go together.
    out.AddOver(0.0f, 1.5f, [&](float t) {
        return whistle.Next(Glide(t, 350.0f, 1400.0f, 1.0f)) *
               Adsr(t, 0.2f, 0.3f, 0.8f, 0.45f, 1.0f) * 0.12f;
    });
    return out;
}

SampleBuffer MovementSounds::Cable(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.3f);
    Oscillator saw(rate, Wave::saw);
    Oscillator square(rate, Wave::square);
    Oscillator whine(rate, Wave::sine);
    StateVariableFilter body(rate);
    size_t n = 0;
    out.AddOver(0.0f, 1.3f, [&](float t) {
        // The engine revs up with a growl (a fast wobble of its pitch) and an electric whine.
        float hz = Glide(t, 55.0f, 150.0f, 0.7f) * (1.0f + 0.03f * std::sin(twoPi * 28.0f * t));
        // The cutoff climbs from 500 Hz to 2500 Hz in 0.7 s, passing 1500 Hz at 0.35 s; the min
        // holds it there afterwards.
        if (n++ % retuneEvery == 0) body.Tune(500.0f + 2000.0f * std::min(t / 0.7f, 1.0f), 2.0f);
        // The square runs an octave under the saw and the whine three octaves above it, all from
        // the same hz, so the growl bends them together: 150 Hz gives 75 and 1200 Hz.
        float engine = body.LowPass(saw.Next(hz) + square.Next(hz * 0.5f) * 0.5f);
        float electric =
            whine.Next(hz * 8.0f) * 0.12f * (0.6f + 0.4f * std::sin(twoPi * 11.0f * t));
        return (engine + electric) * Adsr(t, 0.03f, 0.4f, 0.75f, 0.33f, 0.95f);
    });
    out.MixAt(Instruments::Whoosh(rate, 0.6f, 600.0f, 3000.0f, 1500.0f, 221), 0.05f, 0.35f);
    return out;
}

SampleBuffer MovementSounds::Trampoline(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.75f);
    // Counted in turns and summed by hand, because the pitch changes on every sample and both
    // partials below must share one phase.
    double phase = 0.0;
    out.AddOver(0.0f, 0.75f, [&](float t) {
        // Up in pitch as the spring throws, wobbling as it settles.
        float hz = (210.0f + 260.0f * (1.0f - Decay(t, 0.06f))) *
                   (1.0f + 0.09f * std::sin(twoPi * 13.0f * t) * Decay(t, 0.25f));
        phase += hz / rate;
        // Whole turns are dropped while still in double, so the float angle keeps its precision:
        // 3.25 turns becomes a quarter turn. The second partial runs at exactly twice the angle,
        // so the wrap leaves no jump in it either.
        float angle = twoPi * static_cast<float>(phase - std::floor(phase));
        float tone = std::sin(angle) + 0.3f * std::sin(2.0f * angle);
        return tone * AttackDecay(t, 0.002f, 0.22f) * 0.7f;
    });
    AddThud(out, 0.0f, 130.0f, 70.0f, 0.03f, 0.5f);
    Oscillator twang(rate, Wave::sine);
    out.AddOver(0.0f, 0.3f, [&](float t) { return twang.Next(1400.0f) * Decay(t, 0.05f) * 0.15f; });
    return out;
}

SampleBuffer MovementSounds::Reborn(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.45f);
    NoiseSource noise(231);
    StateVariableFilter band(rate);
    size_t n = 0;
    out.AddOver(0.0f, 1.45f, [&](float t) {
        if (n++ % retuneEvery == 0) band.Tune(Glide(t, 700.0f, 7000.0f, 1.1f), 2.0f);
        return band.BandPass(noise.Next()) * SynthMath::Hump(t, 0.65f, 0.35f) * 0.5f;
    });
    // A major chord swelling under bells climbing through it: back in the game.
    const std::array<float, 3> chord = {NoteHz(69), NoteHz(73), NoteHz(76)};
    out.MixAt(Instruments::Pad(rate, chord, 1.4f), 0.0f, 0.9f);
    // The chord's three notes one octave up, then two: 69 becomes 81 and 93.
    static constexpr std::array<int, 6> bells = {81, 85, 88, 93, 97, 100};
    for (size_t k = 0; k < bells.size(); ++k) {
        // Starts run from 0.1 to 0.55 s, so the last 0.8 s bell is due to end at 1.35 s, inside
        // the 1.45 s buffer. More bells or wider spacing would need a longer one.
        out.MixAt(Instruments::Bell(rate, NoteHz(bells[k]), 0.8f), 0.1f + 0.09f * k, 0.35f);
    }
    out.MixAt(Instruments::Bell(rate, NoteHz(93), 0.7f), 0.7f, 0.3f);
    return out;
}
