/*
 * Tune turns a cutoff and resonance into coefficients, and Process runs one sample through them
 * and the two integrator states. Tune leaves those states alone, so retuning between samples does
 * not restart the sound.
 */
#include "platform/audio/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

StateVariableFilter::StateVariableFilter(int sampleRate) : rate(static_cast<float>(sampleRate)) {
    Tune(1000.0f);
}

void StateVariableFilter::Tune(float cutoff, float resonance) {
    // The tangent below grows without bound towards half the rate, so the cutoff stops short of
    // it.
    float clamped = std::clamp(cutoff, 20.0f, 0.45f * rate);
    float g = std::tan(std::numbers::pi_v<float> * clamped / rate);
    k = 1.0f / std::max(resonance, 0.1f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

StateVariableFilter::Outputs StateVariableFilter::Process(float input) {
    float v3 = input - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    return {v2, v1, input - k * v1 - v2};
}
