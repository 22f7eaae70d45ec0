/*
 * Synthesises drum, note and effect sounds as sample buffers, computed one sample at a time. Each
 * function sizes its buffer in seconds, then walks it with t = i / rate, mixes waves or noise, in
 * most cases through a filter, and shapes the result with an envelope over t. Oscillators, noise
 * and filters are locals that carry state from one sample to the next, so each must be stepped
 * exactly once per sample and in order. Nothing is kept between calls; noise is seeded by the
 * caller, or by a constant in Kick.
 */
#include "platform/audio/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/NoiseSource.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/StateVariableFilter.h"
#include "platform/audio/SynthMath.h"

using SynthMath::Adsr;
using SynthMath::AttackDecay;
using SynthMath::Decay;

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
// Sweeping filters are retuned every few samples: inaudible, and tan() is not free.
constexpr size_t retuneEvery = 8;

// Six square waves at the inharmonic ratios of the classic drum machine's cymbals: the metal
// of hats and crashes, before the high pass.
float Metal(Oscillator (&squares)[6]) {
    // The 1.7 below shifts the whole set up without changing its ratios: 205.3 becomes about 349
    // Hz and 800 becomes 1360 Hz.
    static constexpr float partials[6] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    float sum = 0.0f;
    for (int i = 0; i < 6; ++i) sum += squares[i].Next(partials[i] * 1.7f);
    // Averaging keeps the level of the six together within that of a single square.
    return sum / 6.0f;
}

}  // namespace

SampleBuffer Instruments::Kick(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.4f);
    NoiseSource noise(7);
    StateVariableFilter clickTone(rate);
    clickTone.Tune(3000.0f);
    // Counted in cycles, not radians, and in double because hundreds of thousands of small steps
    // per second of sound would otherwise add up rounding errors.
    double phase = 0.0;
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // The pitch falls fast from a knock to a low thump; the phase is integrated so it glides.
        float hz = 46.0f + 130.0f * Decay(t, 0.028f);
        phase += hz / rate;
        float body = std::sin(twoPi * static_cast<float>(phase)) * AttackDecay(t, 0.0015f, 0.14f);
        float click = clickTone.LowPass(noise.Next()) * Decay(t, 0.004f) * 0.5f;
        // tanh rounds off peaks instead of cutting them and keeps the output between -1 and 1: a
        // sum of 1.0 becomes tanh(1.8), about 0.95.
        out[i] = std::tanh(1.8f * (body + click));
    }
    return out;
}

SampleBuffer Instruments::Snare(int rate, uint32_t seed) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.32f);
    NoiseSource noise(seed);
    StateVariableFilter band(rate);
    band.Tune(2200.0f, 0.9f);
    StateVariableFilter air(rate);
    air.Tune(6000.0f);
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float tone = (std::sin(twoPi * 185.0f * t) * 0.6f + std::sin(twoPi * 330.0f * t) * 0.3f) *
                     AttackDecay(t, 0.001f, 0.05f);
        // Three quick bursts and a tail: a clap's hands on top of the snare's wires.
        float bursts = 0.0f;
        // t - start is negative until a burst begins, so this relies on AttackDecay staying silent
        // for negative times. The tail starts at 26 ms, 5 ms after the last burst.
        for (float start : {0.0f, 0.010f, 0.021f})
            bursts += AttackDecay(t - start, 0.0008f, 0.006f);
        float tail = AttackDecay(t - 0.026f, 0.001f, 0.1f);
        // Drawn once and fed to both filters, so the two bands are parts of the same noise. A
        // second Next() would change the whole sequence that follows from the seed.
        float white = noise.Next();
        float rattle = band.BandPass(white) * 1.6f + air.HighPass(white) * 0.5f;
        out[i] = tone * 0.55f + rattle * (bursts * 0.55f + tail * 0.8f);
    }
    return out;
}

