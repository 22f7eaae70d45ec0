#include "runner/HeroController.h"

#include <algorithm>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "runner/CameraController.h"
#include "runner/HeroAnimation.h"
#include "state/Modules.h"

namespace {

bool Between(TypeAniRun value, TypeAniRun first, TypeAniRun last) {
    return value >= first && value <= last;
}

bool Flying() {
    return Modules::useRocket || Modules::useJumper || Modules::useCable;
}

}  // namespace

void HeroController::Reflect(FieldVisitor& v) {
    v.Field("idHero", idHero);
    v.Field("codeBody", codeBody);
    v.Field("costHero", costHero);
    v.Field("noteHero", noteHero);
    v.Field("iconSale", iconSale);
    v.Field("listObjectHide", listObjectHide);
    v.Field("modelIdelStun", modelIdelStun);
    v.Field("modelIdelWin", modelIdelWin);
    v.Field("modelIdelLose", modelIdelLose);
    v.Field("aniHero", aniHero);
    v.Field("aniRunNormal", aniRunNormal);
    v.Field("aniRunMagnet", aniRunMagnet);
    v.Field("aniRunSkis", aniRunSkis);
    v.Field("aniRunSkisMagnet", aniRunSkisMagnet);
    v.Field("aniRunRocket", aniRunRocket);
    v.Field("aniRunRocketMagnet", aniRunRocketMagnet);
    v.Field("aniRunJumper", aniRunJumper);
    v.Field("aniRunCable", aniRunCable);
    v.Field("aniRunCableMagnet", aniRunCableMagnet);
    v.Field("aniRunBonus", aniRunBonus);
    v.Field("aniJumpPower", aniJumpPower);
    v.Field("aniJumpMagnetPower", aniJumpMagnetPower);
    v.Field("aniJumpSkisPower", aniJumpSkisPower);
    v.Field("aniJumpSkisMagnetPower", aniJumpSkisMagnetPower);
    v.Field("aniJumpNormal", aniJumpNormal);
    v.Field("aniJumpMagnet", aniJumpMagnet);
    v.Field("aniJumpSkis", aniJumpSkis);
    v.Field("aniJumpSkisMagnet", aniJumpSkisMagnet);
    v.Field("aniDownNormal", aniDownNormal);
    v.Field("aniDownMagnet", aniDownMagnet);
    v.Field("aniDownSkis", aniDownSkis);
    v.Field("aniDownSkisMagnet", aniDownSkisMagnet);
    v.Field("aniLeftNormal", aniLeftNormal);
    v.Field("aniRightNormal", aniRightNormal);
    v.Field("aniLeftMagnet", aniLeftMagnet);
    v.Field("aniRightMagnet", aniRightMagnet);
    v.Field("aniLeftRocket", aniLeftRocket);
    v.Field("aniRightRocket", aniRightRocket);
    v.Field("aniLeftRocketMagnet", aniLeftRocketMagnet);
    v.Field("aniRightRocketMagnet", aniRightRocketMagnet);
    v.Field("aniLeftCable", aniLeftCable);
    v.Field("aniRightCable", aniRightCable);
    v.Field("aniLeftCableMagnet", aniLeftCableMagnet);
    v.Field("aniRightCableMagnet", aniRightCableMagnet);
    v.Field("aniLeftSkis", aniLeftSkis);
    v.Field("aniRightSkis", aniRightSkis);
    v.Field("aniLeftSkisMagnet", aniLeftSkisMagnet);
    v.Field("aniRightSkisMagnet", aniRightSkisMagnet);
    v.Field("aniLeftSkisWall", aniLeftSkisWall);
    v.Field("aniRightSkisWall", aniRightSkisWall);
    v.Field("aniLeftSkisWallMagnet", aniLeftSkisWallMagnet);
    v.Field("aniRightSkisWallMagnet", aniRightSkisWallMagnet);
    v.Field("aniFallNormal", aniFallNormal);
    v.Field("aniFallMagnet", aniFallMagnet);
    v.Field("aniFallSkis", aniFallSkis);
    v.Field("aniFallSkisMagnet", aniFallSkisMagnet);
    v.Field("aniFallRocket", aniFallRocket);
    v.Field("aniFallJumper", aniFallJumper);
    v.Field("aniFallCable", aniFallCable);
    v.Field("aniDieFront", aniDieFront);
    v.Field("aniDieBack", aniDieBack);
    v.Field("aniDieBackScene", aniDieBackScene);
    v.Field("aniDieCatch", aniDieCatch);
    v.Field("aniMoveUp", aniMoveUp);
    v.Field("aniMoveDown", aniMoveDown);
    v.Field("aniDriver", aniDriver);
    v.Field("aniIdleMenu", aniIdleMenu);
    v.Field("aniActionMenu", aniActionMenu);
    v.Field("aniOhNoMenu", aniOhNoMenu);
    v.Field("aniSideLeft", aniSideLeft);
    v.Field("aniSideRight", aniSideRight);
    v.Field("aniCallSkis", aniCallSkis);
    v.Field("numSpeedAni", numSpeedAni);
    v.Field("numSpeedAct", numSpeedAct);
    v.Field("mesAniRunNow", mesAniRunNow);
    v.Field("typeAniRun", typeAniRun);
    v.Field("myCollider", myCollider);
    v.Field("originScaleY", originScaleY);
    v.Field("originScaleX", originScaleX);
    v.Field("originPointY", originPointY);
    v.Field("statusHero", statusHero);
    v.Field("onlyShowMenu", onlyShowMenu);
    v.Field("isDown", isDown);
    v.Field("hideMeshBonus", hideMeshBonus);
    v.Field("overBonusRoad", overBonusRoad);
    v.Field("skisHide", skisHide);
}

