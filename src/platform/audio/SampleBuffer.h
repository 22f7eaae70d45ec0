#pragma once
// A mono sound being made: float samples (full scale is -1..1) at a fixed rate. The sound
// makers build their clips in one, mix parts together and finally turn it into an AudioClip.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

class SampleBuffer {
public:
    SampleBuffer(int sampleRate, size_t sampleCount);
    // A silent buffer `seconds` long (rounded to whole samples).
    static SampleBuffer Seconds(int sampleRate, float seconds);

    int Rate() const { return rate; }
    size_t Size() const { return data.size(); }
    float Seconds() const { return static_cast<float>(data.size()) / rate; }
    // The sample index at `seconds` from the start (may lie past the end).
    size_t IndexAt(float seconds) const;

    float& operator[](size_t index) { return data[index]; }
    float operator[](size_t index) const { return data[index]; }
    // Adds `value` at `index`; past the end it is dropped.
    void Add(size_t index, float value) {
        if (index < data.size()) data[index] += value;
    }

    // Adds `other` (same rate) times `gain`, starting at `offset`; what runs past the end is
    // dropped, or, when `wrap`, folded back onto the start, as a loop hears it on its next pass.
    void Mix(const SampleBuffer& other, float gain, size_t offset = 0, bool wrap = false);
    // Mixes `other` in from `atSeconds` on (the tail past the end is dropped).
    void MixAt(const SampleBuffer& other, float atSeconds, float gain) {
        Mix(other, gain, IndexAt(atSeconds));
    }
    // Adds fn(t) to each sample from `startSeconds` for `seconds` (to the end when longer),
    // with t the seconds since `startSeconds`. fn is called in order, so it may keep state
    // (oscillators, filters).
    template <class Fn>
    void AddOver(float startSeconds, float seconds, Fn&& fn) {
        size_t first = IndexAt(startSeconds);
        size_t last = std::min(data.size(), IndexAt(startSeconds + seconds));
        for (size_t i = first; i < last; ++i) {
            data[i] += fn(static_cast<float>(i - first) / static_cast<float>(rate));
        }
    }
    void Scale(float gain);
    // Multiplies by a linear ramp from 0 over the first `inSeconds` and down to 0 over the last
    // `outSeconds`, so the sound starts and ends without a click.
    void FadeEdges(float inSeconds, float outSeconds);
    // Bends peaks softly towards +-1 (tanh); `drive` 1 is gentle, 3 is a strong squash.
    void Saturate(float drive);

    float Peak() const;
    // Scales so the largest sample is `peak` (a silent buffer is left alone).
    void NormalizePeak(float peak);

    // 16-bit samples, rounded, never beyond +-32767.
    std::vector<int16_t> ToPcm() const;
    AudioClipRef ToClip(std::string name) const;

private:
    int rate;
    std::vector<float> data;
};
