/*
 * Maps an action of the runner to one HeroController::CallAniNew call: a switch on typeAniRun
 * picks the clip and the type it is played under, and a small profile supplies looping and speed.
 * The family is read at the moment of the call, so a change of typeAniRun must come before the
 * action that should show it. Single clips go straight to Play, while lists pass through Draw
 * first. Modules::usePower and Modules::useMagnet also steer the choice. Nothing here moves the
 * runner.
 */
#include "runner/HeroAnimation.h"

#include "platform/core/Random.h"
#include "state/Modules.h"

using T = TypeAniRun;

// The two Modules values are copied when the profile is made, so fetch a new profile for each
// play; one kept across frames would miss later changes. With numSpeedAni 1, an added 0.5 and a
// cap of 1.4, the clip runs at 1.4.
HeroAnimation::Profile HeroAnimation::Running() {
    return {true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni};
}
HeroAnimation::Profile HeroAnimation::OneShot() {
    return {false, 1.0f, 0.0f, -1.0f};
}
HeroAnimation::Profile HeroAnimation::SideStep() {
    return {false, 0.75f, 0.0f, -1.0f};
}
HeroAnimation::Profile HeroAnimation::Jump(bool power) {
    return {false, power ? 2.0f : 1.75f, 0.0f, -1.0f};
}
// The cap only holds speeds down: a numSpeedAni of 1.2 idles at 1, one of 0.75 stays at 0.75.
HeroAnimation::Profile HeroAnimation::Idle() {
    return {true, 1.0f, 0.0f, 1.0f};
}
// Leaves out Modules::moreSpeedAni, which Running adds, but keeps the same cap.
HeroAnimation::Profile HeroAnimation::Driving() {
    return {true, 1.0f, 0.0f, Modules::maxSpeedAni};
}

