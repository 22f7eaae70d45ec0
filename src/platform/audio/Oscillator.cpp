/*
 * Each call to Next reads the plain waveform at the current phase, smooths the jumps of saw and
 * square, and then moves the phase on by frequency / rate. The phase carries over between calls,
 * so a changing frequency bends the pitch without breaking the wave.
 */
#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The correction that rounds off a waveform's jump at phase 0 over one sample on each side.
double PolyBlep(double t, double step) {
    // At t = 0 this gives -1, which lifts a saw's -1 to 0, the middle of its jump. A step of 0
    // enters neither branch, so it never divides.
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(int sampleRate, Wave waveform, double startPhase)
    : rate(sampleRate), wave(waveform), phase(startPhase - std::floor(startPhase)) {}

float Oscillator::Naive(double at) const {
    switch (wave) {
        case Wave::sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * at));
        case Wave::triangle:
            return static_cast<float>(1.0 - 4.0 * std::fabs(at - 0.5));
        case Wave::saw:
            return static_cast<float>(2.0 * at - 1.0);
        case Wave::square:
            return at < pulseWidth ? 1.0f : -1.0f;
    }
    return 0.0f;
}

float Oscillator::Next(float frequency) {
    double step = std::clamp(static_cast<double>(frequency) / rate, 0.0, 0.5);
    double value = Naive(phase);
    if (wave == Wave::saw) {
        value -= PolyBlep(phase, step);
    } else if (wave == Wave::square) {
        double width = std::clamp(static_cast<double>(pulseWidth), 0.01, 0.99);
        value += PolyBlep(phase, step);
        // Shifts the phase so the falling edge sits at 0: phase 0.2 with width 0.5 gives -0.3,
        // wrapped to 0.7.
        double fall = phase - width;
        value -= PolyBlep(fall < 0.0 ? fall + 1.0 : fall, step);
    }
    phase += step;
    // One subtraction is enough, as a step is at most half a cycle.
    if (phase >= 1.0) phase -= 1.0;
    return static_cast<float>(value);
}
