#pragma once
// A component that plays one sound clip at a time. Set the fields, then Play(). Playback runs on
// real time: the game's time scale (0 in the pause dialog) neither stops nor slows it. The
// source stops when its component is disabled or its object is deactivated or destroyed.
//
// IsPlaying() is exact per frame: it turns false in the first frame whose clock (the world's
// unscaled time) has passed the clip's length divided by the pitch since Play(), on every
// device, so "the first source that is not playing" picks the same source in a window and in
// headless runs.
//
// Changing a playing source: SetVolume, SetPitch and SetLoop apply at once; fields written
// directly (by the console or data) are picked up at the source's next Update. Assigning
// another clip stops the source at once, as a new clip needs a new Play().
//
// It plays on the AudioDevice of its world's services; without one it is silent and still
// keeps time.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/PlaybackCursor.h"
#include "platform/core/Behaviour.h"

class AudioSource : public Component<AudioSource> {
public:
    static constexpr const char* className = "AudioSource";
    static constexpr float minPitch = 0.05f;  // slower than this is inaudible and never ends
    static constexpr float maxPitch = 4.0f;

    AudioClipRef clip;
    float volume = 1.0f;  // 0 silent .. 1 full; a silent source still plays (and keeps time)
    float pitch = 1.0f;   // playback speed: 2 is an octave up and half as long
    bool loop = false;
    bool playOnAwake = true;  // play `clip` each time the component becomes enabled

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<AudioSource>& table);

    // Plays `clip` from its start with the current fields, cutting what was playing. Without a
    // clip, or on an inactive object, nothing plays (logged).
    void Play();
    void Stop();
    // Pause keeps the position (IsPlaying reads false meanwhile); UnPause carries on from it.
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    void SetVolume(float value);
    void SetPitch(float value);
    void SetLoop(bool value);
    bool IsPaused() const { return cursor.IsPaused(); }
    // Seconds into the clip being played (within the current pass of a loop); 0 when stopped.
    float PlaybackTime() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    double Now() const;
    // The device of this source's world, or nullptr (silent, still keeping time).
    AudioDevice* Device() const;
    // The fields as they may be applied, with a log line (once per bad value) for bad ones.
    float CheckedPitch();
    float CheckedVolume();
    // Brings the cursor and the voice up to date with fields changed since the last look.
    void ApplyFieldChanges();

    PlaybackCursor cursor;
    AudioVoice voice;
    AudioClipRef playingClip;  // the clip of the last Play, to notice `clip` being reassigned
    float appliedPitch = 1.0f;
    float appliedVolume = 1.0f;
    bool appliedLoop = false;
    float warnedPitch = 1.0f;  // the last bad value logged, so a bad field logs once
    float warnedVolume = 1.0f;
};
