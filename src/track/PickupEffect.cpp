/*
 * Awake stores references to the particle systems, Play activates the object before starting them,
 * and IsPlaying polls the same list.
 */
#include "track/PickupEffect.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "state/Modules.h"

void PickupEffect::Reflect(FieldVisitor& v) {
    v.Field("audioEffect", audioEffect);
}

void PickupEffect::Awake() {
    std::vector<ParticleSystem*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    systems.assign(found.begin(), found.end());
}

void PickupEffect::Play(bool typeCoin) {
    GetGameObject().SetActive(true);
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) system->Play();
    }
    if (audioEffect) Modules::PlayAudioClipFree(audioEffect, typeCoin);
}

// With no live system the answer is false. The sound is not asked about, so this can be false
// while the clip is still heard.
bool PickupEffect::IsPlaying() const {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system && system->IsPlaying()) return true;  // emitting, or particles still live
    }
    return false;
}
