#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroAnimation.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "track/BarrierInformation.h"

// HeroController's contacts: each contact of the runner's body is classified (ground, a side
// hit, a frontal hit, a slowing obstacle) and turned into a landing, a bounce back, a stumble, a
// hoverboard wall ride, a crash the hoverboard absorbs, or a crash that ends the run and opens the
// offer to continue.

namespace {

constexpr float floorThreshold = -0.4f;         // a contact this low on the collider is ground
constexpr float floorThresholdRolling = -0.1f;  // ... while rolling, on the halved collider
constexpr float sideThreshold = 0.05f;          // beyond this sideways, a side contact
constexpr float faceBelowTop = 1.5f;            // ground lower than this under a top is its face
constexpr float laneLeftNear = 1.5f;            // an obstacle this close to the lane left
constexpr float nearbyRadius = 15.0f;           // obstacles looked at for a bounce back

bool Tutorial() {
    return Modules::gameGuide == "YES";
}

// The kind of crash: the runner's state, its clip and how long until the offer to continue.
struct CrashKind {
    StatusHero status;
    ClipRef HeroController::*clip;
    TypeAniRun type;
    float offerDelay;
};

CrashKind KindOf(TypeFalling typeDie) {
    switch (typeDie) {
        case TypeFalling::front:
            return {StatusHero::fallA, &HeroController::aniDieFront, TypeAniRun::dieFront, 1.0f};
        case TypeFalling::back:
            return {StatusHero::fallA, &HeroController::aniDieBack, TypeAniRun::dieBack, 1.0f};
        case TypeFalling::backScene:
            return {StatusHero::fallB, &HeroController::aniDieBackScene, TypeAniRun::dieBackScene,
                    2.0f};
        case TypeFalling::policeCatch:
            break;
    }
    return {StatusHero::fallC, &HeroController::aniDieCatch, TypeAniRun::dieCatch, 3.0f};
}

}  // namespace

// ---- classification

TypeCollider HeroController::ClassifyContact(const Collision& collision,
                                             const BarrierInformation* barrier) const {
    const GameObject& other = *collision.gameObject;
    const glm::vec3 at = other.GetTransform().Position();
    if (collision.contacts.empty()) return TypeCollider::front;
    const ContactPoint& contact = collision.contacts.back();
    const glm::vec3& local = contact.localPoint;
    const bool inLaneLeft = std::abs(at.x - oldPointBefore.x) < laneLeftNear;
    if (local.y < (isDown ? floorThresholdRolling : floorThreshold)) {
        // From above, unless the point lies well below the obstacle's top: its face.
        float top = at.y + other.GetTransform().LocalScale().y * 0.5f;
        bool face = barrier && barrier->typeBarrier != TypeBarrier::neverFall &&
                    contact.point.y < top - faceBelowTop;
        return face ? TypeCollider::front : TypeCollider::bottom;
    }
    if (local.x < -sideThreshold || local.x > sideThreshold) {
        // A side hit in the lane just left is running into it head on.
        if (inLaneLeft) return TypeCollider::front;
        return local.x < 0.0f ? TypeCollider::left : TypeCollider::right;
    }
    if (at.z < GetTransform().Position().z) return TypeCollider::bottom;  // already passed
    if (barrier && barrier->typeBarrier == TypeBarrier::neverFall && inLaneLeft) {
        return TypeCollider::bottom;
    }
    return TypeCollider::front;
}

TypeCollider HeroController::ApplyBarrierKind(TypeCollider type, const GameObject& other,
                                              const BarrierInformation* barrier) {
    auto wallRule = [&](TypeCollider now) {
        if (barrier->isWallLeft) return TypeCollider::left;
        if (barrier->isWallRight) return TypeCollider::right;
        if (now == TypeCollider::bottom) checkEnterExitCol = IdentityOf(other);
        return now;
    };
    if (!barrier) {
        if (type == TypeCollider::bottom) checkEnterExitCol = IdentityOf(other);
        return type;
    }
    switch (barrier->typeBarrier) {
        case TypeBarrier::slowSpeed:
            return TypeCollider::slower;
        case TypeBarrier::alwaysFall:
            return wallRule(TypeCollider::front);
        case TypeBarrier::normal:
        case TypeBarrier::neverFall:
            if (type == TypeCollider::bottom || type == TypeCollider::front) return wallRule(type);
            return type;
    }
    return type;
}

void HeroController::OnCollisionEnter(const Collision& collision) {
    if (onlyShowMenu > 0 || !collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    const StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        checkEnterExitCol = IdentityOf(other);
        return;
    }
    const BarrierInformation* barrier = other.GetComponent<BarrierInformation>();
    doneJumpHero = true;
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    typeCollider = ApplyBarrierKind(ClassifyContact(collision, barrier), other, barrier);
    if (Flying()) return;
    DispatchContact(barrier);
}