SampleBuffer Instruments::Hat(int rate, uint32_t seed, float decay) {
    // The length follows the decay, so a short closed hat takes little memory and a long one is
    // not cut off: a decay of 0.05 gives 0.31 s.
    SampleBuffer out = SampleBuffer::Seconds(rate, decay * 6.0f + 0.01f);
    NoiseSource noise(seed);
    Oscillator squares[6] = {
        {rate, Oscillator::Wave::square, 0.1}, {rate, Oscillator::Wave::square, 0.3},
        {rate, Oscillator::Wave::square, 0.5}, {rate, Oscillator::Wave::square, 0.7},
        {rate, Oscillator::Wave::square, 0.2}, {rate, Oscillator::Wave::square, 0.9}};
    StateVariableFilter high(rate);
    high.Tune(7500.0f, 0.8f);
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float source = Metal(squares) * 0.6f + noise.Next() * 0.5f;
        out[i] = high.HighPass(source) * AttackDecay(t, 0.0005f, decay);
    }
    return out;
}

// Built like Hat, but with a fixed length of four times its 0.45 decay, more noise than metal, and
// a lower high pass that lets more body through.
SampleBuffer Instruments::Crash(int rate, uint32_t seed) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.8f);
    NoiseSource noise(seed);
    Oscillator squares[6] = {
        {rate, Oscillator::Wave::square, 0.15}, {rate, Oscillator::Wave::square, 0.35},
        {rate, Oscillator::Wave::square, 0.55}, {rate, Oscillator::Wave::square, 0.75},
        {rate, Oscillator::Wave::square, 0.25}, {rate, Oscillator::Wave::square, 0.95}};
    StateVariableFilter high(rate);
    high.Tune(4500.0f, 0.6f);
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float source = Metal(squares) * 0.5f + noise.Next() * 0.7f;
        out[i] = high.HighPass(source) * AttackDecay(t, 0.002f, 0.45f);
    }
    return out;
}

SampleBuffer Instruments::Bass(int rate, float hz, float seconds, float brightness) {
    constexpr float release = 0.03f;
    // The note is held for `seconds` and the release comes on top, so the buffer needs room for
    // both: a 0.2 s note takes 0.23 s.
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds + release);
    Oscillator saw(rate, Oscillator::Wave::saw);
    Oscillator square(rate, Oscillator::Wave::square);
    Oscillator sub(rate, Oscillator::Wave::sine);
    StateVariableFilter filter(rate);
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        if (i % retuneEvery == 0) {
            // The cutoff rises with the pitch so that high notes are not muffled. At 100 Hz the
            // base is 180 + 150 = 330 Hz, and brightness adds a part on top that fades with Decay.
            filter.Tune(180.0f + hz * 1.5f + brightness * 2400.0f * Decay(t, 0.08f), 1.5f);
        }
        // The square is slightly sharp, so it drifts slowly against the saw: at 100 Hz it runs at
        // 100.3 Hz, a beat of 0.3 Hz.
        float raw = saw.Next(hz) * 0.6f + square.Next(hz * 1.003f) * 0.3f;
        // The sub, an octave below, is added after the filter, so the low end stays the same
        // whatever the brightness.
        float tone = filter.LowPass(raw) + sub.Next(hz * 0.5f) * 0.45f;
        out[i] = tone * Adsr(t, 0.003f, 0.15f, 0.75f, release, seconds);
    }
    return out;
}

