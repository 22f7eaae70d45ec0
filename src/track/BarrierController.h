#pragma once
// A barrier of a segment that decides, each time its segment is laid out, whether it appears,
// gives way to a replacement or stays away from the runner; a moving one (a train driving at the
// runner) slides along the track once it is near and sounds its horn, lights on, as it comes.
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class BarrierController : public Component<BarrierController> {
public:
    static constexpr const char* className = "BarrierController";

    float lengthBarrier = 0.0f;   // extent along the track
    int percentShow = 100;        // chance in percent that it appears
    float speedMove = 0.0f;       // z per physics step, times Modules::speedGame; < 0 comes at us
    Ref<GameObject> objectOther;  // shown instead when it does not appear
    float farMoreHide = 0.0f;     // extra distance behind the runner before it goes off
    Ref<GameObject> listLights;   // switched on with the horn
    AudioClipRef audioHorn;
    int percentPlay = 100;       // chance in percent that the horn sounds
    float distancePlay = 70.0f;  // z at or below which the horn check is made
    bool statusPlay = false;     // the horn check was made for this appearance
    bool startNow = false;       // live: moves and may sound its horn

    // How close the runner must be, across and up, for a horn to be worth sounding.
    static constexpr float hornReachX = 5.0f;
    static constexpr float hornReachY = 7.0f;
    // Barriers this short or shorter are left out while the runner flies.
    static constexpr float flyingClearLength = 3.0f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<BarrierController>& table);

    // Decides this appearance; called when its segment or replacement group is laid out.
    void CallStart();
    // No longer live: a revived runner's surroundings were cleared.
    void ResetBarrier();

protected:
    void FixedUpdate() override;

private:
    void Decide();
    void CheckHorn(float z);
};
