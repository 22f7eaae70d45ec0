#pragma once
// A tone generator for the sound makers: one waveform, its frequency given sample by sample so
// it can glide. Saw and square are band-limited (PolyBLEP), so high notes and fast sweeps stay
// clean instead of whistling with aliases.
class Oscillator {
public:
    enum class Wave { sine, triangle, saw, square };

    // `phase` is where in the cycle (0..1) the first sample starts; sines start silent at 0.
    Oscillator(int sampleRate, Wave wave, double phase = 0.0);

    // The next sample (-1..1) at `frequency` Hz. For the square, `pulseWidth` is the share of
    // the cycle spent high (0.5 a square, smaller reedier).
    float Next(float frequency);
    void SetPulseWidth(float width) { pulseWidth = width; }

private:
    float Naive(double at) const;

    double rate;
    Wave wave;
    double phase;
    float pulseWidth = 0.5f;
};