SampleBuffer Instruments::Lead(int rate, float hz, float seconds) {
    constexpr float release = 0.09f;
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds + release);
    Oscillator sawA(rate, Oscillator::Wave::saw);
    Oscillator sawB(rate, Oscillator::Wave::saw, 0.37);
    Oscillator square(rate, Oscillator::Wave::square, 0.61);
    StateVariableFilter filter(rate);
    constexpr float detune = 1.0035f;  // about 6 cents each way: a chorus without a chorus
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // Vibrato only on held notes, eased in so short notes stay straight.
        float depth = 0.006f * std::clamp((t - 0.14f) / 0.2f, 0.0f, 1.0f);
        float f = hz * (1.0f + depth * std::sin(twoPi * 5.5f * t));
        if (i % retuneEvery == 0) filter.Tune(1500.0f + 2600.0f * Decay(t, 0.22f), 1.1f);
        // The saws sit on either side of the note, at about 441.5 and 438.5 Hz for 440, so the
        // pitch heard stays centred. The square adds an octave below.
        float raw = sawA.Next(f * detune) * 0.45f + sawB.Next(f / detune) * 0.45f +
                    square.Next(f * 0.5f) * 0.25f;
        out[i] = filter.LowPass(raw) * Adsr(t, 0.006f, 0.2f, 0.72f, release, seconds);
    }
    return out;
}

SampleBuffer Instruments::Pluck(int rate, float hz, float seconds) {
    // The extra 0.25 s holds the faster fade that starts at `seconds`; it is over eight times that
    // fade's 0.03.
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds + 0.25f);
    Oscillator saw(rate, Oscillator::Wave::saw);
    Oscillator square(rate, Oscillator::Wave::square, 0.25);
    square.SetPulseWidth(0.3f);
    StateVariableFilter filter(rate);
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        if (i % retuneEvery == 0) filter.Tune(500.0f + 4200.0f * Decay(t, 0.045f), 2.0f);
        float raw = saw.Next(hz) * 0.5f + square.Next(hz * 2.0f) * 0.25f;
        // The pluck dies away by itself from the start. Once t reaches `seconds`, a second decay
        // multiplies it, so a long ring is damped when the note ends.
        float env =
            AttackDecay(t, 0.002f, 0.12f) * (t < seconds ? 1.0f : Decay(t - seconds, 0.03f));
        out[i] = filter.LowPass(raw) * env;
    }
    return out;
}

SampleBuffer Instruments::Stab(int rate, std::span<const float> hz, float seconds) {
    constexpr float release = 0.05f;
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds + release);
    // One pass over the buffer per note, added to what earlier notes left there. The oscillators
    // and the filter are made anew for each note, because sharing them would carry one note's
    // state into the next.
    for (size_t n = 0; n < hz.size(); ++n) {
        Oscillator sawA(rate, Oscillator::Wave::saw, 0.13 * n);
        Oscillator sawB(rate, Oscillator::Wave::saw, 0.5 + 0.11 * n);
        StateVariableFilter filter(rate);
        for (size_t i = 0; i < out.Size(); ++i) {
            float t = static_cast<float>(i) / rate;
            if (i % retuneEvery == 0) filter.Tune(600.0f + 2400.0f * Decay(t, 0.07f), 1.2f);
            float raw = sawA.Next(hz[n] * 1.004f) + sawB.Next(hz[n] / 1.004f);
            out[i] += filter.LowPass(raw) * 0.5f * Adsr(t, 0.003f, 0.06f, 0.45f, release, seconds);
        }
    }
    // Dividing by the number of notes keeps a big chord from being louder than a small one by
    // sheer count; three notes are scaled by 1/3. The max avoids a division by zero for an empty
    // chord, which returns a buffer with no notes added.
    out.Scale(1.0f / static_cast<float>(std::max<size_t>(hz.size(), 1)));
    return out;
}

SampleBuffer Instruments::Bell(int rate, float hz, float seconds) {
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds);
    // The pitch is constant, so the sines are computed straight from t with no running phase. The
    // envelope times are fractions of `seconds`, so a 2 s bell decays with 0.6 and its octave
    // overtone with 0.4.
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // Phase modulation at 3.5x the pitch gives the inharmonic shimmer of struck metal; the
        // index dies away faster than the tone, so the ring ends pure.
        float index = 2.2f * Decay(t, 0.12f);
        float modulator = std::sin(twoPi * hz * 3.5f * t);
        float tone = std::sin(twoPi * hz * t + index * modulator) +
                     0.25f * std::sin(twoPi * hz * 2.0f * t) * Decay(t, seconds * 0.2f);
        out[i] = tone * AttackDecay(t, 0.0015f, seconds * 0.3f);
    }
    return out;
}

