#pragma once
// The sounds of hitting things: a stumble, the crash that ends a run, glass breaking and the
// hoverboard smashing. Each call makes the whole sound at `rate`, peaking near full scale (the
// sound bank sets the final level).
#include "platform/audio/SampleBuffer.h"

class ImpactSounds {
public:
    static SampleBuffer Collider(int rate);     // a body bump: thump, smack and a cartoon bonk
    static SampleBuffer ColliderDie(int rate);  // a full crash: boom, burst, clang and debris
    static SampleBuffer BrokenGlass(int rate);  // a crack and a scatter of tinkling shards
    static SampleBuffer ParColSkis(int rate);   // an electric zap down, crunch and crackle
};