void HeroController::DeclareMethods(MethodTable<HeroController>& table) {
    table.Add("ReturnRunBasic", &HeroController::ReturnRunBasic);
    table.Add("SetReturnRunBasic", &HeroController::SetReturnRunBasic);
    table.Add("SetAniFalling", &HeroController::SetAniFalling);
    table.Add("SetAniAfterFall", &HeroController::SetAniAfterFall);
    table.Add("CheckAniRunBasic", &HeroController::CheckAniRunBasic);
    table.Add("CheckAniAllowReturnRun", &HeroController::CheckAniAllowReturnRun);
    table.Add("CheckAniAllowJump", &HeroController::CheckAniAllowJump);
    table.Add("CheckAniAllowDown", &HeroController::CheckAniAllowDown);
    table.Add("CheckAniAllowSkis", &HeroController::CheckAniAllowSkis);
}

void HeroController::Awake() {
    if (GameObject* collider = myCollider.Get()) {
        originScaleY = collider->GetTransform().localScale.y;
        originScaleX = collider->GetTransform().localScale.x;
        originPointY = collider->GetTransform().localPosition.y;
    }
    AddClipsToPlayer();
}

void HeroController::Update() {
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
}

// Every clip field goes into the player's list once, so CallAniNew can play it by name. Done
// when the runner wakes, not per frame: adding a clip allocates.
void HeroController::AddClipsToPlayer() {
    ClipPlayer* player = aniHero.Get();
    if (!player) return;
    auto add = [player](const ClipRef& clip) {
        if (!clip) return;
        for (const ClipRef& known : player->clips) {
            if (known && known->Name() == clip->Name()) return;
        }
        if (player->clip && player->clip->Name() == clip->Name()) return;
        player->AddClip(clip);
    };
    for (const ClipRef* clip : {&aniRunNormal,
                                &aniRunMagnet,
                                &aniRunSkis,
                                &aniRunSkisMagnet,
                                &aniRunRocket,
                                &aniRunRocketMagnet,
                                &aniRunJumper,
                                &aniRunCable,
                                &aniRunCableMagnet,
                                &aniRunBonus,
                                &aniLeftNormal,
                                &aniRightNormal,
                                &aniLeftMagnet,
                                &aniRightMagnet,
                                &aniLeftRocket,
                                &aniRightRocket,
                                &aniLeftRocketMagnet,
                                &aniRightRocketMagnet,
                                &aniLeftSkis,
                                &aniRightSkis,
                                &aniLeftSkisMagnet,
                                &aniRightSkisMagnet,
                                &aniLeftSkisWall,
                                &aniRightSkisWall,
                                &aniLeftSkisWallMagnet,
                                &aniRightSkisWallMagnet,
                                &aniFallNormal,
                                &aniFallMagnet,
                                &aniFallSkis,
                                &aniFallSkisMagnet,
                                &aniFallRocket,
                                &aniFallJumper,
                                &aniFallCable,
                                &aniDieFront,
                                &aniDieBack,
                                &aniDieBackScene,
                                &aniDieCatch,
                                &aniMoveUp,
                                &aniMoveDown,
                                &aniDriver,
                                &aniIdleMenu,
                                &aniActionMenu,
                                &aniOhNoMenu,
                                &aniSideLeft,
                                &aniSideRight,
                                &aniCallSkis}) {
        add(*clip);
    }
    for (const ClipList* list :
         {&aniJumpPower, &aniJumpMagnetPower, &aniJumpSkisPower, &aniJumpSkisMagnetPower,
          &aniJumpNormal, &aniJumpMagnet, &aniJumpSkis, &aniJumpSkisMagnet, &aniDownNormal,
          &aniDownMagnet, &aniDownSkis, &aniDownSkisMagnet, &aniLeftCable, &aniRightCable,
          &aniLeftCableMagnet, &aniRightCableMagnet}) {
        for (const ClipRef& clip : *list) add(clip);
    }
}

