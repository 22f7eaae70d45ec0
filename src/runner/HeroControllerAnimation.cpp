/*
 * Playback goes through CallAniNew, which records the clip type in mesAniRunNow; the gates below
 * test that record, not the player, to decide what may follow. ReturnRunBasic polls for a one-shot
 * clip that has ended and hands over to SetReturnRunBasic, which a landing also calls directly.
 * The running clip depends on typeAniRun, so a power-up change must update that family before
 * running resumes.
 */
#include "runner/HeroController.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/core/GameObject.h"
#include "runner/HeroAnimation.h"
#include "state/Modules.h"

// HeroController's animation: playback, the gates on the clip started last, and the frame's
// return to running.

namespace {

// Inclusive at both ends and based on declaration order: reordering TypeAniRun changes what the
// gates below accept.
bool Between(TypeAniRun value, TypeAniRun first, TypeAniRun last) {
    return value >= first && value <= last;
}

}  // namespace

void HeroController::CallAniNew(const ClipRef& aniClip, TypeAniRun typeAni, bool loopAni,
                                float speedMore, float speedAdd, float maxSpeed) {
    ClipPlayer* player = aniHero.Get();
    if (!player || !aniClip) return;
    mesAniRunNow = typeAni;
    float speed = numSpeedAni * speedMore + speedAdd;
    // Only exactly -1 lifts the cap. With numSpeedAni 3, speedMore 2 and speedAdd 1 the speed is
    // 7; a maxSpeed of 5 makes it 5.
    if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
    player->Play(aniClip->Name(), speed, loopAni ? WrapMode::loop : WrapMode::once);
}

float HeroController::CallAniMenu(const ClipRef& aniClip, float speedAni, bool loopAni) {
    ClipPlayer* player = aniHero.Get();
    if (!player || !aniClip) return 0.0f;
    if (!player->Play(aniClip->Name(), speedAni, loopAni ? WrapMode::loop : WrapMode::once)) {
        return 0.0f;
    }
    // A 2 s clip at speed 4 lasts 0.5 s; a speed of zero or less returns 0 instead of dividing.
    return speedAni > 0.0f ? aniClip->Length() / speedAni : 0.0f;
}

bool HeroController::CheckAniRunBasic() const {
    return Between(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

bool HeroController::CheckAniAllowJump() const {
    // The range stops at the last jump clip, so a fall clip blocks the return to running but not a
    // new jump.
    return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) &&
           !Flying();
}

bool HeroController::CheckAniAllowDown() const {
    return !Flying();
}

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useSkis && !Flying();
}

void HeroController::ReturnRunBasic() {
    ClipPlayer* player = aniHero.Get();
    // Without a player this is false, so the steps below treat the clip as ended.
    bool clipPlaying = player && player->IsPlaying();
    if (Modules::statusGame == StatusGame::flyScene && !clipPlaying) {
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
        } else if (mesAniRunNow == TypeAniRun::balloonUp) {
            HeroAnimation(*this).Play(aniDriver, TypeAniRun::balloonDriver,
                                      HeroAnimation::Driving());
            FlyBalloon();
        }
    }
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB &&
        !clipPlaying) {
        ShowPanelCrack();
    }
    // Running clips are excluded, or one that stopped would be restarted here.
    if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !clipPlaying) {
        SetReturnRunBasic(true);
    }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // The roll ends before the gate is tested, so this happens even when the clip then forbids
    // running.
    if (ResetDown(true, true) || overBonusRoad) return;
    // Jump and fall clips wait for a landing, which passes false to skip this test.
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    HeroAnimation animation(*this);
    if (mesAniRunNow == TypeAniRun::callSkis) {
        // The hoverboard has just been summoned: ride it, without replaying a buffered move.
        if (Modules::useMagnet) {
            typeAniRun = TypeAniRun::runSkisMagnet;
            animation.Play(aniRunSkisMagnet, typeAniRun, HeroAnimation::Running());
        } else {
            typeAniRun = TypeAniRun::runSkis;
            animation.Play(aniRunSkis, typeAniRun, HeroAnimation::Running());
        }
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    animation.PlayRunning();
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) {
        if (GameObject* board = skisHide.Get()) board->SetActive(true);
    }
    statusHero = StatusHero::run;
    AutoControlLast();
}

void HeroController::SetAniFalling() {
    HeroAnimation(*this).PlayFall();
    statusHero = StatusHero::fall;
}

void HeroController::SetAniAfterFall() {
    // Both flags together give runSkisMagnet.
    if (Modules::useSkis) {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    } else {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    }
}
