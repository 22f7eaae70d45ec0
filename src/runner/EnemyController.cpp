#include "runner/EnemyController.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "ui/PageMainGame.h"

// The follow works in two paces: each physics step the runner's position and state enter the
// delay line and the oldest entry (timeDelayFollow - 1 steps old) becomes the point the chaser
// is drawn toward across and up; each frame the chaser closes on that point (a fraction of 20 x
// the frame time) while its depth only changes by a near/far move.

namespace {

constexpr float followRate = 20.0f;  // share of the gap to the follow point closed a second

}  // namespace

void EnemyController::Reflect(FieldVisitor& v) {
    v.Field("aniEnemy", aniEnemy);
    v.Field("aniRun", aniRun);
    v.Field("aniJump", aniJump);
    v.Field("aniFall", aniFall);
    v.Field("aniStan", aniStan);
    v.Field("aniAttack", aniAttack);
    v.Field("aniIdleStart", aniIdleStart);
    v.Field("numEditSpeed", numEditSpeed);
    v.Field("mesRunAniNow", mesRunAniNow);
    v.Field("mesRunAniOld", mesRunAniOld);
    v.Field("detalPoint", detalPoint);
    v.Field("timeDelayFollow", timeDelayFollow, {1, 1000});
    v.Field("playAudio", playAudio);
    v.Field("stepHero", stepHero);
    v.Field("aniHero", aniHero);
    v.Field("speedMoveNearFar", speedMoveNearFar);
    v.Field("pointZNear", pointZNear);
    v.Field("pointZFar", pointZFar);
    v.Field("pointX", pointX);
    v.Field("oldDistanceEnemy", oldDistanceEnemy);
    v.Field("mesMoveNearFar", mesMoveNearFar);
    v.Field("overGame", overGame);
    v.Field("myHero", myHero);
    v.Field("pointNewEnemy", pointNewEnemy);
    v.Field("speedMove", speedMove);
    v.Field("pointFinalMove", pointFinalMove);
    v.Field("sightCheckMove", sightCheckMove, {-1, 1});
}

void EnemyController::DeclareMethods(MethodTable<EnemyController>& table) {
    table.Add("ReStart", &EnemyController::ReStart);
    table.Add("SetNearFarPoint", &EnemyController::SetNearFarPoint);
    table.Add("ShowMesh", &EnemyController::ShowMesh);
    table.Add("HideMesh", &EnemyController::HideMesh);
    table.Add("IsShown", &EnemyController::IsShown);
    table.Add("MoveNearFarFollow", &EnemyController::MoveNearFarFollow);
    table.Add("PlayAnimation", &EnemyController::PlayAnimation);
}

EnemyController* EnemyController::OfMainScreen(World& world) {
    GameObject* camera = world.FindObject("MainCamera");
    auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr;
    GameObject* chaser = page ? page->createEnemyLeft.Get() : nullptr;
    return chaser ? chaser->GetComponent<EnemyController>() : nullptr;
}

void EnemyController::Awake() {
    AddClipsToPlayer();
    ReserveDelayLine();
}

// The delay line's room, taken when the chaser wakes (again only for a longer line set from the
// console): the physics step only moves its ends.
void EnemyController::ReserveDelayLine() {
    const auto length = static_cast<size_t>(std::max(timeDelayFollow, 1));
    if (stepHero.Capacity() < length) stepHero.Reserve(length);
    if (aniHero.Capacity() < length) aniHero.Reserve(length);
}

void EnemyController::Start() {
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0.0f, -1.0f);
}

// Every clip field goes into the player's list once, so clips play by name. Done when the
// chaser wakes: adding a clip allocates.
void EnemyController::AddClipsToPlayer() {
    ClipPlayer* player = aniEnemy.Get();
    if (!player) return;
    auto known = [player](const ClipRef& clip) {
        if (player->clip && player->clip->Name() == clip->Name()) return true;
        return std::any_of(player->clips.begin(), player->clips.end(), [&](const ClipRef& held) {
            return held && held->Name() == clip->Name();
        });
    };
    for (const ClipRef* clip : {&aniRun, &aniJump, &aniFall, &aniStan, &aniAttack, &aniIdleStart}) {
        if (*clip && !known(*clip)) player->AddClip(*clip);
    }
}

// ---- restart and placing

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    // Emptied, not reallocated: the room stays for the steps to come.
    stepHero.Clear();
    aniHero.Clear();
    ReserveDelayLine();
    SetNearFarPoint(true);
    GameObject* runner = Modules::mainCharacter.Get();
    myHero.Reset(runner ? runner->GetComponent<HeroController>() : nullptr);
    if (HeroController* hero = myHero.Get()) {
        detalPoint = hero->GetTransform().Position() - GetTransform().Position();
    }
    if (!firstStart) PlayRunning();
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    glm::vec3 at = GetTransform().Position();
    const bool near = Modules::distanceEnemy < 2;
    float y = at.y;
    if (GameObject* runner = Modules::mainCharacter.Get()) y = runner->GetTransform().Position().y;
    glm::vec3 place(newPointX ? pointX : at.x, y, near ? pointZNear : pointZFar);
    GetTransform().SetPosition(place);
    pointNewEnemy = place;
    if (near) {
        ShowMesh();
    } else {
        HideMesh();
    }
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus) return;
    for (GameObject* child : GetGameObject().Children()) child->SetActive(true);
}

