// One-shot sounds from the pool of sources, with the coin pitch series, and the looping music.
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSourcePicker.h"
#include "platform/core/World.h"
#include "state/Modules.h"

namespace {

// Advances the coin series; false when this coin comes too soon after the last one played.
bool StepCoinPitch(float now) {
    constexpr float shortestGap = 0.1f;  // at most one coin sound a tenth of a second
    constexpr float seriesBreak = 0.5f;  // a pause this long starts the series again
    if (now - Modules::oldTimePlayCoin < shortestGap) return false;
    if (Modules::oldTime == 0.0f || now - Modules::oldTime >= seriesBreak) {
        Modules::pitchCoin = Modules::minPitchCoin;
    } else {
        Modules::pitchCoin =
            std::min(Modules::pitchCoin + Modules::numChangePith, Modules::maxPitchCoin);
    }
    Modules::oldTime = now;
    return true;
}

}  // namespace

void Modules::PlayAudioClipFree(AudioClipRef audio, bool typeCoin) {
    if (!audio || volumeAction < 1) return;
    AudioSource* source = AudioSourcePicker::FirstIdleOrFirst(audioSource);
    float now = 0.0f;
    if (typeCoin) {
        if (!source) return;
        now = static_cast<float>(source->GetWorld().Time().time);
        if (!StepCoinPitch(now)) return;
    }
    if (!source) return;
    source->clip = std::move(audio);
    source->SetPitch(typeCoin ? pitchCoin : 1.0f);
    if (typeCoin) oldTimePlayCoin = now;
    source->Play();
}

void Modules::PlayAudioClipLoop(AudioClipRef audio, GameObject* tran) {
    if (!tran) return;
    auto* source = tran->GetComponent<AudioSource>();
    if (!source) {
        source = tran->AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    source->clip = std::move(audio);
    source->SetVolume(static_cast<float>(volumeBackground));
    source->SetLoop(true);
    source->Play();
}
