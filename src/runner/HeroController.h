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

#include <glm/vec3.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "runner/StatusHero.h"
#include "runner/TypeAniRun.h"
#include "runner/TypeCollider.h"
#include "state/TypeItems.h"
#include "track/TypeFalling.h"

class BarrierInformation;
class CameraController;
class ClipPlayer;
class Collider;
class GameObject;
class ItemInformation;
class Rigidbody;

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

    // ---- body, lanes, jumps and their tuning (speeds are multiplied by numSpeedAct)
    Ref<GameObject> pointCheckRay;  // origin of the ground, ceiling and ground-height rays
    Ref<GameObject> pointShowHero;
    float moveLeftRight = 5.0f;       // lane spacing: lane n is centred at x = n * moveLeftRight
    float speedMoveLeftRight = 1.0f;  // lateral units per second / numSpeedAct
    float speedMoveBack = 1.0f;       // bounce-back speed factor
    float jumpNormalHeight = 5.0f;    // rise of a normal jump
    float speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f;  // rise of a sneaker jump
    float speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f, jumpJumperHeight = 20.0f, jumpCableHeight = 20.0f;  // absolute
    float speedJumpRocket = 1.0f, speedJumpJumper = 1.0f, speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f;  // absolute height of the bonus-road jump
    float speedJumpBonus = 1.0f;
    float balloonHeight = 100.0f;
    float speedBalloonFly = 1.0f;
    Ref<GameObject> mySkis;      // this runner's hoverboard model
    Ref<GameObject> myCollider;  // the collider's object: half height while rolling
    float originScaleY = 1.0f, originScaleX = 1.0f, originPointY = 0.5f;  // taken at creation

    // ---- run state
    StatusHero statusHero = StatusHero::run;
    int onlyShowMenu = 0;       // > 0: a display copy that the update and restart leave alone
    int addMoreMove = 0;        // buffered move: 0 none, 1 left, 2 right, 3 jump, 4 roll
    bool isDown = false;        // rolling
    bool mesStartMove = false;  // a lane change is in progress
    float speedMove = 1.0f;
    bool doneMoveLeftRight = true;   // no lane change pending
    bool stopMoveLeftRight = false;  // lateral motion frozen by a bounce back
    int sightCheckMove = 1;          // -1 left, +1 right
    bool mesStartJump = false;       // the jump arc runs (climb or apex hang)
    float speedJump = 1.0f;
    bool doneJumpHero = true;     // not in a jump
    bool checkFalling = false;    // falling, awaiting a landing
    float timeLerpJump = 100.0f;  // camera lag of the jump
    float maxHeightJump = 100.0f;
    float timeBeginJump = 0.0f;                               // climb slowdown divisor, 1 to 1.5
    float timeFallJumper = 2.0f, countTimeFallJumper = 0.0f;  // apex hang of a trampoline jump
    float timeFallPower = 0.3f, countTimeFallPower = 0.0f;    // ... of a sneaker jump
    float timeFallNormal = 0.2f, countTimeFallNormal = 0.0f;  // ... of every jump
    bool hideMeshBonus = false;
    bool overBonusRoad = false;
    bool mesStartBack = false;  // a bounce back is in progress
    float speedBack = 1.0f;
    bool doneBackHero = true;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;      // wall ride: 0 none, 1 left wall, 2 right wall
    glm::vec3 oldPointBefore{0.0f};  // where a bounce back returns to
    int numberLaneOld = 0;           // lane the runner is in (or leaving): -1, 0, 1
    int numberLaneNew = 0;           // lane it is moving to
    TypeCollider typeCollider = TypeCollider::top;
    int checkEnterExitCol = 0;  // identity of the ground touched last
    std::vector<Ref<Collider>> listCollCheck;
    std::string valueChallenge;
    int indexChallenge = -1;
    Ref<GameObject> itemCamera;
    Ref<GameObject> skisHide;  // hoverboard model hidden during a flight
    Ref<GameObject> skisNow;
    Ref<GameObject> myHotAirBalloon;
    float speedFlying = 1.0f;
    float timeFlying = 0.0f;
    float runTimeFlying = 0.0f;
    bool isFlying = false;
    bool mesFlyBalloon = false;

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

    // ---- runs and swipes (HeroControllerMoves.cpp)
    // A display copy (indexValue > 0) loses its body at once and ignores update and restart.
    void SetupShowMenu(int indexValue);
    // Ready for a run or after a revival: centre lane, running, the ceiling check started.
    void ReStart();
    void ResetStatus();  // no lane change, jump or bounce back pending
    // The four swipes. checkMoreMove: a move that cannot start now is buffered (one slot).
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    // Replays the buffered move, while playing.
    void AutoControlLast();
    // Starts the jump arc of the current case (normal, sneakers, flights, bonus road).
    void JumpHero();
    // At the apex: hangs, then lets the runner fall.
    void SetFallJumpHero();
    // Ends a roll: the collider back to full height; then the fall check after an action.
    // True when a fall began.
    bool ResetDown(bool addFore, bool checkDown);
    // When a move or roll ends: a fall over a gap begins. True when it did.
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    // Whether the ground is within heightCheck below the runner (true with no ground at all).
    bool CheckNearGround(float heightCheck);
    // Landing on the ground from above (called by the contact logic).
    void HandleOnTerrain();
    // A bounce back to the lane left last, at timeMore times its speed.
    void BackHero(float timeMore);
    // Starts a bounce back unless one is pending, freezing the lane change.
    void HandleBackHero(float timeMore);
    glm::vec3 GetOldPoint() const { return oldPointBefore; }
    // Height of the running surface under the track centre.
    float GetGroundNear();
    // Every 0.5 s: a roof above locks the head start, the open sky unlocks it.
    void CheckCeintBlock();
    // Body modes and pushes.
    void SetRigibodyNormal();          // dynamic, gravity and interpolation on
    void RemoveForceHero(bool sleep);  // stops the body (and puts it to sleep)
    void AddForceHero(float value);    // a downward push of value * speedGame * numSpeedAct
    void RemoveSpeedSlow();            // ends a slowdown: speedAddMoreUse at least 1
    // The balloon ride's cruise at the top, once the rise clip has ended.
    void FlyBalloon();
    // The crash beside the track, once its clip has ended: the cracked-glass panel.
    void ShowPanelCrack();

    // ---- contacts and crashes (HeroControllerContacts.cpp)
    // A contact with an obstacle's object: classified into typeCollider, then a landing, a
    // bounce back, a stumble, a wall ride, a crash or nothing.
    void OnCollisionEnter(const Collision& collision) override;
    // A crash of that kind: its clip, the game over and the offer to continue after a delay.
    void ColliderWithBarrier(TypeFalling typeDie);
    // A stumble: the chaser closes in one step (a catch at 0) and the track slows.
    void ColliderObjectSlowSpeed();
    // A crash the hoverboard absorbs: the obstacles around are cleared and the board is lost.
    void RebornSkis();
    // listCollCheck = the obstacles within 15 of the runner.
    void GetCollWhenBack();
    // The chaser falls back one step (at most to 2).
    void UpdateFarEnemy();
    // Opens the offer to continue (scheduled by name after a crash).
    void ShowBoxSaveMe();
    // Ends the run without a crash (an online match decided).
    void SetStopGame();
    // The camera follows the runner again, with its normal lag.
    void SetBackObjectFollow();
    // The end of the bonus road (a fall on it, or a crash): comes with the bonus road.
    void SetDownBonusRoad(int typeDown);

    void OnCollisionExit(const Collision& collision) override;

    // ---- pickups (HeroControllerItems.cpp)
    // The effect of a pickup (useBuy false, pointXItems the pickup's x) or of a bought boost
    // (useBuy true, pointXItems the runner's x): counters here, power-ups in StartPowerUp.
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    // The runner's trigger touching a pickup: collected while playing.
    void OnTriggerEnter(Collider& other) override;
    // One coin more for the run, shown on the coin counter (a coin touched or pulled in).
    static void AddCoinPlayer();
    // Hides the challenge panel again (scheduled after a letter is taken).
    void AudoHideChallenge();

    // ---- power-ups (HeroControllerPowerUps.cpp, flights in HeroControllerFlights.cpp)
    void UseSkis();       // the hoverboard, by a double tap; refused silently when not allowed
    void ResetItemUse();  // a revival: every carried model off, the multiplier's share back
    // The end of one power-up: its flag, its carried model and (setAni) the family's clip.
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    // Ends every timer panel of that kind, with its effect (the panel's removal call follows
    // when it closes).
    void RemoveProgress(TypeItems codeItem);
    // Whether a jetpack or hoverbike timer panel is still shown: a flight hovers at its top.
    static bool FlightPanelShown();
    // The flight effect: the track at speedAddUseRocket * speedMore, the speed lines, and a
    // collider twice as wide (to catch coin trails); and its end.
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    // Puts the runner in the lane of a pickup at x = pointItems, overriding any lane change.
    void SetLaneFollowItem(float pointItems);
    // The lane (-1, 0, 1) of a pickup at x: x rounded half to even, then clamped.
    static int LaneOfItem(float pointItems);
    // Run-family changes of the power-ups (each plays the new family's running clip).
    void SetAniAddMagnet();
    void SetAniAddRocket();
    void SetAniAddJumper();
    void SetAniAddCable();
    void SetAniRemoveSkis();
    void SetAniRemoveMagnet();
    // The end of a flight: its fall clip, then the family from the flags.
    void SetAniRemoveJumperRocketCable();
    void UpdateXPoint();  // the multiplier label ("x" and xPointPlayer), scheduled by name
    void RemoveGuide();   // the tutorial's panel away, the missions and challenge shown
    // The power-up methods that may be called by name (timers, panels, the console).
    static void DeclarePowerUpMethods(MethodTable<HeroController>& table);
    // The identity of an object as checkEnterExitCol records it.
    static int IdentityOf(const GameObject& object);

