#pragma once
// The sounds of menus, dialogs and rewards: clicks, pops, chimes and jingles. Each call makes
// the whole sound at `rate`, peaking near full scale (the sound bank sets the final level).
#include "platform/audio/SampleBuffer.h"

class InterfaceSounds {
public:
    static SampleBuffer Button(int rate);       // a soft, crisp tick
    static SampleBuffer TapPlay(int rate);      // two rising notes and a swoosh: "go!"
    static SampleBuffer OpenBox(int rate);      // a lid pop, then a sparkling bell arpeggio
    static SampleBuffer ShowMessage(int rate);  // a bubbly double pop
    static SampleBuffer BonusText(int rate);    // a short brassy fanfare
    static SampleBuffer EatBonusBox(int rate);  // a bell chord with a cascade of blips
    static SampleBuffer Surprise(int rate);     // a slide whistle up and a "ta-da" stab
    static SampleBuffer Coin(int rate);         // one bright two-step blip
    static SampleBuffer EatItem(int rate);      // a quick rising four-note pickup arpeggio
};
