// The flights of the runner: jetpack, hoverbike (also the bought head start) and trampoline.
// Each puts the runner in the lane of its pickup, sends the chaser back, speeds the track up
// with the speed lines on, and jumps to its height (JumpHero); the jetpack and hoverbike hover
// there while their timer panel lasts, the trampoline hangs 2 s, then the runner falls and the
// flight ends (EndFlightAtFall). At most one flight at a time: a new one ends the others.
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/ParticleSystem.h"
#include "runner/HeroAnimation.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "ui/PanelShowUseItem.h"

namespace {

constexpr int iconRocket = 3;  // places in Modules::listIconItem
constexpr int iconCable = 5;
constexpr int chaserFar = 2;  // the chaser's far position, from every flight start

SpriteRef IconItem(int index) {
    const auto& icons = Modules::listIconItem;
    return index < static_cast<int>(icons.size()) ? icons[index] : SpriteRef();
}

// The speed lines: the effect object's own emitter, if it has one.
void PlaySpeedLines(bool play) {
    GameObject* effect = Modules::parSpeedFly.Get();
    if (!effect) return;
    if (play) effect->SetActive(true);
    auto* particles = effect->GetComponent<ParticleSystem>();
    if (!particles) return;
    play ? particles->Play() : particles->Stop();
}

}  // namespace

// ---- common steps

int HeroController::LaneOfItem(float pointItems) {
    const double lane = Mathf::RoundHalfToEven(pointItems);
    if (lane <= -2.0) return -1;
    if (lane >= 2.0) return 1;
    return 0;
}

void HeroController::SetLaneFollowItem(float pointItems) {
    const int lane = LaneOfItem(pointItems);
    numberLaneOld = numberLaneNew = lane;
    glm::vec3 at(lane * moveLeftRight, GetTransform().Position().y, 0.0f);
    GetTransform().SetPosition(at);
    oldPointBefore = at;
}

void HeroController::CreateEffectItemFly(float speedMore) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    PlaySpeedLines(true);
    if (GameObject* collider = myCollider.Get()) {
        glm::vec3 scale = collider->GetTransform().LocalScale();
        scale.x = 2.0f * originScaleX;
        collider->GetTransform().SetLocalScale(scale);
    }
}

void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    PlaySpeedLines(false);
    if (GameObject* collider = myCollider.Get()) {
        glm::vec3 scale = collider->GetTransform().LocalScale();
        scale.x = originScaleX;
        collider->GetTransform().SetLocalScale(scale);
    }
}

void HeroController::RemoveProgress(TypeItems codeItem) {
    GameObject* container = Modules::containMesItems.Get();
    if (!container) return;
    for (GameObject* child : container->Children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        if (panel && !panel->Removed() && panel->codeItemNow == codeItem) panel->RemovePanel(true);
    }
}

bool HeroController::FlightPanelShown() {
    GameObject* container = Modules::containMesItems.Get();
    if (!container) return false;
    for (GameObject* child : container->Children()) {
        // A panel that does not run (its HUD hidden) would never end the flight.
        auto* panel = child->GetComponent<PanelShowUseItem>();
        if (!panel || panel->Removed() || !child->ActiveInHierarchy()) continue;
        if (panel->codeItemNow == TypeItems::jetpack ||
            panel->codeItemNow == TypeItems::hoverbike) {
            return true;
        }
    }
    return false;
}

// ---- jetpack

void HeroController::StartJetpack(float pointXItems) {
    if (!Modules::useRocket) AttachModel(Modules::itemRocket, "Rocket");
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = chaserFar;
    Modules::useRocket = true;
    Modules::SetPanelShowItem(TypeItems::jetpack, IconItem(iconRocket));
    CreateEffectItemFly(1.0f);
    SetAniAddRocket();
    JumpHero();
}

void HeroController::SetAniAddRocket() {
    RemoveProgress(TypeItems::hoverbike);
    // A ridden board is hidden for the flight, not lost: it shows again on landing on it.
    skisHide.Reset(Modules::HideModelUseItem(&GetGameObject(), "Skis"));
    if (Modules::useCable) {
        Modules::useCable = false;
        RemoveModel("Cable");
    }
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    HeroAnimation(*this).PlayRunning();
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// ---- hoverbike

void HeroController::StartHoverbike(float pointXItems) {
    if (!Modules::useCable) AttachModel(Modules::itemCable, "Cable");
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = chaserFar;
    Modules::useCable = true;
    Modules::SetPanelShowItem(TypeItems::hoverbike, IconItem(iconCable));
    CreateEffectItemFly(1.0f);
    SetAniAddCable();
    JumpHero();
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack);
    skisHide.Reset(Modules::HideModelUseItem(&GetGameObject(), "Skis"));
    if (Modules::useRocket) {
        Modules::useRocket = false;
        RemoveModel("Rocket");
    }
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    HeroAnimation(*this).PlayRunning();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveModel("Cable");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// ---- trampoline

void HeroController::StartTrampoline(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = chaserFar;
    Modules::useJumper = true;
    CreateEffectItemFly(0.75f);
    SetAniAddJumper();
    JumpHero();
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    skisHide.Reset(Modules::HideModelUseItem(&GetGameObject(), "Skis"));
    // Ending a running flight also ends the effect just started: the bounce of a trampoline
    // taken in mid-flight runs with the track at its normal speed.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runJumper;
    HeroAnimation(*this).Play(aniRunJumper, typeAniRun, HeroAnimation::OneShot());
    ResetDown(false, false);
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// ---- the end of a flight

void HeroController::SetAniRemoveJumperRocketCable() {
    HeroAnimation(*this).PlayFlightEnd();
}

void HeroController::EndFlightAtFall() {
    if (Modules::useJumper) {
        RemoveJumperItem(true);
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
    } else if (Modules::useCable) {
        RemoveCableItem(true);
    }
}
