#pragma once
// A pooled pickup effect: the particle systems of its object and children, and a sound. Played
// where a coin or item was taken; free again once every particle has faded.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ParticleSystem;

class PickupEffect : public Component<PickupEffect> {
public:
    static constexpr const char* className = "PickupEffect";

    AudioClipRef audioEffect;  // played with each burst; none: silent

    void Reflect(FieldVisitor& v) override;

    // Plays every particle system and the sound; a coin sound rises through a run of coins.
    void Play(bool typeCoin);
    bool IsPlaying() const;

protected:
    void Awake() override;

private:
    std::vector<Ref<ParticleSystem>> systems;  // found once, so playing never searches or allocates
};
