#include "platform/audio/AudioVoice.h"

#include <AL/al.h>

#include "platform/audio/AudioDevice.h"

bool AudioVoice::HasSource() const {
    const AudioDevice* device = AudioDevice::Active();
    return source != 0 && device && device->Serial() == deviceSerial;
}

unsigned AudioVoice::Source(bool create) {
    AudioDevice* device = AudioDevice::Active();
    if (!device || !device->IsAudible()) return 0;
    // A source of an earlier opening died with it (the device deleted it at Close).
    if (device->Serial() != deviceSerial) source = 0;
    if (source == 0 && create) {
        source = device->NewSource();
        deviceSerial = device->Serial();
    }
    return source;
}

void AudioVoice::Start(const AudioClipRef& clip, float volume, float pitch, bool loop) {
    ALuint name = Source(true);
    if (name == 0) return;
    ALuint buffer = AudioDevice::Active()->BufferFor(clip);
    // Stopping first detaches the old buffer, which OpenAL refuses to swap while playing.
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer));
    if (buffer == 0) return;
    alSourcef(name, AL_GAIN, volume);
    alSourcef(name, AL_PITCH, pitch);
    alSourcei(name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(name);
}

void AudioVoice::Stop() {
    if (ALuint name = Source(false)) alSourceStop(name);
}

void AudioVoice::Pause() {
    if (ALuint name = Source(false)) alSourcePause(name);
}

void AudioVoice::Resume() {
    ALuint name = Source(false);
    if (name == 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(name, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(name);
}

void AudioVoice::SetVolume(float volume) {
    if (ALuint name = Source(false)) alSourcef(name, AL_GAIN, volume);
}

void AudioVoice::SetPitch(float pitch) {
    if (ALuint name = Source(false)) alSourcef(name, AL_PITCH, pitch);
}

void AudioVoice::SetLoop(bool loop) {
    if (ALuint name = Source(false)) alSourcei(name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::Release() {
    AudioDevice* device = AudioDevice::Active();
    if (source != 0 && device && device->Serial() == deviceSerial) device->DeleteSource(source);
    source = 0;
}