void HeroController::CallAniNew(const ClipRef& aniClip, TypeAniRun typeAni, bool loopAni,
                                float speedMore, float speedAdd, float maxSpeed) {
    ClipPlayer* player = aniHero.Get();
    if (!player || !aniClip) return;
    mesAniRunNow = typeAni;
    float speed = numSpeedAni * speedMore + speedAdd;
    if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
    player->Play(aniClip->Name(), speed, loopAni ? WrapMode::loop : WrapMode::once);
}

float HeroController::CallAniMenu(const ClipRef& aniClip, float speedAni, bool loopAni) {
    ClipPlayer* player = aniHero.Get();
    if (!player || !aniClip) return 0.0f;
    if (!player->Play(aniClip->Name(), speedAni, loopAni ? WrapMode::loop : WrapMode::once)) {
        return 0.0f;
    }
    return speedAni > 0.0f ? aniClip->Length() / speedAni : 0.0f;
}

bool HeroController::CheckAniRunBasic() const {
    return Between(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

bool HeroController::CheckAniAllowJump() const {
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
    if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !clipPlaying) {
        SetReturnRunBasic(true);
    }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    if (ResetDown(true, true) || overBonusRoad) return;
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
    if (Modules::useSkis) {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    } else {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    }
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    RemoveSpeedSlow();
    isDown = false;
    if (GameObject* collider = myCollider.Get()) {
        collider->GetTransform().localScale.y = originScaleY;
        collider->GetTransform().localPosition.y = originPointY;
    }
    return SetFallingAfterAction(addFore, checkDown);
}

void HeroController::AutoControlLast() {}

void HeroController::RemoveSpeedSlow() {
    Modules::speedAddMoreUse = std::max(Modules::speedAddMoreUse, 1.0f);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    (void)addFore;
    (void)checkDown;
    return false;
}

void HeroController::FlyBalloon() {}

void HeroController::ShowPanelCrack() {
    GameObject* panel = Modules::panelCrackGlass.Get();
    if (!panel || panel->ActiveSelf()) return;
    panel->SetActive(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    ResetCameraLag();
}

CameraController* HeroController::MainCamera() {
    if (CameraController* found = cameraFollow.Get()) return found;
    GameObject* camera = GetWorld().FindObject("MainCamera");
    cameraFollow.Reset(camera ? camera->GetComponent<CameraController>() : nullptr);
    return cameraFollow.Get();
}

void HeroController::ResetCameraLag() {
    if (CameraController* camera = MainCamera()) camera->timeFollow = camera->originTimeFollow;
}
