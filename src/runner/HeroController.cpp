/*
 * Sets the runner up and drives it frame by frame. Reflect and DeclareMethods expose its fields
 * and methods by name; Awake records the collider's original shape and fills the clip player's
 * list. Update then runs the lane, jump, bounce and balloon steps, puts the runner back on z = 0
 * and ends the run if it has left the world. The game state is shared through Modules, whose
 * statusGame gates both the steps and the bounds check. The rigid body and the main camera are
 * looked up on first use and kept.
 */
#include "runner/HeroController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CameraController.h"
#include "runner/HeroAnimation.h"
#include "state/Modules.h"

// Each string repeats its member's name exactly, odd spellings included, so renaming a member
// means deciding what happens to the name a visitor knows. myBody and cameraFollow are not passed
// on; Body() and MainCamera() find them again when needed.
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
    // From here to aniDownSkisMagnet the fields are lists of clips, of which HeroAnimation::Draw
    // picks one per jump or roll. The four cable side steps further down are lists too.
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
    // The base speed that HeroAnimation's profiles multiply and add to.
    v.Field("numSpeedAni", numSpeedAni);
    v.Field("numSpeedAct", numSpeedAct);
    v.Field("mesAniRunNow", mesAniRunNow);
    // The run family that HeroAnimation switches on, kept apart from mesAniRunNow: during a jump
    // the family can still be runNormal while the clip's type is jumpNormal.
    v.Field("typeAniRun", typeAniRun);
    v.Field("pointCheckRay", pointCheckRay);
    v.Field("pointShowHero", pointShowHero);
    v.Field("moveLeftRight", moveLeftRight);
    v.Field("speedMoveLeftRight", speedMoveLeftRight);
    v.Field("speedMoveBack", speedMoveBack);
    v.Field("jumpNormalHeight", jumpNormalHeight);
    v.Field("speedJumpNormal", speedJumpNormal);
    v.Field("jumpPowerHeight", jumpPowerHeight);
    v.Field("speedJumpPower", speedJumpPower);
    v.Field("jumpRocketHeight", jumpRocketHeight);
    v.Field("jumpJumperHeight", jumpJumperHeight);
    v.Field("jumpCableHeight", jumpCableHeight);
    v.Field("speedJumpRocket", speedJumpRocket);
    v.Field("speedJumpJumper", speedJumpJumper);
    v.Field("speedJumpCable", speedJumpCable);
    v.Field("jumpBonusHeight", jumpBonusHeight);
    v.Field("speedJumpBonus", speedJumpBonus);
    v.Field("balloonHeight", balloonHeight);
    v.Field("speedBalloonFly", speedBalloonFly);
    v.Field("mySkis", mySkis);
    v.Field("myCollider", myCollider);
    // Awake overwrites the three origin values from myCollider, so values set before that last
    // only when no collider is assigned.
    v.Field("originScaleY", originScaleY);
    v.Field("originScaleX", originScaleX);
    v.Field("originPointY", originPointY);
    v.Field("statusHero", statusHero);
    // Any value above 0 makes Update return at once, so the runner neither moves nor is checked
    // against the world's bounds.
    v.Field("onlyShowMenu", onlyShowMenu);
    v.Field("addMoreMove", addMoreMove);
    v.Field("isDown", isDown);
    v.Field("mesStartMove", mesStartMove);
    v.Field("speedMove", speedMove);
    v.Field("doneMoveLeftRight", doneMoveLeftRight);
    v.Field("stopMoveLeftRight", stopMoveLeftRight);
    v.Field("sightCheckMove", sightCheckMove);
    v.Field("mesStartJump", mesStartJump);
    v.Field("speedJump", speedJump);
    v.Field("doneJumpHero", doneJumpHero);
    v.Field("checkFalling", checkFalling);
    v.Field("timeLerpJump", timeLerpJump);
    v.Field("maxHeightJump", maxHeightJump);
    v.Field("timeBeginJump", timeBeginJump);
    v.Field("timeFallJumper", timeFallJumper);
    v.Field("countTimeFallJumper", countTimeFallJumper);
    v.Field("timeFallPower", timeFallPower);
    v.Field("countTimeFallPower", countTimeFallPower);
    v.Field("timeFallNormal", timeFallNormal);
    v.Field("countTimeFallNormal", countTimeFallNormal);
    v.Field("hideMeshBonus", hideMeshBonus);
    v.Field("overBonusRoad", overBonusRoad);
    v.Field("mesStartBack", mesStartBack);
    v.Field("speedBack", speedBack);
    v.Field("doneBackHero", doneBackHero);
    v.Field("sightCheckBack", sightCheckBack);
    v.Field("handleJumpSkisWall", handleJumpSkisWall);
    v.Field("oldPointBefore", oldPointBefore);
    v.Field("numberLaneOld", numberLaneOld);
    v.Field("numberLaneNew", numberLaneNew);
    v.Field("typeCollider", typeCollider);
    v.Field("checkEnterExitCol", checkEnterExitCol);
    v.Field("listCollCheck", listCollCheck);
    v.Field("valueChallenge", valueChallenge);
    v.Field("indexChallenge", indexChallenge);
    v.Field("itemCamera", itemCamera);
    v.Field("skisHide", skisHide);
    v.Field("skisNow", skisNow);
    v.Field("myHotAirBalloon", myHotAirBalloon);
    v.Field("speedFlying", speedFlying);
    v.Field("timeFlying", timeFlying);
    v.Field("runTimeFlying", runTimeFlying);
    v.Field("isFlying", isFlying);
    v.Field("mesFlyBalloon", mesFlyBalloon);
}