SampleBuffer Instruments::Pad(int rate, std::span<const float> hz, float seconds) {
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds);
    for (size_t n = 0; n < hz.size(); ++n) {
        Oscillator sawA(rate, Oscillator::Wave::saw, 0.21 * n);
        Oscillator sawB(rate, Oscillator::Wave::saw, 0.7 + 0.17 * n);
        StateVariableFilter filter(rate);
        // The cutoff never moves, so one tuning per note before the loop is enough.
        filter.Tune(1100.0f, 0.8f);
        for (size_t i = 0; i < out.Size(); ++i) {
            float t = static_cast<float>(i) / rate;
            float raw = sawA.Next(hz[n] * 1.005f) + sawB.Next(hz[n] / 1.005f);
            out[i] += filter.LowPass(raw) * SynthMath::Window(t, seconds);
        }
    }
    // Each note adds two saws that are not halved in the loop, unlike in Stab, so the 0.5 is
    // applied here: four notes are scaled by 0.125. As there, the max covers an empty chord.
    out.Scale(0.5f / static_cast<float>(std::max<size_t>(hz.size(), 1)));
    return out;
}

SampleBuffer Instruments::Chip(int rate, float hz, float seconds) {
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds);
    Oscillator square(rate, Oscillator::Wave::square);
    Oscillator sine(rate, Oscillator::Wave::sine);
    StateVariableFilter filter(rate);
    // Fixed tuning that softens the square's edges; only the envelope changes over the note, and
    // its decay grows with `seconds`.
    filter.Tune(6000.0f, 0.7f);
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float raw = square.Next(hz) * 0.55f + sine.Next(hz * 2.0f) * 0.3f;
        out[i] = filter.LowPass(raw) * AttackDecay(t, 0.0015f, seconds * 0.35f);
    }
    return out;
}

SampleBuffer Instruments::Whoosh(int rate, float seconds, float fromHz, float peakHz, float toHz,
                                 uint32_t seed) {
    SampleBuffer out = SampleBuffer::Seconds(rate, seconds);
    NoiseSource noise(seed);
    StateVariableFilter band(rate);
    StateVariableFilter body(rate);
    body.Tune(900.0f);
    // The sweep and the loudness turn at this same moment, a third of the way in: a 0.9 s whoosh
    // rises for 0.3 s and falls for 0.6 s.
    float peakAt = seconds / 3.0f;
    for (size_t i = 0; i < out.Size(); ++i) {
        float t = static_cast<float>(i) / rate;
        if (i % retuneEvery == 0) {
            // The second glide starts from peakHz with its own clock at zero and the remaining
            // time as its length, so the two halves meet without a jump in pitch.
            float hz = t < peakAt ? SynthMath::Glide(t, fromHz, peakHz, peakAt)
                                  : SynthMath::Glide(t - peakAt, peakHz, toHz, seconds - peakAt);
            band.Tune(hz, 2.4f);
        }
        // A quick swell up to the peak of the sweep, a longer fall after it.
        float rise = std::clamp(t / peakAt, 0.0f, 1.0f);
        float fall = std::clamp((seconds - t) / (seconds - peakAt), 0.0f, 1.0f);
        // Both curves reach 1 at the peak, so the level does not step there. Halfway up the rise
        // gives about 0.35, halfway down the fall gives 0.25.
        float env = t < peakAt ? rise * std::sqrt(rise) : fall * fall;
        float white = noise.Next();
        // The fixed low pass adds a quiet rumble beneath the moving band, made from the same noise
        // sample.
        out[i] = (band.BandPass(white) * 1.6f + body.LowPass(white) * 0.12f) * env;
    }
    return out;
}