protected:
    void Awake() override;
    void Update() override;

private:
    void AddClipsToPlayer();
    Rigidbody* Body();
    bool Flying() const;
    // Lane changes, the jump arc and the bounce back, one step a frame.
    void MoveHero(bool moveLeft);
    void RunMoveHero();
    void SetDoneMoveLeftRight();
    void RunJumpHero();
    void RunBackHero();
    void SetDoneBackHero();
    void RunFlyBalloon();
    // The body moved toward `target` by at most `maxStep` (a straight-line step).
    void MoveToward(const glm::vec3& target, float maxStep);
    // The collider at `share` of its height and of its middle's height (0.5 while rolling).
    void SetColliderHeight(float share);
    // The camera pitch of a climb: down 70 degrees a second, not below 0.
    void TiltCameraDown();
    // Advances the tutorial when `action` (0 left, 1 right, 2 jump, 3 roll) is its step.
    void GuideStep(int action);
    void SetAllowHoverbike(bool allow);
    // The main camera's follower (the object "MainCamera"), found once; nullptr without one.
    CameraController* MainCamera();
    // The camera's lag back to its normal value.
    void ResetCameraLag();

    // Contacts: the class of a contact from its point, then the obstacle's kind (which may
    // record the ground touched).
    TypeCollider ClassifyContact(const Collision& collision,
                                 const BarrierInformation* barrier) const;
    TypeCollider ApplyBarrierKind(TypeCollider type, const GameObject& other,
                                  const BarrierInformation* barrier);
    void DispatchContact(const BarrierInformation* barrier);
    void SideHit(bool left, const BarrierInformation* barrier);
    // A side contact on the hoverboard with an obstacle it rides: up along the wall.
    void JumpSkisWall(bool left);
    // Whether the runner stands inside the box of one of listCollCheck.
    bool InsideNearbyObstacle();

    // Pickups: the counters and tokens of a collected kind (HeroControllerItems.cpp).
    void CountPickup(TypeItems codeItem);
    // What touching a pickup does to it (and to the runner, the camera, the tunnel lock) before
    // its effect; false when it has no effect to run (ignored, or a gate or a tunnel marker).
    bool TakePickup(ItemInformation& item);
    // A balloon: the runner takes a copy of it along (myHotAirBalloon), its trigger off.
    void TakeBalloon(GameObject& balloon);
    // A gate with a camera point: the camera follows the point for a moment.
    void FollowGate(ItemInformation& gate);
    // The gate's item back on its arch, where it was, once the camera is back: the arch is
    // pooled with its segment, and the next time it is laid out its gate works again.
    void ReturnGate();
    // The token kinds: a mission advanced, a challenge letter counted in order.
    void AdvanceMission();
    void AdvanceChallenge();
    Ref<GameObject> gateParent;         // the arch the followed gate's item was taken off
    glm::vec3 gateLocalPosition{0.0f};  // and its place on it

    // Power-ups: the start of a power-up kind (HeroControllerPowerUps.cpp).
    void StartPowerUp(TypeItems codeItem, float pointXItems, bool useBuy);
    void StartSneakers();
    void StartMagnet();
    void StartJetpack(float pointXItems);
    void StartHoverbike(float pointXItems);
    void StartTrampoline(float pointXItems);
    void StartXPoint();
    void StartScoreBooster();
    // A copy of a carried model's template on its bone, named `nameItem` (none without one).
    GameObject* AttachModel(const Ref<GameObject>& itemTemplate, const char* nameItem);
    void RemoveModel(const char* nameItem);
    // The hoverboard's tutorial step (step 4 to 5); false when the board may not be used yet.
    bool GuideSkisStep();
    // The flight's fall at the end of its apex: the flight ends (trampoline, jetpack, hoverbike).
    void EndFlightAtFall();

    Ref<CameraController> cameraFollow;
    std::vector<Collider*> nearby;  // overlap results, kept so a query allocates only once
    Ref<Rigidbody> myBody;
};
