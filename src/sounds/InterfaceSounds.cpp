/*
 * Builds the short sounds of menus, pickups and rewards by mixing notes and noise into a buffer of
 * fixed length. Melodic sounds place ready-made instrument notes at set times, while clicks, pops
 * and whistles are computed sample by sample. Start times, note lengths and buffer lengths are
 * tuned to each other by hand, so a change to one usually means checking the others. No state
 * survives a call.
 */
#include "sounds/InterfaceSounds.h"

#include <algorithm>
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
using SynthMath::NoteHz;

namespace {

using Wave = Oscillator::Wave;
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// A sine whose pitch glides from `fromHz` to `toHz` over `glide` seconds: pops and thumps.
void AddSweptSine(SampleBuffer& out, float start, float seconds, float fromHz, float toHz,
                  float glide, float tau, float gain) {
    // The pitch changes while it sounds, so an oscillator is fed the current frequency; computing
    // sin(twoPi * hz * t) with a moving hz would bend the pitch wrongly.
    Oscillator sine(out.Rate(), Wave::sine);
    out.AddOver(start, seconds, [&](float t) {
        return sine.Next(Glide(t, fromHz, toHz, glide)) * AttackDecay(t, 0.001f, tau) * gain;
    });
}

// High, airy noise swelling around `center` seconds: the sparkle under magical sounds.
void AddShimmer(SampleBuffer& out, float center, float width, float gain, uint32_t seed) {
    NoiseSource noise(seed);
    StateVariableFilter high(out.Rate());
    high.Tune(6500.0f, 0.9f);
    out.AddOver(0.0f, out.Seconds(), [&](float t) {
        return high.HighPass(noise.Next()) * SynthMath::Hump(t, center, width) * gain;
    });
}

}  // namespace

SampleBuffer InterfaceSounds::Button(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.08f);
    AddSweptSine(out, 0.0f, 0.08f, 1700.0f, 1150.0f, 0.03f, 0.016f, 1.0f);
    Oscillator body(rate, Wave::sine);
    out.AddOver(0.0f, 0.08f, [&](float t) {
        return body.Next(520.0f) * AttackDecay(t, 0.0005f, 0.012f) * 0.35f;
    });
    NoiseSource noise(101);
    StateVariableFilter high(rate);
    high.Tune(3000.0f);
    // The noise gets only the first 20 ms, ten times its 2 ms decay, so it sharpens the start of
    // the click and leaves the rest to the two sines.
    out.AddOver(0.0f, 0.02f,
                [&](float t) { return high.HighPass(noise.Next()) * Decay(t, 0.002f) * 0.35f; });
    return out;
}

SampleBuffer InterfaceSounds::TapPlay(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.7f);
    out.MixAt(Instruments::Chip(rate, NoteHz(79), 0.09f), 0.0f, 0.8f);
    // Seven semitones above the first note, a fifth. It enters at 0.075 s while the first, 0.09 s
    // long, is still sounding, so there is no gap between them.
    out.MixAt(Instruments::Chip(rate, NoteHz(86), 0.55f), 0.075f, 0.9f);
    out.MixAt(Instruments::Bell(rate, NoteHz(98), 0.5f), 0.075f, 0.15f);
    out.MixAt(Instruments::Whoosh(rate, 0.3f, 400.0f, 3500.0f, 2500.0f, 103), 0.0f, 0.3f);
    return out;
}

SampleBuffer InterfaceSounds::OpenBox(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.3f);
    AddSweptSine(out, 0.0f, 0.3f, 150.0f, 70.0f, 0.1f, 0.06f, 0.8f);
    NoiseSource noise(107);
    StateVariableFilter band(rate);
    band.Tune(1800.0f, 1.0f);
    out.AddOver(0.0f, 0.1f, [&](float t) {
        // The lid's crack, then the latch ticking twice.
        float ticks = Decay(t - 0.03f, 0.003f) + Decay(t - 0.055f, 0.003f);
        return band.BandPass(noise.Next()) * (Decay(t, 0.015f) + ticks * 0.6f) * 0.9f;
    });
    static constexpr std::array<int, 4> arpeggio = {84, 88, 91, 96};
    for (size_t k = 0; k < arpeggio.size(); ++k) {
        float gain = 0.5f - 0.03f * static_cast<float>(k);
        // The bells start at 0.06, 0.13, 0.20 and 0.27 s, and the last ends at 1.07 s, inside the
        // 1.3 s buffer.
        out.MixAt(Instruments::Bell(rate, NoteHz(arpeggio[k]), 0.8f), 0.06f + 0.07f * k, gain);
    }
    AddShimmer(out, 0.35f, 0.18f, 0.12f, 109);
    return out;
}