void EnemyController::HideMesh() {
    for (GameObject* child : GetGameObject().Children()) child->SetActive(false);
}

bool EnemyController::IsShown() const {
    const auto& parts = GetGameObject().Children();
    return !parts.empty() && std::all_of(parts.begin(), parts.end(),
                                         [](const GameObject* part) { return part->ActiveSelf(); });
}

// ---- clips

void EnemyController::CallAniNew(const ClipRef& aniClip, StatusHero typeAni, bool loopAni,
                                 float speedMore, float speedAdd, float maxSpeed) {
    ClipPlayer* player = aniEnemy.Get();
    if (!player || !aniClip) return;
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
    player->Play(aniClip->Name(), speed, loopAni ? WrapMode::loop : WrapMode::once);
    mesRunAniNow = typeAni;
}

float EnemyController::CallAniMenu(const ClipRef& aniClip, float speedAni) {
    ClipPlayer* player = aniEnemy.Get();
    if (!player || !aniClip || speedAni <= 0.0f) return 0.0f;
    // In the clip's own mode: the menu's idle and the start scene's run are authored looping.
    if (!player->Play(aniClip->Name(), speedAni, aniClip->DefaultWrapMode())) return 0.0f;
    return aniClip->Length() / speedAni;
}

void EnemyController::PlayRunning() {
    CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::PlayOnce(const ClipRef& clip, StatusHero type) {
    CallAniNew(clip, type, false, 1.0f, 0.0f, -1.0f);
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall:
            PlayOnce(aniFall, StatusHero::fall);
            break;
        case StatusHero::jump:
            PlayOnce(aniJump, StatusHero::jump);
            break;
        case StatusHero::run:
            PlayRunning();
            break;
        default:
            break;
    }
}

void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over) return;
    ClipPlayer* player = aniEnemy.Get();
    if (!player || player->IsPlaying() || mesRunAniNow == StatusHero::fall) return;
    // A finished jump repeats while the runner is still in the air; a finished one-shot of any
    // other kind gives way to running.
    if (mesRunAniNow == StatusHero::jump) {
        PlayOnce(aniJump, StatusHero::jump);
    } else if (mesRunAniNow == StatusHero::run) {
        PlayRunning();
    }
}

void EnemyController::PlayEndOfRun() {
    if (overGame) return;
    if (Modules::statusGame != StatusGame::over && Modules::statusGame != StatusGame::stop) return;
    HeroController* hero = myHero.Get();
    if (!hero) return;
    switch (hero->statusHero) {
        case StatusHero::fallC:
            PlayOnce(aniAttack, StatusHero::fallC);
            overGame = true;
            break;
        case StatusHero::fallA:
        case StatusHero::fallB:
            PlayOnce(aniStan, hero->statusHero);
            overGame = true;
            break;
        default:
            break;  // looked at again next frame
    }
}

// ---- near and far

void EnemyController::MoveNearFarFollow() {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (Modules::distanceEnemy >= 2) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    glm::vec3 at = GetTransform().Position();
    const float gap = pointFinalMove - at.z;
    const float step = speedMove * Time().deltaTime;
    at.z = std::abs(gap) <= step ? pointFinalMove : at.z + std::copysign(step, gap);
    GetTransform().SetPosition(at);
    if ((pointFinalMove - at.z) * static_cast<float>(sightCheckMove) <= 0.0f) {
        mesMoveNearFar = false;
        if (Modules::distanceEnemy >= 2) HideMesh();
    }
}

// ---- the two paces

bool EnemyController::Resting() const {
    const StatusGame status = Modules::statusGame;
    return Time().timeScale == 0.0f || status == StatusGame::menu || status == StatusGame::start ||
           status == StatusGame::pause;
}

void EnemyController::FixedUpdate() {
    if (Resting()) return;
    HeroController* hero = myHero.Get();
    if (!hero) return;
    ReserveDelayLine();
    stepHero.PushBack(hero->GetTransform().Position());
    aniHero.PushBack(hero->statusHero);
    if (stepHero.Size() < static_cast<size_t>(timeDelayFollow)) return;
    const glm::vec3 target = stepHero.Front() - detalPoint;
    float x = target.x;
    // At the end of a run the chaser closes in on the lane the runner was in, not on where the
    // crash threw it.
    if (Modules::statusGame == StatusGame::over) x = hero->oldPointBefore.x;
    pointNewEnemy = glm::vec3(x, target.y, GetTransform().Position().z);
    mesRunAniNow = aniHero.Front();
    stepHero.PopFront();
    aniHero.PopFront();
}

void EnemyController::Update() {
    if (Resting()) return;
    PlayEndOfRun();
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    glm::vec3 at = GetTransform().Position();
    const float share = std::min(1.0f, followRate * Time().deltaTime);
    at.x += (pointNewEnemy.x - at.x) * share;
    at.y += (pointNewEnemy.y - at.y) * share;
    GetTransform().SetPosition(at);
    if (mesRunAniNow != mesRunAniOld && Modules::statusGame == StatusGame::play) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}
