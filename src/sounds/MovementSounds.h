#pragma once
// The sounds of the runner's moves and rides: swipes, jump, roll, the hoverboard, jetpack,
// hoverbike and trampoline, and the revival. Each call makes the whole sound at `rate`,
// peaking near full scale (the sound bank sets the final level).
#include "platform/audio/SampleBuffer.h"

class MovementSounds {
public:
    static SampleBuffer SwipeMove(int rate);   // a sideways whoosh
    static SampleBuffer SwipeUp(int rate);     // a rising whoosh with a springy "bwip"
    static SampleBuffer SwipeDown(int rate);   // a falling whoosh and a soft landing thud
    static SampleBuffer UpSkis(int rate);      // the hoverboard powering up and humming
    static SampleBuffer Rocket(int rate);      // jetpack ignition and roar
    static SampleBuffer Cable(int rate);       // the hoverbike's engine revving away
    static SampleBuffer Trampoline(int rate);  // a springy boing
    static SampleBuffer Reborn(int rate);      // a rising shimmer, a warm chord and bells
};
