#pragma once
// The part of a sound source that is heard: one OpenAL source on its world's device, made on the
// first play and deleted with the voice. Every call is given the device the world has now (or
// nullptr); on the null device, a closed one or none, it does nothing. It only renders: whether
// the sound is still playing is the source's cursor's business (PlaybackCursor), so nothing here
// is read back from OpenAL.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

class AudioVoice {
public:
    AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Plays `clip` from its start with these settings, cutting whatever this voice played.
    void Start(AudioDevice* device, const AudioClipRef& clip, float volume, float pitch, bool loop);
    void Stop(AudioDevice* device);
    void Pause(AudioDevice* device);
    void Resume(AudioDevice* device);
    void SetVolume(AudioDevice* device, float volume);
    void SetPitch(AudioDevice* device, float pitch);
    void SetLoop(AudioDevice* device, bool loop);
    // Gives the OpenAL source back to the device (a later Start makes a new one). A source of a
    // device that has since closed, or of another device, is already gone and only forgotten.
    void Release(AudioDevice* device);

    // An OpenAL source exists for this voice on `device`'s current opening.
    bool HasSource(const AudioDevice* device) const;

private:
    // The voice's OpenAL source on `device`, made when `create` and there is none; 0 when silent.
    unsigned Source(AudioDevice* device, bool create);
    bool MadeOn(const AudioDevice& device) const;

    // The opening of the device `source` was made on; expired once that opening has closed.
    std::weak_ptr<const AudioDevice::Opening> sourceOpening;
    unsigned source = 0;
};
