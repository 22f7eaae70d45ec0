#pragma once
// Small shapes the sound makers build their sounds from: note pitches and envelopes. Times are
// in seconds from the start of the sound or note.
namespace SynthMath {

// The frequency of a MIDI note number (69 = A4 = 440 Hz; fractions bend between notes).
float NoteHz(float midiNote);
// 1 at t = 0 falling to 1/e at t = tau.
float Decay(float t, float tau);
// A linear rise over `attack`, then exp decay with time constant `tau`.
float AttackDecay(float t, float attack, float tau);
// Attack, decay to `sustain`, held until `gate`, then released over `release`.
float Adsr(float t, float attack, float decay, float sustain, float release, float gate);
// An exponential glide from `from` to `to` over `seconds`, then `to`.
float Glide(float t, float from, float to, float seconds);
// A smooth hump: 1 at `center`, about 0.37 at `center` +- `width`.
float Hump(float t, float center, float width);
// sin^2 window over 0..length: 0 at both ends, 1 in the middle.
float Window(float t, float length);

}  // namespace SynthMath
