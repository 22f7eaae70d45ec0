#pragma once
// The playback settings and progress of one clip in a ClipPlayer: its speed, wrap mode and time,
// and whether it plays. Get one with ClipPlayer::GetState(name); the pointer stays valid until
// the player's clip list changes.
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayhead.h"

class ClipState {
public:
    explicit ClipState(AssetRef<AnimationClip> played);

    const AnimationClip& Clip() const { return *clip; }
    const std::string& Name() const { return clip->Name(); }
    float Length() const { return clip->Length(); }

    // Playback rate, 1 = as authored; 0 holds the pose. Negative rates are not supported and
    // count as 0 (with a log line).
    float Speed() const { return speed; }
    void SetSpeed(float rate);
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode mode) { wrapMode = mode; }

    // Seconds since the clip started, growing past the length while it loops.
    float Time() const { return static_cast<float>(playhead.Seconds()); }
    // Moves the playhead; events at that time fire on the next step.
    void SetTime(float seconds) { playhead.Restart(seconds); }
    // Time over length: 1.5 is halfway through the second pass of a loop.
    float NormalizedTime() const { return static_cast<float>(playhead.Normalized(clip.get())); }
    void SetNormalizedTime(float normalized) { SetTime(normalized * Length()); }

    bool IsPlaying() const { return playing; }
    // How much the clip counts in the mix: 1 alone, between 0 and 1 during a cross-fade.
    float Weight() const { return weight; }

private:
    friend class ClipPlayer;

    // Stops and rewinds, as a clip that is no longer playing always starts over.
    void Halt();

    AssetRef<AnimationClip> clip;
    float speed = 1.0f;
    WrapMode wrapMode;
    ClipPlayhead playhead;
    bool playing = false;
    float weight = 0.0f;
    float fadeTarget = 0.0f;
    float fadePerSecond = 0.0f;  // 0: not fading
    int binding = -1;
};
