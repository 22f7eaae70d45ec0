#pragma once
// The part of a sound source that is heard: one OpenAL source on the active device, made on the
// first play and deleted with the voice. On the null device, or with no device open, every call
// does nothing. It only renders; whether the sound is still playing is the source's cursor's
// business (PlaybackCursor), so nothing here is read back from OpenAL.
#include <cstdint>

#include "platform/audio/AudioClip.h"

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice() { Release(); }
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Plays `clip` from its start with these settings, cutting whatever this voice played.
    void Start(const AudioClipRef& clip, float volume, float pitch, bool loop);
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    // Gives the OpenAL source back to the device (a later Start makes a new one).
    void Release();

    // An OpenAL source exists for this voice on the active device.
    bool HasSource() const;

private:
    // The voice's OpenAL source, made when `create` and there is none; 0 when silent.
    unsigned Source(bool create);

    uint64_t deviceSerial = 0;  // the opening of the device `source` belongs to
    unsigned source = 0;
};