// Binds each name to a member function, so the name in quotes is what a lookup in the table has to
// match. A renamed method keeps working under its old name as long as the string stays.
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
    table.Add("SetupShowMenu", &HeroController::SetupShowMenu);
    table.Add("ReStart", &HeroController::ReStart);
    table.Add("ResetStatus", &HeroController::ResetStatus);
    table.Add("MoveLeft", &HeroController::MoveLeft);
    table.Add("MoveRight", &HeroController::MoveRight);
    table.Add("MoveUp", &HeroController::MoveUp);
    table.Add("MoveDown", &HeroController::MoveDown);
    table.Add("JumpHero", &HeroController::JumpHero);
    table.Add("HandleOnTerrain", &HeroController::HandleOnTerrain);
    table.Add("HandleBackHero", &HeroController::HandleBackHero);
    table.Add("GetGroundNear", &HeroController::GetGroundNear);
    table.Add("CheckNearGround", &HeroController::CheckNearGround);
    table.Add("CheckCeintBlock", &HeroController::CheckCeintBlock);
    table.Add("ColliderWithBarrier", &HeroController::ColliderWithBarrier);
    table.Add("ColliderObjectSlowSpeed", &HeroController::ColliderObjectSlowSpeed);
    table.Add("RebornSkis", &HeroController::RebornSkis);
    table.Add("GetCollWhenBack", &HeroController::GetCollWhenBack);
    table.Add("UpdateFarEnemy", &HeroController::UpdateFarEnemy);
    table.Add("ShowBoxSaveMe", &HeroController::ShowBoxSaveMe);
    table.Add("SetStopGame", &HeroController::SetStopGame);
    table.Add("SetBackObjectFollow", &HeroController::SetBackObjectFollow);
    table.Add("RunFunctionItem", &HeroController::RunFunctionItem);
    table.Add("AudoHideChallenge", &HeroController::AudoHideChallenge);
    table.Add("UseSkis", &HeroController::UseSkis);
    table.Add("ResetItemUse", &HeroController::ResetItemUse);
    table.Add("RemoveSkisItem", &HeroController::RemoveSkisItem);
    table.Add("RemovePowerItem", &HeroController::RemovePowerItem);
    table.Add("RemoveMagnetItem", &HeroController::RemoveMagnetItem);
    table.Add("RemoveXPointItem", &HeroController::RemoveXPointItem);
    table.Add("RemoveJumperItem", &HeroController::RemoveJumperItem);
    table.Add("RemoveRocketItem", &HeroController::RemoveRocketItem);
    table.Add("RemoveCableItem", &HeroController::RemoveCableItem);
    // Adds further entries to the same table, so a new name must not clash with one from there.
    DeclarePowerUpMethods(table);
}

void HeroController::Awake() {
    // Without a collider the three origin values stay as they are.
    if (GameObject* collider = myCollider.Get()) {
        // Local values are taken, so a scaled or moved parent does not enter into them. They are
        // read on waking because a later reading could catch the collider already reshaped and
        // record that as its original form.
        originScaleY = collider->GetTransform().LocalScale().y;
        originScaleX = collider->GetTransform().LocalScale().x;
        originPointY = collider->GetTransform().LocalPosition().y;
    }
    AddClipsToPlayer();
}

