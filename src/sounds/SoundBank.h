#pragma once
// Every sound of the game, synthesised by the game's own code (no sound files): 22 effects and
// two music loops under the names the game binds them by, plus a few clips for scene data.
// Each name has one shared clip; the same name always gives the same samples. 44100 Hz mono;
// effects peak below full scale and end within 1.5 s, the loops repeat without a seam.
//
// Making all of them takes about a quarter of a second of one core (mostly the two loops; see
// bench/AudioBench.cpp), so the app calls PrepareInBackground() early (headless at launch, in
// a window once the first frame is shown): two workers make them, music first, while the game
// starts. Find() and the lists answer at once with clips that may not be made yet (see
// AudioClip): only a reader of a clip's samples or length waits, and then for that clip alone.
// Any thread may call Find.
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SampleBuffer.h"

class SoundBank {
public:
    static constexpr int sampleRate = 44100;

    // The 24 clips the game binds at start, in the order of its resource list: the run's
    // music "audioBackgrond", the bonus road's "audioRoadBonus", then the effects.
    static std::span<const std::string_view> GameClipNames();
    // Clips for scene data beyond those: "audioCoin" (the coin pickup, played with the coin
    // pitch series), "audioEatItem" (a power-up pickup) and "audioHorn" (an oncoming train).
    static std::span<const std::string_view> ExtraClipNames();
    static bool IsMusic(std::string_view name);

    // The named clip, at once (its samples may still be being made); nullptr (and a log line)
    // for an unknown name.
    static AudioClipRef Find(std::string_view name);
    // The game's 24 clips, in GameClipNames order.
    static std::vector<AudioClipRef> GameClips();
    // Every clip the bank knows: the game's 24 first, then the extras.
    static std::vector<AudioClipRef> All();

    // Starts the workers that make every clip (once per process; later calls do nothing). At
    // exit they stop after the clip in hand.
    static void PrepareInBackground();

    // A fresh rendering of the named clip, bypassing the shared copies (tests, benchmarks);
    // nullptr for an unknown name.
    static AudioClipRef Make(std::string_view name);
    // The named sound before it is turned into 16-bit samples (for inspection tools).
    static SampleBuffer Render(std::string_view name);
};
