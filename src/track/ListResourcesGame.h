#pragma once
// Publishes the assets set in the loading scene (icons, sound sources and the game's sounds)
// into the shared records at start, where the rest of the game reads them.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class ListResourcesGame : public Component<ListResourcesGame> {
public:
    static constexpr const char* className = "ListResourcesGame";

    std::vector<SpriteRef> listIconLang;
    std::vector<SpriteRef> listIconItem;
    std::vector<SpriteRef> listIconBonus;
    SpriteRef iconHeadStart;
    SpriteRef iconScoreBooster;
    SpriteRef iconAvatarNull;
    Ref<GameObject> textWaitAMoment;
    std::vector<Ref<AudioSource>> audioSource;
    AudioClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox,
        audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie,
        audioSurprise, audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass,
        audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart,
        audioPoNear, audioPoFar;

    void Reflect(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    // Each clip field with the shared field it is published to, in declaration order.
    template <class Visit>
    void ForEachClip(Visit visit);
};
