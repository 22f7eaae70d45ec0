#pragma once
// A resonant filter for the sound makers (the trapezoidal state-variable filter): low, band and
// high pass of the same input at once. It stays stable while its cutoff is swept every sample,
// which the whooshes, sirens and bass lines rely on.
class StateVariableFilter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    explicit StateVariableFilter(int sampleRate);

    // Cutoff in Hz (kept within 20 Hz .. 0.45 x rate); resonance is Q: 0.707 flat, 5 ringing.
    void Tune(float cutoff, float resonance = 0.707f);
    Outputs Process(float input);
    float LowPass(float input) { return Process(input).low; }
    float BandPass(float input) { return Process(input).band; }
    float HighPass(float input) { return Process(input).high; }

private:
    float rate;
    float k = 1.414f;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;  // the two integrators' states
};
