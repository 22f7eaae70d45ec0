#pragma once
// The game's two pieces of music, composed here note by note and rendered as seamless loops:
// the chase theme of a normal run (A minor, 128 BPM, 8 bars = 15 s) and the brighter theme of
// the bonus road (C major, 140 BPM, 8 bars, about 13.7 s). Both come out at a modest peak so
// that effects, the coin series and the warnings sit clearly on top of them.
#include "platform/audio/SampleBuffer.h"

class MusicLoops {
public:
    static constexpr float musicPeak = 0.42f;

    static SampleBuffer RunTheme(int rate);
    static SampleBuffer BonusTheme(int rate);
};
