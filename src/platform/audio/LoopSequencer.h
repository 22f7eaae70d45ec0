#pragma once
// Lays notes out on the grid of a music loop: 4/4 bars of 16 steps at a tempo, the loop an exact
// whole number of samples long. Everything placed wraps around the end onto the start (a note
// ringing past the last bar is heard at the top of the next pass), so the loop plays as one
// endless piece with no seam.
#include <cstddef>
#include <span>

#include "platform/audio/SampleBuffer.h"

class LoopSequencer {
public:
    static constexpr int stepsPerBar = 16;

    LoopSequencer(int sampleRate, float beatsPerMinute, int bars);

    int Rate() const { return rate; }
    int Steps() const { return bars * stepsPerBar; }
    float StepSeconds() const { return stepSeconds; }
    // Samples in the loop: bars x 4 beats at the tempo, rounded to whole samples.
    size_t Length() const { return length; }
    // The sample at which step `step` (fractions allowed) begins.
    size_t IndexOf(float step) const;

    // A silent track as long as the loop.
    SampleBuffer NewTrack() const;
    // Mixes `note` into `track` from step `step`, wrapping past the end.
    void Place(SampleBuffer& track, const SampleBuffer& note, float step, float gain) const;

    // A feedback echo `delaySteps` long that also wraps, so echoes of the last bar land on the
    // first one exactly as they would in an endless playback.
    void Echo(SampleBuffer& track, float delaySteps, float feedback, float wet) const;
    // Pulls the track down after each listed step and lets it swell back (the pumping of
    // dance music under its kick drum): `depth` 0..1 of the dip, recovering with `tau` s.
    void Duck(SampleBuffer& track, std::span<const float> steps, float depth, float tau) const;

private:
    int rate;
    int bars;
    float stepSeconds;
    size_t length;
};
