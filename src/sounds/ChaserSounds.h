#pragma once
// The chase: the police car's siren as it sets off, closes in and falls back, and the horn of
// an oncoming train. Each call makes the whole sound at `rate`, peaking near full scale (the
// sound bank sets the final level).
#include "platform/audio/SampleBuffer.h"

class ChaserSounds {
public:
    static SampleBuffer PoliceStart(int rate);  // the engine starting and one full siren wail
    static SampleBuffer PoliceNear(int rate);   // two sharp, bright siren whoops: right behind
    static SampleBuffer PoliceFar(int rate);    // a wail sinking and dulling into the distance
    static SampleBuffer Horn(int rate);         // a train's three-note horn
};