void HeroController::DispatchContact(const BarrierInformation* barrier) {
    switch (typeCollider) {
        case TypeCollider::bottom:
            if (!checkFalling) return;
            if (Modules::statusGame != StatusGame::flyScene) {
                HandleOnTerrain();
                if (!isDown) SetReturnRunBasic(false);
                AutoControlLast();
            }
            // A landing of the balloon ride is the balloon's own (it comes with the balloon).
            return;
        case TypeCollider::left:
        case TypeCollider::right:
            SideHit(typeCollider == TypeCollider::left, barrier);
            return;
        case TypeCollider::front:
            if (Modules::useSkis) {
                RebornSkis();
            } else if (barrier) {
                Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
                ColliderWithBarrier(barrier->typeFalling);
            }
            return;
        case TypeCollider::slower:
            ColliderObjectSlowSpeed();
            return;
        case TypeCollider::top:
            return;
    }
}

void HeroController::SideHit(bool left, const BarrierInformation* barrier) {
    if (!doneBackHero) {  // hit again while bouncing back
        Modules::useSkis ? RebornSkis() : ColliderWithBarrier(TypeFalling::backScene);
        return;
    }
    if (handleJumpSkisWall != 0) return;
    if (barrier && barrier->supportSkis && Modules::useSkis) {
        JumpSkisWall(left);
        return;
    }
    ColliderObjectSlowSpeed();
    GetCollWhenBack();
    HandleBackHero(1.0f);
}

void HeroController::JumpSkisWall(bool left) {
    JumpHero();
    handleJumpSkisWall = left ? 1 : 2;
    HeroAnimation(*this).PlayWallRide(left);
    if (GameObject* board = skisNow.Get()) {
        board->SendMessage("PlayParticle", Value(left), /*requireReceiver=*/false);
    }
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

// ---- stumbles, crashes and the hoverboard

void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (!physics) return;
    const uint32_t barriers = 1u << static_cast<uint32_t>(Layers::NameToLayer("RQX-Barrier"));
    physics->OverlapSphere(GetTransform().Position(), nearbyRadius, nearby, barriers);
    for (Collider* collider : nearby) listCollCheck.emplace_back(collider);
}

bool HeroController::InsideNearbyObstacle() {
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (!physics) return false;
    const glm::vec3 at = GetTransform().Position();
    for (const Ref<Collider>& entry : listCollCheck) {
        Collider* collider = entry.Get();
        glm::vec3 min, max;
        if (!collider || !physics->Bounds(*collider, min, max)) continue;
        if (glm::all(glm::greaterThanEqual(at, min)) && glm::all(glm::lessThanEqual(at, max))) {
            return true;
        }
    }
    return false;
}

void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Tutorial()) return;
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            RemoveProgress(TypeItems::hoverboard);
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        } else {
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!Flying()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2);
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    SetBackObjectFollow();
    HandleBackHero(1.0f);  // pushed back toward the lane it left while the crash plays
    CancelInvoke();
    const CrashKind kind = KindOf(typeDie);
    statusHero = kind.status;
    HeroAnimation(*this).Play(this->*kind.clip, kind.type, HeroAnimation::OneShot());
    if (typeDie == TypeFalling::backScene) {
        if (CameraController* camera = MainCamera()) camera->timeFollow = 0.01f;
    } else if (typeDie == TypeFalling::policeCatch) {
        // Caught: the chaser comes straight to its near depth, seen, to seize the runner.
        Modules::distanceEnemy = 0;
        if (EnemyController* chaser = EnemyController::OfMainScreen(GetWorld()))
            chaser->SetNearFarPoint(false);
    }
    if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
    Modules::statusGame = StatusGame::over;
    spdlog::info("the runner crashed ({}), the offer to continue in {} s",
                 EnumNames(typeDie)[static_cast<size_t>(typeDie)], kind.offerDelay);
    Invoke("ShowBoxSaveMe", kind.offerDelay);
}

void HeroController::RebornSkis() {
    if (GameObject* effect = Modules::parSkisCollider.Get()) {
        effect->SetActive(true);
        std::vector<ParticleSystem*> emitters;  // an event, not a frame: allocating is fine
        effect->GetComponentsInChildren(emitters);
        for (ParticleSystem* emitter : emitters) emitter->Play();
    }
    Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
    // Everything around the runner is cleared away: the obstacles with their whole object.
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) {
        physics->OverlapSphere(GetTransform().Position(), Modules::rangeReborn * Modules::speedGame,
                               nearby);
        for (Collider* collider : nearby) {
            const BarrierInformation* barrier =
                collider->GetGameObject().GetComponent<BarrierInformation>();
            if (!barrier || barrier->neverDestroy) continue;
            if (GameObject* root = barrier->parentBarrier.Get()) root->SetActive(false);
        }
    }
    RemoveProgress(TypeItems::hoverboard);
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::ShowBoxSaveMe() {
    if (Modules::statusGame == StatusGame::stop) return;
    GameObject* box = Modules::mesSaveMeBox.Get();
    if (!box) {
        spdlog::info("the offer to continue opens (no save-me box in this scene)");
        return;
    }
    box->SetActive(true);
    if (Animator* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    box->SendMessage("StartShowMessage");
}

void HeroController::SetBackObjectFollow() {
    ResetCameraLag();
    if (CameraController* camera = MainCamera()) camera->objectFollow = Modules::mainCharacter;
    ReturnGate();
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    HeroAnimation(*this).Play(aniIdleMenu, TypeAniRun::idleMenu, HeroAnimation::Idle());
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    CancelInvoke();
}

// The bonus road (its fall, its end and a crash on it) comes with the bonus road itself.
void HeroController::SetDownBonusRoad(int typeDown) {
    (void)typeDown;
}