SampleBuffer InterfaceSounds::ShowMessage(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.18f);
    AddSweptSine(out, 0.0f, 0.18f, 320.0f, 1000.0f, 0.05f, 0.035f, 1.0f);
    // A second, higher pop at half the gain follows 35 ms later and ends at 0.175 s, just within
    // the buffer.
    AddSweptSine(out, 0.035f, 0.14f, 600.0f, 1500.0f, 0.04f, 0.03f, 0.5f);
    return out;
}

SampleBuffer InterfaceSounds::BonusText(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.0f);
    // Three quick notes up the major chord, then the octave held.
    static constexpr std::array<int, 3> pickup = {72, 76, 79};
    for (size_t k = 0; k < pickup.size(); ++k) {
        out.MixAt(Instruments::Lead(rate, NoteHz(pickup[k]), 0.06f), 0.07f * k, 0.8f);
    }
    // 0.21 s is the next step after the pickup notes at 0, 0.07 and 0.14 s. It is written out, so
    // it must move if their number or spacing changes.
    out.MixAt(Instruments::Lead(rate, NoteHz(84), 0.45f), 0.21f, 1.0f);
    out.MixAt(Instruments::Bell(rate, NoteHz(96), 0.7f), 0.21f, 0.25f);
    return out;
}

SampleBuffer InterfaceSounds::EatBonusBox(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 1.2f);
    AddSweptSine(out, 0.0f, 0.2f, 120.0f, 60.0f, 0.06f, 0.05f, 0.5f);
    static constexpr std::array<int, 3> chord = {84, 88, 91};
    for (size_t k = 0; k < chord.size(); ++k) {
        // A delay of 20 ms per note makes the chord sound strummed. The coin run begins at 0.06 s,
        // where a fourth note would fall.
        out.MixAt(Instruments::Bell(rate, NoteHz(chord[k]), 0.9f), 0.02f * k, 0.4f);
    }
    // Coins pouring out: a pentatonic run of blips going up.
    static constexpr std::array<int, 8> cascade = {84, 86, 88, 91, 93, 96, 98, 100};
    for (size_t k = 0; k < cascade.size(); ++k) {
        // Gain drops from 0.35 to 0.21 over the eight blips, which keeps the highest ones from
        // standing out.
        float gain = 0.35f - 0.02f * static_cast<float>(k);
        out.MixAt(Instruments::Chip(rate, NoteHz(cascade[k]), 0.12f), 0.06f + 0.045f * k, gain);
    }
    AddShimmer(out, 0.4f, 0.25f, 0.08f, 113);
    return out;
}

SampleBuffer InterfaceSounds::Surprise(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.85f);
    Oscillator whistle(rate, Wave::sine);
    out.AddOver(0.0f, 0.3f, [&](float t) {
        // The whistle rises for 0.24 s with a vibrato of 2 percent, nine times a second.
        float hz = Glide(t, 520.0f, 1500.0f, 0.24f) * (1.0f + 0.02f * std::sin(twoPi * 9.0f * t));
        // Fades the whistle quickly from 0.26 s on, the moment the chord enters. Both times have
        // to change together.
        float cut = t < 0.26f ? 1.0f : Decay(t - 0.26f, 0.012f);
        // The level climbs over the first 10 ms, since a sudden start would click.
        return whistle.Next(hz) * std::min(1.0f, t / 0.01f) * cut * 0.45f;
    });
    const std::array<float, 3> taDa = {NoteHz(79), NoteHz(83), NoteHz(86)};
    out.MixAt(Instruments::Stab(rate, taDa, 0.12f), 0.26f, 2.4f);
    out.MixAt(Instruments::Bell(rate, NoteHz(98), 0.55f), 0.26f, 0.2f);
    return out;
}

SampleBuffer InterfaceSounds::Coin(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.32f);
    out.MixAt(Instruments::Chip(rate, NoteHz(83), 0.065f), 0.0f, 0.8f);
    // Five semitones up, a fourth. It starts 10 ms before the first note ends and stops at 0.315
    // s, just short of the buffer's end.
    out.MixAt(Instruments::Chip(rate, NoteHz(88), 0.26f), 0.055f, 1.0f);
    out.MixAt(Instruments::Bell(rate, NoteHz(100), 0.25f), 0.055f, 0.18f);
    return out;
}

SampleBuffer InterfaceSounds::EatItem(int rate) {
    SampleBuffer out = SampleBuffer::Seconds(rate, 0.42f);
    static constexpr std::array<int, 4> notes = {84, 88, 91, 96};
    for (size_t k = 0; k < notes.size(); ++k) {
        // The last note is held for 0.28 s and the others for 0.08 s, twice their spacing, so
        // neighbours overlap. The held note starts at 0.12 s and ends at 0.40 s of 0.42 s.
        out.MixAt(Instruments::Chip(rate, NoteHz(notes[k]), k + 1 < notes.size() ? 0.08f : 0.28f),
                  0.04f * k, 0.8f);
    }
    return out;
}
