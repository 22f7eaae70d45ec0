#include "platform/audio/LoopSequencer.h"

#include <algorithm>
#include <cmath>
#include <vector>

LoopSequencer::LoopSequencer(int sampleRate, float beatsPerMinute, int barCount)
    : rate(sampleRate),
      bars(barCount),
      stepSeconds(60.0f / beatsPerMinute / 4.0f),
      length(static_cast<size_t>(
          std::llround(static_cast<double>(barCount) * 4.0 * 60.0 / beatsPerMinute * sampleRate))) {
}

size_t LoopSequencer::IndexOf(float step) const {
    // From the loop length rather than a rounded step size, so rounding never adds up.
    double share = static_cast<double>(step) / Steps();
    return static_cast<size_t>(std::llround(share * static_cast<double>(length))) % length;
}

SampleBuffer LoopSequencer::NewTrack() const {
    return SampleBuffer(rate, length);
}

void LoopSequencer::Place(SampleBuffer& track, const SampleBuffer& note, float step,
                          float gain) const {
    track.Mix(note, gain, IndexOf(step), true);
}

void LoopSequencer::Echo(SampleBuffer& track, float delaySteps, float feedback, float wet) const {
    size_t delay = std::clamp<size_t>(IndexOf(delaySteps), 1, length - 1);
    std::vector<float> echoes(length, 0.0f);
    // Around the loop a few times: each pass feeds the echoes of the end into the start, and
    // after three the remaining feedback is below hearing.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < length; ++i) {
            size_t from = i >= delay ? i - delay : i + length - delay;
            echoes[i] = track[from] + feedback * echoes[from];
        }
    }
    for (size_t i = 0; i < length; ++i) track[i] += wet * echoes[i];
}

void LoopSequencer::Duck(SampleBuffer& track, std::span<const float> steps, float depth,
                         float tau) const {
    std::vector<size_t> starts;
    for (float step : steps) starts.push_back(IndexOf(step));
    std::sort(starts.begin(), starts.end());
    if (starts.empty()) return;
    // The dip takes a few milliseconds to close (an instant one would click on held notes),
    // then recovers exponentially, one multiplication a sample.
    const float closing = 0.004f * rate;
    const float recovery = std::exp(-1.0f / (tau * rate));
    // Starting from where the last hit of the previous pass left it keeps the seam smooth.
    float tail = static_cast<float>(length - starts.back()) - closing;
    float amount = std::pow(recovery, std::max(0.0f, tail));
    float residual = 0.0f;
    float sinceHit = closing;
    size_t next = 0;
    for (size_t i = 0; i < length; ++i) {
        while (next < starts.size() && starts[next] == i) {
            ++next;
            sinceHit = 0.0f;
            residual = amount;
        }
        amount = sinceHit < closing ? std::max(residual, sinceHit / closing) : amount * recovery;
        track[i] *= 1.0f - depth * amount;
        sinceHit += 1.0f;
    }
}
