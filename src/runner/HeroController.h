#pragma once
// The player's runner: its lanes, swipe actions, jumps, rolls and falls, and the clips that show
// them. Several copies exist (the runner in play, display copies on the menu and results
// screens); only the one in play is driven, copies marked by SetupShowMenu ignore the update.
//
// Animation: `aniHero` plays every clip below by name. `mesAniRunNow` records the clip started
// last and `typeAniRun` the run family (runNormal ... runBonus) whose clips actions choose; the
// choice of clip per action and family is HeroAnimation's. Main thread only.
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "runner/StatusHero.h"
#include "runner/TypeAniRun.h"

class CameraController;
class ClipPlayer;
class GameObject;

using ClipRef = AssetRef<AnimationClip>;
using ClipList = std::vector<AssetRef<AnimationClip>>;

class HeroController : public Component<HeroController> {
public:
    static constexpr const char* className = "HeroController";

    // ---- identity, read by the runner screens
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000.0f;
    int noteHero = 0;
    SpriteRef iconSale;
    std::vector<Ref<GameObject>> listObjectHide;
    Ref<GameObject> modelIdelStun, modelIdelWin, modelIdelLose;

    // ---- animation: the player and the clip of each action per run family
    Ref<ClipPlayer> aniHero;
    ClipRef aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket,
        aniRunRocketMagnet, aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus;
    ClipList aniJumpPower, aniJumpMagnetPower, aniJumpSkisPower, aniJumpSkisMagnetPower,
        aniJumpNormal, aniJumpMagnet, aniJumpSkis, aniJumpSkisMagnet;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    ClipRef aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftRocket,
        aniRightRocket, aniLeftRocketMagnet, aniRightRocketMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    ClipRef aniLeftSkis, aniRightSkis, aniLeftSkisMagnet, aniRightSkisMagnet;
    ClipRef aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    ClipRef aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket,
        aniFallJumper, aniFallCable;
    ClipRef aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    ClipRef aniMoveUp, aniMoveDown, aniDriver;
    ClipRef aniIdleMenu, aniActionMenu, aniOhNoMenu;
    ClipRef aniSideLeft, aniSideRight;
    ClipRef aniCallSkis;
    float numSpeedAni = 3.0f;  // base playback speed
    float numSpeedAct = 2.0f;  // action speed factor of moves, jumps and pushes
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;

    // ---- body and run state
    Ref<GameObject> myCollider;  // scaled and shifted while rolling
    float originScaleY = 1.0f, originScaleX = 1.0f, originPointY = 0.5f;
    StatusHero statusHero = StatusHero::run;
    int onlyShowMenu = 0;  // > 0: a display copy that the update and restart leave alone
    bool isDown = false;   // rolling
    bool hideMeshBonus = false;
    bool overBonusRoad = false;
    Ref<GameObject> skisHide;  // hoverboard model hidden during a flight

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<HeroController>& table);

    // ---- animation (HeroAnimation chooses the clips)
    // Plays a clip and records it as `typeAni`; speed = numSpeedAni * speedMore + speedAdd,
    // capped at maxSpeed unless that is -1. Nothing without a player or a clip.
    void CallAniNew(const ClipRef& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    // Plays a clip on a display copy; its duration in seconds at that speed (0 if nothing
    // played). Leaves mesAniRunNow alone.
    float CallAniMenu(const ClipRef& aniClip, float speedAni, bool loopAni);
    bool CheckAniRunBasic() const;        // a running clip (runNormal ... runJumper) started last
    bool CheckAniAllowReturnRun() const;  // no jump or fall clip started last
    bool CheckAniAllowJump() const;       // no jump clip started last, and not flying
    bool CheckAniAllowDown() const;       // not flying
    bool CheckAniAllowSkis() const;       // no hoverboard and not flying
    // The frame's first step: balloon hand-overs, the crash panel, and running again once a
    // one-shot clip has ended.
    void ReturnRunBasic();
    // Back to the family's running clip and the run state (autoReturn: only after a clip that
    // allows it); replays the buffered move.
    void SetReturnRunBasic(bool autoReturn);
    // The fall clip of the family, when it has one; statusHero = fall in every case.
    void SetAniFalling();
    // The run family from the power-up flags (hoverboard, magnet); plays nothing.
    void SetAniAfterFall();

    // ---- movement
    // Ends a roll: the collider back to full height; then the fall check after an action.
    // True when a fall began.
    bool ResetDown(bool addFore, bool checkDown);
    // A move left over from a refused swipe, replayed when the runner is free again.
    void AutoControlLast();
    // Ends a slowdown: Modules.speedAddMoreUse back to at least 1.
    void RemoveSpeedSlow();
    // When a move or roll ends: starts a fall over a gap. True when a fall began.
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    // The balloon ride's cruise at the top, once the rise clip has ended.
    void FlyBalloon();
    // The crash beside the track, once its clip has ended: the cracked-glass panel.
    void ShowPanelCrack();

protected:
    void Awake() override;
    void Update() override;

private:
    void AddClipsToPlayer();
    // The main camera's follower (the object "MainCamera"), found once; nullptr without one.
    CameraController* MainCamera();
    // The camera's lag back to its normal value.
    void ResetCameraLag();

    Ref<CameraController> cameraFollow;
};
