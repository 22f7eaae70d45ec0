/*
 * Turns each accepted swipe into flags that the frame update works off. A lane change, jump or
 * bounce back sets its mesStart flag and clears its done flag; the matching Run method then steps
 * the transform until it arrives, and a finishing method sets the flags back. Climbs and sideways
 * steps are scripted, while falls and the hold on the ground are left to the rigidbody, so the
 * code keeps switching the body between the two. The moves share the lane numbers, the return
 * point oldPointBefore and a one-place buffer for a swipe that came too early.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/widgets/Text.h"
#include "runner/CameraController.h"
#include "runner/HeroAnimation.h"
#include "runner/HeroController.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "track/BarrierInformation.h"

// HeroController's movement: lanes and the move buffer, the jump arc with its apex hang, rolls,
// falls, the bounce back, the ceiling and ground rays, and the tutorial's steps. Distances are
// world units, speeds units per second of game time; every step runs in the frame update.

namespace {

// One value waits at a time, not a queue: a later refused swipe overwrites the earlier one.
enum Buffered { none = 0, left = 1, right = 2, jump = 3, roll = 4 };

constexpr float pinPush = 7.0f;          // the push that keeps the runner on the ground
constexpr float rollPush = 20.0f;        // a roll in the air slams the runner down
constexpr float fallCheckHeight = 5.5f;  // ground closer than this below: a drop, not a fall
constexpr float rayLength = 10000.0f;    // "unlimited"
constexpr float pitchPerSecond = 70.0f;  // the camera's climb tilt, degrees
// Serves as both the delay before the first ceiling check and the interval between checks.
constexpr float ceilingSeconds = 0.5f;

bool Tutorial() {
    return Modules::gameGuide == "YES";
}

// Rays look at everything but the runner's own collider.
uint32_t AllButLayer(int layer) {
    // Layer 3, for example, clears bit 3 (value 8). The whole layer drops out, so other objects on
    // the runner's layer are missed by the rays too.
    return allLayers & ~(1u << static_cast<uint32_t>(layer));
}

}  // namespace

// ---- body

void HeroController::SetRigibodyNormal() {
    // Undoes what JumpHero and BackHero set on the body. The moves call it before AddForceHero, so
    // that the push acts on a body with gravity on and not kinematic.
    if (Rigidbody* body = Body()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->interpolation = RigidbodyInterpolation::interpolate;
    }
}

// Sleep is asked for when a scripted move takes over (JumpHero, BackHero); AddForceHero passes
// false because it pushes and wakes the body straight after.
void HeroController::RemoveForceHero(bool sleep) {
    Rigidbody* body = Body();
    if (!body) return;
    body->velocity = glm::vec3(0.0f);
    body->angularVelocity = glm::vec3(0.0f);
    if (sleep) body->Sleep();
}

// Old velocity is cleared first, so repeated calls do not add up and sideways drift is lost as
// well. With value 7, speedGame 1.5 and numSpeedAct 1 the body leaves at 10.5 units per second
// downward.
void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    Rigidbody* body = Body();
    if (!body) return;
    body->AddForce({0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f},
                   ForceMode::velocityChange);
    body->WakeUp();
}

// Lifts a slowdown but keeps a speed-up: 0.5 becomes 1, 1.4 stays 1.4.
void HeroController::RemoveSpeedSlow() {
    Modules::speedAddMoreUse = std::max(Modules::speedAddMoreUse, 1.0f);
}

void HeroController::MoveToward(const glm::vec3& target, float maxStep) {
    glm::vec3 at = GetTransform().Position();
    glm::vec3 toTarget = target - at;
    float distance = glm::length(toTarget);
    // Lands exactly on the target instead of passing it, which the arrival tests in the Run
    // methods rely on: 0.5 away with a step of 1 gives the target itself. The zero test keeps the
    // division away from a distance of 0.
    glm::vec3 next =
        (distance <= maxStep || distance == 0.0f) ? target : at + toTarget / distance * maxStep;
    GetTransform().SetPosition(next);
}

void HeroController::TiltCameraDown() {
    CameraController* camera = MainCamera();
    if (!camera) return;
    Transform& view = camera->GetTransform();
    glm::vec3 angles = view.EulerAngles();
    // Angles read back in [0, 360): a pitch a little below 0 reads near 360.
    float pitch = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
    // Stops at level: a pitch of 5 in a 0.1 s frame would become -2 and is held at 0. A reading of
    // 355 counts as -5 and also goes to 0, rather than turning back through the whole circle.
    angles.x = std::max(0.0f, pitch - pitchPerSecond * Time().deltaTime);
    view.SetEulerAngles(angles);
}

// ---- start of a run

void HeroController::SetupShowMenu(int indexValue) {
    // A positive value also makes ReStart return at once. The other methods here test Body() for
    // null, so they cope with the body being gone.
    onlyShowMenu = indexValue;
    if (onlyShowMenu <= 0) return;
    if (Rigidbody* body = Body()) {
        body->SetEnabled(false);  // out of the physics world now, gone at the frame's end
        GetWorld().Destroy(body);
    }
}

// Puts each pair of flags at rest without running the finishing methods. A done flag left false
// would make the Move methods go on refusing swipes. A roll is not covered; ResetDown ends that.
void HeroController::ResetStatus() {
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    doneJumpHero = true;
    mesStartBack = false;
    doneBackHero = true;
}

void HeroController::ReStart() {
    if (onlyShowMenu > 0) return;
    ResetCameraLag();
    ResetStatus();
    // Must follow ResetStatus: ending a roll goes through SetFallingAfterAction, which leaves the
    // body alone while doneJumpHero is false.
    ResetDown(false, false);
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = Buffered::none;
    glm::vec3 start(0.0f, GetTransform().Position().y, 0.0f);
    GetTransform().SetPosition(start);
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(pinPush);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    HeroAnimation(*this).PlayRunning();
    // Clears the timers of the previous run first; otherwise each restart would add one more
    // repeating ceiling check.
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", ceilingSeconds, ceilingSeconds);
}

// ---- lane changes and the move buffer

void HeroController::MoveLeft(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // A jump in progress does not block a lane change; only a bounce back or another lane change
    // does. Without checkMoreMove the refused swipe is simply lost.
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = Buffered::left;
        return;
    }
    // The lanes are -1, 0 and 1. At the left edge the swipe ends here in the tutorial, the bonus
    // and flights; in ordinary running it goes on and MoveHero aims for lane -2.
    if (numberLaneOld < 0 && (Tutorial() || Modules::useBonus || Flying())) return;
    GuideStep(0);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(true);
    // On the way up or down the jump or fall clip keeps playing. A flight is let through because
    // doneJumpHero stays false while it lasts.
    if ((doneJumpHero || Flying()) && !checkFalling) HeroAnimation(*this).PlaySideStep(true);
}

void HeroController::MoveRight(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = Buffered::right;
        return;
    }
    if (numberLaneOld >= 1 && (Tutorial() || Modules::useBonus || Flying())) return;
    GuideStep(1);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(false);
    if ((doneJumpHero || Flying()) && !checkFalling) HeroAnimation(*this).PlaySideStep(false);
}

void HeroController::MoveHero(bool moveLeft) {
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        // handleJumpSkisWall is 1 for a wall on the left and 2 for one on the right. A move into
        // that wall is dropped, a move away from it goes ahead.
        bool towardWall =
            (moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2);
        if (towardWall) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCameraLag();
    // The centre of the lane being left, where a bounce back returns to. numberLaneOld changes
    // only on arrival, so it still names that lane during the move.
    oldPointBefore = {numberLaneOld * moveLeftRight, GetTransform().Position().y, 0.0f};
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = Buffered::none;
}

void HeroController::RunMoveHero() {
    if (Modules::statusGame == StatusGame::flyScene ||
        Modules::statusGame == StatusGame::bonusEffect) {
        mesStartMove = false;
    }
    if (!mesStartMove || stopMoveLeftRight) return;
    // Takes the current height as the target's, so the step does not disturb a jump or fall
    // running at the same time.
    glm::vec3 target(numberLaneNew * moveLeftRight, GetTransform().Position().y, 0.0f);
    MoveToward(target, speedMove * Time().deltaTime);
    // The sign makes one test serve both directions. With lanes 3 apart and a move to lane 1, x =
    // 2 gives (3 - 2) * 1 = 1 and the move goes on; x = 3 gives 0 and ends it. Toward lane -1, x =
    // -2 gives (-3 + 2) * -1 = 1.
    if ((target.x - GetTransform().Position().x) * sightCheckMove <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    glm::vec3 at = GetTransform().Position();
    at = {numberLaneNew * moveLeftRight, at.y, 0.0f};
    GetTransform().SetPosition(at);
    numberLaneOld = numberLaneNew;
    oldPointBefore = at;
    // The new lane may have lower ground, so its depth is checked on arrival. In the middle of a
    // jump this call does nothing.
    SetFallingAfterAction(true, true);
    // Last on purpose: the waiting move tests doneMoveLeftRight and numberLaneOld, and with the
    // old values it would be refused and buffered again.
    AutoControlLast();
}

// Replays the waiting swipe with true, so one that is still refused, such as a jump during a jump,
// goes back into the buffer until the next lane change ends. A buffered swipe past an outer lane
// is not played.
void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    switch (addMoreMove) {
        case Buffered::left:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case Buffered::right:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case Buffered::jump:
            MoveUp(true);
            break;
        case Buffered::roll:
            MoveDown(true);
            break;
        default:
            break;
    }
}

// ---- jumps

void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // A running lane change does not hold a jump back: RunMoveHero then steps x while RunJumpHero
    // steps y.
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = Buffered::jump;
        return;
    }
    GuideStep(2);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    JumpHero();
    HeroAnimation(*this).PlayJump();
    statusHero = StatusHero::jump;
}

void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    float y = GetTransform().Position().y;
    // During a lane change or bounce back the return point already saved must stay.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero) {
        oldPointBefore = {numberLaneOld * moveLeftRight, y, 0.0f};
    }
    bool kinematic = false;
    countTimeFallNormal = 0.0f;
    speedJump = numSpeedAct * speedJumpNormal;
    timeLerpJump = 1.0f;
    // Normal and power jumps peak relative to the take-off height: from y = 2 with a jump height
    // of 5 the peak is 7. The bonus and flight heights below are absolute.
    maxHeightJump = y + jumpNormalHeight;
    // The order is the priority: the bonus rise wins over a flight, and a flight over the
    // sneakers' high jump.
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        speedJump = numSpeedAct * speedJumpBonus;
        maxHeightJump = jumpBonusHeight;
        kinematic = true;
        timeLerpJump = 0.02f;
    } else if (Modules::useJumper) {
        speedJump = numSpeedAct * speedJumpJumper;
        maxHeightJump = jumpJumperHeight;
        kinematic = true;
        timeLerpJump = 0.03f;
        countTimeFallJumper = 0.0f;
        Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
    } else if (Modules::useRocket) {
        speedJump = numSpeedAct * speedJumpRocket;
        maxHeightJump = jumpRocketHeight;
        kinematic = true;
        timeLerpJump = 0.02f;
        Modules::PlayAudioClipFree(Modules::audioRocket, false);
    } else if (Modules::useCable) {
        speedJump = numSpeedAct * speedJumpCable;
        maxHeightJump = jumpCableHeight;
        kinematic = true;
        timeLerpJump = 0.02f;
        Modules::PlayAudioClipFree(Modules::audioCable, false);
    } else if (Modules::usePower) {
        // The high jump only where the roof (if any) leaves room for it.
        GameObject* origin = pointCheckRay.Get();
        PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
        RaycastHit hit;
        bool roof = origin && physics &&
                    physics->Raycast(origin->GetTransform().Position(), {0, 1, 0}, rayLength, hit,
                                     AllButLayer(GetGameObject().Layer()));
        // With y = 0 and jumpPowerHeight = 10, a roof at 13 is below 13.6 and leaves the normal
        // jump values in place, while a roof at 14 allows the high one. No hit, or no ray origin
        // or physics world, counts as no roof.
        if (!roof || hit.point.y > y + jumpPowerHeight + 3.6f) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = y + jumpPowerHeight;
        }
        // Reset even under a low roof, since SetFallJumpHero adds the sneakers' hang to either
        // jump.
        countTimeFallPower = 0.0f;
    }
    doneJumpHero = false;
    if (Rigidbody* body = Body()) {
        body->isKinematic = kinematic;
        // RunJumpHero writes the height itself; gravity would pull against the climb.
        body->useGravity = false;
        body->interpolation = RigidbodyInterpolation::none;
    }
    mesStartJump = true;
    addMoreMove = Buffered::none;
    timeBeginJump = 1.0f;
    if (CameraController* camera = MainCamera()) {
        camera->timeFollow = Flying() ? timeLerpJump * y : timeLerpJump;
    }
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) mesStartJump = false;
    if (!mesStartJump) return;
    float dt = Time().deltaTime;
    // The climb slows from full speed to two thirds of it: 0.01 of slowdown for every 1/60 s of
    // game time, so the same jump has the same arc at any frame rate.
    timeBeginJump = std::min(timeBeginJump + 0.01f * dt * 60.0f, 1.5f);
    glm::vec3 at = GetTransform().Position();
    glm::vec3 target(at.x, maxHeightJump, 0.0f);
    // timeBeginJump divides the speed and reaches its cap of 1.5 after 50/60 s: a speedJump of 30
    // has then dropped to 20.
    MoveToward(target, dt * speedJump / timeBeginJump);
    float y = GetTransform().Position().y;
    if (target.y - y <= 0.0f) {
        // Called again each frame at the peak, because mesStartJump stays set until the hang is
        // over. Meanwhile MoveToward holds the runner at the peak.
        SetFallJumpHero();
        return;
    }
    bool climbing = (Modules::useJumper && y < jumpJumperHeight) ||
                    (Modules::useRocket && y < jumpRocketHeight) ||
                    (Modules::useCable && y < jumpCableHeight);
    if (climbing) {
        if (CameraController* camera = MainCamera()) camera->timeFollow = timeLerpJump * y;
        TiltCameraDown();
    }
}

void HeroController::SetFallJumpHero() {
    if (handleJumpSkisWall != 0) {
        // Cleared before the bounce, so that the next frame's call does not start another one.
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        HandleBackHero(0.5f);
        return;
    }
    RemoveSpeedSlow();
    // A jetpack or hoverbike hovers at its height for as long as its timer panel lasts.
    if (FlightPanelShown()) return;
    float dt = Time().deltaTime;
    if (Modules::useJumper && countTimeFallJumper < timeFallJumper) {
        countTimeFallJumper += dt;
        return;
    }
    if (Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += dt;
        return;
    }
    // The hangs run one after the other. With timeFallPower 0.3 and timeFallNormal 0.1, a power
    // jump stays up for about 0.4 s.
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    // Only the climb ends here. doneJumpHero stays false, which rules out a second jump in the
    // fall, until HandleOnTerrain or a roll sets it.
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = {numberLaneOld * moveLeftRight, GetTransform().Position().y, 0.0f};
    AddForceHero(pinPush);
    EndFlightAtFall();
    ResetCameraLag();
}

// ---- rolls and falls

void HeroController::SetColliderHeight(float share) {
    GameObject* collider = myCollider.Get();
    if (!collider) return;
    Transform& transform = collider->GetTransform();
    glm::vec3 scale = transform.LocalScale();
    glm::vec3 position = transform.LocalPosition();
    // Worked out from the original values, so repeated calls do not shrink it further. With an
    // original scale of 2 and position of 1, a share of 0.5 gives 1 and 0.5.
    scale.y = originScaleY * share;
    position.y = originPointY * share;
    transform.SetLocalScale(scale);
    transform.SetLocalPosition(position);
}

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = Buffered::roll;
        return;
    }
    GuideStep(3);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    SetRigibodyNormal();
    AddForceHero(rollPush);
    HeroAnimation(*this).PlayRoll();
    SetColliderHeight(0.5f);
    isDown = true;
    // A roll breaks off a jump at once. With doneJumpHero true, a new jump no longer has to wait
    // for the landing.
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = Buffered::none;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        HandleBackHero(1.0f);
    }
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    // With no roll running this is a no-op, so other moves can call it freely. True comes back
    // only when the end of the roll started a fall.
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    // Must be cleared before SetFallingAfterAction, which starts no fall while a roll is on.
    isDown = false;
    SetColliderHeight(1.0f);
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    if (Modules::statusGame == StatusGame::flyScene ||
        Modules::statusGame == StatusGame::bonusEffect || Flying() || !doneJumpHero) {
        return false;
    }
    SetRigibodyNormal();
    if (addFore) AddForceHero(pinPush);
    // Measured from pointCheckRay: a gap of 4 only gets the push, a gap of 8 also starts the
    // falling clip.
    if (checkDown && !CheckNearGround(fallCheckHeight) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

bool HeroController::CheckNearGround(float heightCheck) {
    GameObject* origin = pointCheckRay.Get();
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (!origin || !physics) return true;
    glm::vec3 from = origin->GetTransform().Position();
    RaycastHit hit;
    if (!physics->Raycast(from, {0, -1, 0}, rayLength, hit, AllButLayer(GetGameObject().Layer()))) {
        // Finding nothing below counts as near, so a missing floor or ray origin does not start a
        // fall.
        return true;
    }
    return std::abs(hit.point.y - from.y) <= heightCheck;
}

void HeroController::OnCollisionExit(const Collision& collision) {
    if (Modules::statusGame != StatusGame::play || !collision.gameObject) return;
    if (IdentityOf(*collision.gameObject) != checkEnterExitCol) return;
    // Leaving the ground is expected during these moves, and each deals with the body when it
    // ends.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(pinPush);
    if (!isDown && !CheckNearGround(fallCheckHeight)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraLag();
    }
}

int HeroController::IdentityOf(const GameObject& object) {
    return static_cast<int>(object.Slot());
}

void HeroController::HandleOnTerrain() {
    oldPointBefore = {numberLaneOld * moveLeftRight, GetTransform().Position().y, 0.0f};
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    ResetCameraLag();
    statusHero = StatusHero::run;
}

// ---- bounce back

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    // Despite its name, timeMore scales the speed: 0.5 makes the return half as fast.
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    sightCheckBack = GetTransform().Position().x > oldPointBefore.x ? -1 : 1;
    doneBackHero = false;
    if (Rigidbody* body = Body()) {
        body->isKinematic = false;
        body->useGravity = false;
        body->interpolation = RigidbodyInterpolation::interpolate;
    }
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::HandleBackHero(float timeMore) {
    // A second hit during the bounce is ignored, so the speed and direction first chosen stand.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) mesStartBack = false;
    if (!mesStartBack) return;
    // Bounced into an obstacle next to the lane: a crash beside the track, or the hoverboard's.
    if (!listCollCheck.empty() && InsideNearbyObstacle()) {
        // With a hoverboard the step carries on in this same frame; a crash stops the bounce where
        // it is.
        if (Modules::useSkis) {
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
            return;
        }
    }
    glm::vec3 target(oldPointBefore.x, GetTransform().Position().y, 0.0f);
    MoveToward(target, speedBack * Time().deltaTime);
    if ((target.x - GetTransform().Position().x) * sightCheckBack <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = 0;
    // In a flight or a scene the flags are enough: position, body and clip belong to that other
    // move, and a push would drag the runner down.
    if (Modules::statusGame == StatusGame::flyScene ||
        Modules::statusGame == StatusGame::bonusEffect || Flying()) {
        return;
    }
    glm::vec3 at = GetTransform().Position();
    GetTransform().SetPosition({oldPointBefore.x, at.y, 0.0f});
    SetRigibodyNormal();
    if (Modules::statusGame == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        HeroAnimation(*this).PlayLookBack();
    }
    AddForceHero(pinPush);
}

// The balloon ride itself (its climb, the scene laid out below and the fall) comes with the
// balloon pickup; the frame update and the hand-over from the rise clip already call these.
void HeroController::RunFlyBalloon() {}

void HeroController::FlyBalloon() {}

// ---- rays

void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Tutorial() || Modules::useBonus) return;
    GameObject* origin = pointCheckRay.Get();
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (!origin || !physics) return;
    RaycastHit hit;
    if (!physics->Raycast(origin->GetTransform().Position(), {0, 1, 0}, rayLength, hit,
                          AllButLayer(GetGameObject().Layer()))) {
        // There are three outcomes: open sky allows the hoverbike, a hit outside the Default layer
        // forbids it, and a hit on the Default layer leaves the last answer standing.
        SetAllowHoverbike(true);
    } else if (hit.collider &&
               hit.collider->GetGameObject().Layer() != Layers::NameToLayer("Default")) {
        SetAllowHoverbike(false);
    }
}

void HeroController::SetAllowHoverbike(bool allow) {
    Modules::SetAllowHoverbike(allow);  // with the lock on the head-start button
}

float HeroController::GetGroundNear() {
    GameObject* origin = pointCheckRay.Get();
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (!origin || !physics) return 0.0f;
    // Looks down the middle of the track at x = 0, z = 0, not in the runner's own lane.
    glm::vec3 from(0.0f, origin->GetTransform().Position().y, 0.0f);
    const int terrain = Layers::NameToLayer("RQX-Terrain");
    for (int ray = 0; ray < 6; ++ray) {
        RaycastHit hit;
        if (!physics->Raycast(from, {0, -1, 0}, rayLength, hit,
                              AllButLayer(GetGameObject().Layer()))) {
            return 0.0f;
        }
        const GameObject* object = hit.collider ? &hit.collider->GetGameObject() : nullptr;
        const BarrierInformation* barrier =
            object ? object->GetComponent<BarrierInformation>() : nullptr;
        if (object && object->Layer() == terrain && !barrier) return hit.point.y;
        if (barrier && barrier->neverDestroy) return hit.point.y;
        // Goes on from just under an object that is not accepted as ground: a hit at 8 restarts at
        // 7.9, since a ray from the surface itself could strike it again. After six such hits the
        // answer is 0, the same as for no ground.
        from.y = hit.point.y - 0.1f;
    }
    return 0.0f;
}

// ---- tutorial

void HeroController::GuideStep(int action) {
    // Only the expected move advances the tutorial; others still happen but teach nothing. After
    // action 1 the step is 2, and the panel shows the upward swipe with the arrow at 270.
    if (!Tutorial() || Modules::stepGuide != action) return;
    Modules::stepGuide = action + 1;
    GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    const int language = Modules::indexLanguage;
    const std::string* next = nullptr;
    float arrow = 0.0f;
    switch (action) {
        case 0:
            next = &AllLanguages::playSwipeRight[language];
            arrow = 180.0f;
            break;
        case 1:
            next = &AllLanguages::playSwipeUp[language];
            arrow = 270.0f;
            break;
        case 2:
            next = &AllLanguages::playSwipeDown[language];
            arrow = 90.0f;
            break;
        default:
            next = &AllLanguages::playUseHoverboard[language];
            break;
    }
    if (GameObject* label = Modules::GetChildGameObject(panel, "TextGuide")) {
        if (Text* text = label->GetComponent<Text>()) text->text = *next;
    }
    if (GameObject* pointer = Modules::GetChildGameObject(panel, "ArrowGuide")) {
        // The step after the roll is the hoverboard, which is no swipe, so the arrow goes.
        // GuideSkisStep takes over from step 4.
        if (action == 3) {
            pointer->SetActive(false);
        } else {
            pointer->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, arrow});
        }
    }
}
