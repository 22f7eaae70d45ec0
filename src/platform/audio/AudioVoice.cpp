#include "platform/audio/AudioVoice.h"

#include <AL/al.h>

#include "platform/audio/AudioDevice.h"

// Compared by owner, not by address: the token of a closed opening is kept alive by this weak
// reference alone, so no later opening can be mistaken for it.
bool AudioVoice::MadeOn(const AudioDevice& device) const {
    const auto& current = device.CurrentOpening();
    return current && !sourceOpening.owner_before(current) && !current.owner_before(sourceOpening);
}

bool AudioVoice::HasSource(const AudioDevice* device) const {
    return source != 0 && device && MadeOn(*device);
}

unsigned AudioVoice::Source(AudioDevice* device, bool create) {
    if (!device || !device->IsAudible()) return 0;
    // A source of an earlier opening died with it (the device deleted it at Close).
    if (!MadeOn(*device)) source = 0;
    if (source == 0 && create) {
        source = device->NewSource();
        sourceOpening = device->CurrentOpening();
    }
    return source;
}

void AudioVoice::Start(AudioDevice* device, const AudioClipRef& clip, float volume, float pitch,
                       bool loop) {
    ALuint name = Source(device, true);
    if (name == 0) return;
    ALuint buffer = device->BufferFor(clip);
    // Stopping first detaches the old buffer, which OpenAL refuses to swap while playing.
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer));
    if (buffer == 0) return;
    alSourcef(name, AL_GAIN, volume);
    alSourcef(name, AL_PITCH, pitch);
    alSourcei(name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(name);
}

void AudioVoice::Stop(AudioDevice* device) {
    if (ALuint name = Source(device, false)) alSourceStop(name);
}

void AudioVoice::Pause(AudioDevice* device) {
    if (ALuint name = Source(device, false)) alSourcePause(name);
}

void AudioVoice::Resume(AudioDevice* device) {
    ALuint name = Source(device, false);
    if (name == 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(name, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(name);
}

void AudioVoice::SetVolume(AudioDevice* device, float volume) {
    if (ALuint name = Source(device, false)) alSourcef(name, AL_GAIN, volume);
}

void AudioVoice::SetPitch(AudioDevice* device, float pitch) {
    if (ALuint name = Source(device, false)) alSourcef(name, AL_PITCH, pitch);
}

void AudioVoice::SetLoop(AudioDevice* device, bool loop) {
    if (ALuint name = Source(device, false)) alSourcei(name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::Release(AudioDevice* device) {
    if (HasSource(device)) device->DeleteSource(source);
    source = 0;
    sourceOpening.reset();
}