ClipRef HeroAnimation::Draw(const ClipList& clips) {
    // An empty list has no index to draw, so the caller gets an empty reference and hands that to
    // Play.
    if (clips.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three clips draw index 0, 1 or 2.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void HeroAnimation::Play(const ClipRef& clip, TypeAniRun type, const Profile& profile) {
    hero.CallAniNew(clip, type, profile.loopAni, profile.speedMore, profile.speedAdd,
                    profile.maxSpeed);
}

bool HeroAnimation::PlayRunning() {
    // Points at the field to avoid copying the reference. Each case must set it, because it is
    // dereferenced right after the switch.
    const ClipRef* clip = nullptr;
    switch (hero.typeAniRun) {
        case T::runNormal:
            clip = &hero.aniRunNormal;
            break;
        case T::runMagnet:
            clip = &hero.aniRunMagnet;
            break;
        case T::runSkis:
            clip = &hero.aniRunSkis;
            break;
        case T::runSkisMagnet:
            clip = &hero.aniRunSkisMagnet;
            break;
        case T::runRocket:
            clip = &hero.aniRunRocket;
            break;
        case T::runRocketMagnet:
            clip = &hero.aniRunRocketMagnet;
            break;
        case T::runCable:
            clip = &hero.aniRunCable;
            break;
        case T::runCableMagnet:
            clip = &hero.aniRunCableMagnet;
            break;
        case T::runJumper:
            clip = &hero.aniRunJumper;
            break;
        default:
            return false;
    }
    // A family may have a case above and still an unset field; leaving before Play tells the
    // caller that no clip was started.
    if (!*clip) return false;
    // The running families are themselves TypeAniRun values, so the family doubles as the type
    // passed on.
    Play(*clip, hero.typeAniRun, Running());
    return true;
}

void HeroAnimation::PlaySideStep(bool left) {
    HeroController& h = hero;
    switch (h.typeAniRun) {
        case T::runNormal:
            left ? Play(h.aniLeftNormal, T::moveNormalLeft, SideStep())
                 : Play(h.aniRightNormal, T::moveNormalRight, SideStep());
            break;
        case T::runMagnet:
            left ? Play(h.aniLeftMagnet, T::moveMagnetLeft, SideStep())
                 : Play(h.aniRightMagnet, T::moveMagnetRight, SideStep());
            break;
        case T::runSkis:
            left ? Play(h.aniLeftSkis, T::moveSkisLeft, SideStep())
                 : Play(h.aniRightSkis, T::moveSkisRight, SideStep());
            break;
        case T::runSkisMagnet:
            left ? Play(h.aniLeftSkisMagnet, T::moveSkisMagnetLeft, SideStep())
                 : Play(h.aniRightSkisMagnet, T::moveSkisMagnetRight, SideStep());
            break;
        case T::runRocket:
            left ? Play(h.aniLeftRocket, T::moveRocketLeft, SideStep())
                 : Play(h.aniRightRocket, T::moveRocketRight, SideStep());
            break;
        case T::runRocketMagnet:
            left ? Play(h.aniLeftRocketMagnet, T::moveRocketMagnetLeft, SideStep())
                 : Play(h.aniRightRocketMagnet, T::moveRocketMagnetRight, SideStep());
            break;
        case T::runCable:
            // The cable fields are lists, so a variant is drawn for each step. Only the chosen
            // side of the conditional is evaluated, which makes it one draw per step.
            left ? Play(Draw(h.aniLeftCable), T::moveCableLeft, SideStep())
                 : Play(Draw(h.aniRightCable), T::moveCableRight, SideStep());
            break;
        case T::runCableMagnet:
            left ? Play(Draw(h.aniLeftCableMagnet), T::moveCableMagnetLeft, SideStep())
                 : Play(Draw(h.aniRightCableMagnet), T::moveCableMagnetRight, SideStep());
            break;
        // runJumper and runBonus end here and keep the clip that is playing.
        default:
            break;
    }
}

void HeroAnimation::PlayJump() {
    HeroController& h = hero;
    bool power = Modules::usePower;
    switch (h.typeAniRun) {
        case T::runNormal:
            power ? Play(Draw(h.aniJumpPower), T::jumpPower, Jump(true))
                  : Play(Draw(h.aniJumpNormal), T::jumpNormal, Jump(false));
            break;
        case T::runMagnet:
            power ? Play(Draw(h.aniJumpMagnetPower), T::jumpMagnetPower, Jump(true))
                  : Play(Draw(h.aniJumpMagnet), T::jumpMagnet, Jump(false));
            break;
        // Only the two jumps on foot take the faster power profile.
        case T::runSkis:
            // On the board, power changes the clips and the type but not the speed: with
            // numSpeedAni 1 this plays at 1.75, where the power jump of runNormal plays at 2.
            power ? Play(Draw(h.aniJumpSkisPower), T::jumpSkisPower, Jump(false))
                  : Play(Draw(h.aniJumpSkis), T::jumpSkis, Jump(false));
            break;
        case T::runSkisMagnet:
            power ? Play(Draw(h.aniJumpSkisMagnetPower), T::jumpSkisMagnetPower, Jump(false))
                  : Play(Draw(h.aniJumpSkisMagnet), T::jumpSkisMagnet, Jump(false));
            break;
        default:
            break;
    }
}

// Unlike PlayJump, this ignores Modules::usePower: each family has one list of rolls, with or
// without sneakers.
void HeroAnimation::PlayRoll() {
    HeroController& h = hero;
    switch (h.typeAniRun) {
        case T::runNormal:
            Play(Draw(h.aniDownNormal), T::downNormal, OneShot());
            break;
        case T::runMagnet:
            Play(Draw(h.aniDownMagnet), T::downMagnet, OneShot());
            break;
        case T::runSkis:
            Play(Draw(h.aniDownSkis), T::downSkis, OneShot());
            break;
        case T::runSkisMagnet:
            Play(Draw(h.aniDownSkisMagnet), T::downSkisMagnet, OneShot());
            break;
        default:
            break;
    }
}

bool HeroAnimation::PlayFall() {
    HeroController& h = hero;
    const ClipRef* clip = nullptr;
    // This starting value is never played: each case sets its own type and the default returns.
    TypeAniRun type = T::fallNormal;
    switch (h.typeAniRun) {
        case T::runNormal:
            clip = &h.aniFallNormal;
            type = T::fallNormal;
            break;
        case T::runMagnet:
            clip = &h.aniFallMagnet;
            type = T::fallMagnet;
            break;
        case T::runSkis:
            clip = &h.aniFallSkis;
            type = T::fallSkis;
            break;
        case T::runSkisMagnet:
            clip = &h.aniFallSkisMagnet;
            type = T::fallSkisMagnet;
            break;
        default:
            // The flight families leave here too; their falls are played by PlayFlightEnd.
            return false;
    }
    if (!*clip) return false;
    Play(*clip, type, OneShot());
    return true;
}

void HeroAnimation::PlayWallRide(bool leftWall) {
    HeroController& h = hero;
    // The magnet flag decides here, not typeAniRun, so the board's wall clips play whatever family
    // is set.
    if (Modules::useMagnet) {
        leftWall ? Play(h.aniLeftSkisWallMagnet, T::wallLeftSkisMagnet, OneShot())
                 : Play(h.aniRightSkisWallMagnet, T::wallRightSkisMagnet, OneShot());
    } else {
        leftWall ? Play(h.aniLeftSkisWall, T::wallLeftSkis, OneShot())
                 : Play(h.aniRightSkisWall, T::wallRightSkis, OneShot());
    }
}

void HeroAnimation::PlayLookBack() {
    if (Random::Range(0, 2) == 0) {
        Play(hero.aniSideLeft, T::seeSideLeft, OneShot());
    } else {
        Play(hero.aniSideRight, T::seeSideRight, OneShot());
    }
}

void HeroAnimation::PlayFlightEnd() {
    HeroController& h = hero;
    switch (h.typeAniRun) {
        case T::runRocket:
        case T::runRocketMagnet:
            Play(h.aniFallRocket, T::fallRocket, OneShot());
            break;
        case T::runJumper:
            Play(h.aniFallJumper, T::fallJumper, OneShot());
            break;
        case T::runCable:
        case T::runCableMagnet:
            Play(h.aniFallCable, T::fallCable, OneShot());
            break;
        default:
            break;
    }
    // Called for every family, also those the switch skips, and after it, so that the switch has
    // read the flight's family before this call can change it.
    h.SetAniAfterFall();
}
