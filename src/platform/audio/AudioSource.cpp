#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/World.h"

namespace {

bool SameValue(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

void AudioSource::Reflect(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

void AudioSource::DeclareMethods(MethodTable<AudioSource>& table) {
    table.Add("Play", &AudioSource::Play);
    table.Add("Stop", &AudioSource::Stop);
    table.Add("Pause", &AudioSource::Pause);
    table.Add("UnPause", &AudioSource::UnPause);
    table.Add("IsPlaying", &AudioSource::IsPlaying);
    table.Add("PlaybackTime", &AudioSource::PlaybackTime);
    table.Add("SetVolume", &AudioSource::SetVolume);
    table.Add("SetPitch", &AudioSource::SetPitch);
    table.Add("SetLoop", &AudioSource::SetLoop);
}

// Real seconds of the frame loop: the same value all through a frame, and untouched by the
// time scale, which is what makes IsPlaying exact per frame and immune to the pause dialog.
double AudioSource::Now() const {
    return Time().unscaledTime;
}

// Asked for at each call rather than kept: the world's device may be lent, replaced or taken
// away between frames, and the lookup is an index into a small table.
AudioDevice* AudioSource::Device() const {
    return GetWorld().Services().Find<AudioDevice>();
}

float AudioSource::CheckedPitch() {
    if (std::isfinite(pitch) && pitch >= minPitch && pitch <= maxPitch) return pitch;
    float used =
        std::isfinite(pitch) && pitch > 0.0f ? std::clamp(pitch, minPitch, maxPitch) : 1.0f;
    if (!SameValue(pitch, warnedPitch)) {
        spdlog::warn("AudioSource on '{}': pitch {} is outside {}..{}; playing at {}",
                     GetGameObject().Name(), pitch, minPitch, maxPitch, used);
        warnedPitch = pitch;
    }
    return used;
}

float AudioSource::CheckedVolume() {
    if (std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f) return volume;
    float used = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (!SameValue(volume, warnedVolume)) {
        spdlog::warn("AudioSource on '{}': volume {} is outside 0..1; playing at {}",
                     GetGameObject().Name(), volume, used);
        warnedVolume = volume;
    }
    return used;
}

void AudioSource::Play() {
    if (!clip) {
        spdlog::warn("AudioSource on '{}': Play without a clip", GetGameObject().Name());
        Stop();
        return;
    }
    if (!IsActiveAndEnabled()) {
        spdlog::warn("AudioSource on '{}': cannot play '{}' while disabled or inactive",
                     GetGameObject().Name(), clip->Name());
        return;
    }
    appliedPitch = CheckedPitch();
    appliedVolume = CheckedVolume();
    appliedLoop = loop;
    playingClip = clip;
    // A clip still being synthesised (only in the first moments after launch) makes this wait
    // for that one clip, rather than start it later once ready: a late start would make
    // IsPlaying, PlaybackTime and whatever is timed by a clip's length depend on how far the
    // workers had come, and a seeded or scripted run would no longer repeat exactly. The wait
    // is at most the making of one clip, on the main thread.
    cursor.Start(Now(), clip->Length(), appliedPitch, appliedLoop);
    voice.Start(Device(), clip, appliedVolume, appliedPitch, appliedLoop);
}

void AudioSource::Stop() {
    cursor.Stop();
    voice.Stop(Device());
    playingClip.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    cursor.Pause(Now());
    voice.Pause(Device());
}

void AudioSource::UnPause() {
    if (!cursor.IsPaused()) return;
    cursor.Resume(Now());
    voice.Resume(Device());
}

bool AudioSource::IsPlaying() const {
    // A reassigned clip has stopped the old one, even before Update has seen the change.
    return playingClip == clip && cursor.IsPlaying(Now());
}

float AudioSource::PlaybackTime() const {
    return playingClip == clip ? cursor.Position(Now()) : 0.0f;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    ApplyFieldChanges();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    ApplyFieldChanges();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplyFieldChanges();
}

void AudioSource::ApplyFieldChanges() {
    if (!playingClip) return;
    if (playingClip != clip) {
        Stop();
        return;
    }
    double now = Now();
    if (float wanted = CheckedPitch(); wanted != appliedPitch) {
        cursor.SetPitch(now, wanted);
        voice.SetPitch(Device(), wanted);
        appliedPitch = wanted;
    }
    if (float wanted = CheckedVolume(); wanted != appliedVolume) {
        voice.SetVolume(Device(), wanted);
        appliedVolume = wanted;
    }
    if (loop != appliedLoop) {
        cursor.SetLoop(now, loop);
        voice.SetLoop(Device(), loop);
        appliedLoop = loop;
    }
    // A finished one-shot lets go of its clip so a later clip change has nothing to stop.
    if (!cursor.IsPlaying(now) && !cursor.IsPaused()) playingClip.reset();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    ApplyFieldChanges();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    voice.Release(Device());
}