void HeroController::Update() {
    // This also skips the corrections of z and the bounds check. Other states, such as over, pass
    // on to the movement steps and are held back only before the bounds check.
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    // The steps run in a fixed order, and the corrections come after all of them, so whatever z a
    // step leaves behind is set to 0 within the same frame.
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    // Physics puts a body that hardly moves to sleep and stops simulating it. The runner stays in
    // place along the track while obstacles come to it, so it can look at rest in the middle of a
    // run.
    if (Rigidbody* body = Body(); body && body->IsSleeping()) body->WakeUp();
    // The runner never moves along the track: obstacles sliding into it (a ramp's slope) may
    // push it back, and it stays at z = 0, to be lifted instead.
    if (glm::vec3 at = GetTransform().Position(); at.z != 0.0f) {
        // Only z is replaced, which leaves lane and height alone: a runner pushed to (2.5, 1,
        // -0.03) goes back to (2.5, 1, 0). The test for 0 avoids writing the transform when
        // nothing has changed.
        GetTransform().SetPosition({at.x, at.y, 0.0f});
    }
    // Nor does it keep a push along the track: left in the body, it would carry it into the
    // next obstacle's face every step, to be put back again.
    if (Rigidbody* body = Body(); body && !body->isKinematic && body->velocity.z != 0.0f) {
        body->velocity.z = 0.0f;
    }
    // Leaving the world counts only during play. The branch below sets the status to over, so
    // while that status lasts later frames return here and HandleGameOver is not called again each
    // frame.
    if (Modules::statusGame != StatusGame::play) return;
    // Read after the movement steps, so a runner that left the world in this frame is caught in
    // this frame.
    glm::vec3 at = GetTransform().Position();
    // Out of the world (fallen through, or off the side past the walls): the run is over at
    // once, without the offer to continue.
    if (at.y < -50.0f || at.x > 10.0f || at.x < -10.0f) {
        Modules::startViewOnline = false;
        // Set before HandleGameOver, so that call already finds the run marked as over.
        Modules::statusGame = StatusGame::over;
        spdlog::info("the runner left the world at {:.2f},{:.2f}: game over", at.x, at.y);
        Modules::HandleGameOver();
    }
}

// Returns the kept rigid body, or looks it up on this object when the reference is empty. The
// result may be null, so callers test it, as Update does twice.
Rigidbody* HeroController::Body() {
    if (Rigidbody* body = myBody.Get()) return body;
    // If the object has no rigid body the reference stays empty, and the search is repeated on the
    // next call; a body added later is therefore found.
    myBody.Reset(GetGameObject().GetComponent<Rigidbody>());
    return myBody.Get();
}

// Reads the three item flags in Modules, not typeAniRun or isFlying, so the balloon flight alone
// does not count as flying here.
bool HeroController::Flying() const {
    return Modules::useRocket || Modules::useJumper || Modules::useCable;
}

// Every clip field goes into the player's list once, so CallAniNew can play it by name. Done
// when the runner wakes, not per frame: adding a clip allocates.
void HeroController::AddClipsToPlayer() {
    // Without a player there is nothing to fill, and the clip fields are left as they are.
    ClipPlayer* player = aniHero.Get();
    if (!player) return;
    // Clips are compared by name, not by identity. If two different clips share a name, the first
    // one added stays and the second never gets in, so a field holding the second would play the
    // first. Names must therefore differ between clips that differ.
    auto add = [player](const ClipRef& clip) {
        // Unset fields are normal, since a runner need not have a clip for each action; they must
        // be skipped before Name() is called on them.
        if (!clip) return;
        for (const ClipRef& known : player->clips) {
            if (known && known->Name() == clip->Name()) return;
        }
        // The player's own default clip counts as known even when its list does not hold it.
        if (player->clip && player->clip->Name() == clip->Name()) return;
        player->AddClip(clip);
    };
    // Pointers to the fields spare a copy of each reference. The list is written by hand: a new
    // clip field has to be entered here as well as in Reflect, or it is never handed to the
    // player.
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
    // The list fields are added entry by entry, because a random draw can choose any of them
    // later. An empty list adds nothing.
    for (const ClipList* list :
         {&aniJumpPower, &aniJumpMagnetPower, &aniJumpSkisPower, &aniJumpSkisMagnetPower,
          &aniJumpNormal, &aniJumpMagnet, &aniJumpSkis, &aniJumpSkisMagnet, &aniDownNormal,
          &aniDownMagnet, &aniDownSkis, &aniDownSkisMagnet, &aniLeftCable, &aniRightCable,
          &aniLeftCableMagnet, &aniRightCableMagnet}) {
        for (const ClipRef& clip : *list) add(clip);
    }
}

// Shows the cracked glass once: panel, sound and camera reset go together, and a second call while
// the panel is up does nothing.
void HeroController::ShowPanelCrack() {
    GameObject* panel = Modules::panelCrackGlass.Get();
    // The panel's own active flag serves as the memory of having been shown, so the effect can
    // play again only after something has hidden the panel. If there is no panel, the sound and
    // the camera reset are left out too.
    if (!panel || panel->ActiveSelf()) return;
    panel->SetActive(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    ResetCameraLag();
}

// Searches the world by name only while no camera is held, since Get() on the kept reference is
// tried first. The result can be null.
CameraController* HeroController::MainCamera() {
    if (CameraController* found = cameraFollow.Get()) return found;
    GameObject* camera = GetWorld().FindObject("MainCamera");
    // A missing object and an object without a CameraController both leave the reference empty, so
    // the next call searches again.
    cameraFollow.Reset(camera ? camera->GetComponent<CameraController>() : nullptr);
    return cameraFollow.Get();
}

void HeroController::ResetCameraLag() {
    // Puts the camera's follow time back to its original value, undoing any change made to it
    // during the run; without a camera it does nothing.
    if (CameraController* camera = MainCamera()) camera->timeFollow = camera->originTimeFollow;
}
