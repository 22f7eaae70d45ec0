#pragma once
// The main screen, on the main camera: where every run begins and to which every run returns.
// It publishes the scene's shared panels and texts into Modules when it wakes, resets the scene
// to the menu with a fresh runner, carries a run from the tap to play through the camera's start
// animation (whose end event calls StartMainGame) and the short walk-in to play, opens the
// dialogs and pages of the menu buttons, answers the back key unless a dialog is open, shows the
// rival, tutorial, missions and challenge panels during a run, and reads the player's swipes and
// double taps (the touch area, the mouse on the desktop) and the keyboard and gamepad actions.
// Pauses a run when the window loses the focus. Main thread only.
//
// Files: PageMainGame.cpp (wake, reset, the start of a run, the frame), PageMainGameMenu.cpp
// (buttons, counters, panels, language), PageMainGameInput.cpp (touch, keys, pad, focus),
// PageMainGameChaser.cpp (the chaser and the police car of each run),
// PageMainGameBoosts.cpp (the boost buttons).
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Animator;
class EnemyController;
class HeroController;
class SwipeThresholds;
class Text;
class TouchArea;

// Which way a press has moved far enough to count as a swipe.
enum class SwipeDirection { none, left, right, up, down };

class PageMainGame : public Component<PageMainGame> {
public:
    static constexpr const char* className = "PageMainGame";

    // ---- page containers and the two interface groups of the screen
    Ref<GameObject> containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox;
    Ref<GameObject> containUIMenu, containUIPlay;
    // ---- texts: menu totals and counters, the running HUD, the buy-keys labels
    Ref<Text> textTotalSkis, textTotalKeys, textSkis, textKey;
    Ref<GameObject> textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    Ref<Text> textNeedKeys, textTotalKeySave;
    // ---- in-run containers and templates
    Ref<GameObject> containMesItems, containButtonBuy, containEffectAddPoint, panelShowEatItemsLeft,
        panelShowEatItemsRight, panelShowBuyItems, panelEffectAddPoint;
    // ---- panels
    Ref<GameObject> panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions,
        panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, panelBGEffectBonus,
        panelTextEffectBonus, panelTextEffectWinLose;
    // ---- dialogs (each may be absent from a scene)
    Ref<GameObject> mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting,
        getSkisBox, getKeysBox, missionsBox, challengeBox, listLanguageBox, rateBox, shareFBBox,
        inviteFBBox, networkBox, roomBox, bonusFirstBox, findOpponentsBox, resultOnlineBox;
    // The notice a menu button opens while its page is still to come; its child "Title" is
    // set to the button's name.
    Ref<GameObject> comingSoonBox;
    // ---- models and places
    // Runner templates when the catalogue (Modules.listHeroUse) has none; the first whose
    // HeroController.idHero is the chosen runner is copied for each run.
    std::vector<Ref<GameObject>> heroTemplates;
    Ref<GameObject> enemyLeft;
    glm::vec3 pointStartEnemyLeft{0.0f};
    Ref<GameObject> policeCar;
    glm::vec3 pointPoliceCar{0.0f};
    Ref<GameObject> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    Ref<GameObject> parentCam, parentSkis, parentKey;
    // Where the runner appears for the walk-in when it has no pointShowHero, from its place: on
    // the pavement to its right (the runner keeps to z = 0, so it steps in across the lanes).
    glm::vec3 walkInFrom{3.0f, 0.0f, 0.0f};
    // ---- effects and buttons
    Ref<GameObject> parSpeedFly, parReborn, parSkisCollider, parentResultOnline, butShareVideo,
        buttonPause;
    // The whole-screen area swipes start on.
    Ref<TouchArea> touchArea;

    // ---- run-time state
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5;  // seconds to wait for rival data before the rival panel shows anyway
    int Runtime = 0;
    bool mesAniStart = false;  // the walk-in is playing
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0.0f;
    Ref<GameObject> createEnemyLeft, carPolice;
    glm::vec3 pointHeroTarget{0.0f}, pointEnemyLeftTarget{0.0f};
    // ---- touch state (screen pixels, origin lower left)
    glm::vec2 startPos{0.0f};
    glm::vec2 oldTap{-1000.0f, -1000.0f};
    bool firstSwipe = false;
    std::string oldSwipe;
    // The run was paused because the window lost the focus (music muted until play resumes).
    bool pausedByFocus = false;

    static constexpr float walkInSpeed = 7.5f;  // units a second
    static constexpr float doubleTapSeconds = 0.25f;
    static constexpr float doubleTapReference = 10.0f;  // reference pixels

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<PageMainGame>& table);

    // ---- the run (PageMainGame.cpp)
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    // The camera's start animation has ended: the walk-in begins.
    void StartMainGame();
    void CreateCharacters();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    // ---- menu, panels, language (PageMainGameMenu.cpp)
    void ShowMissionsChallenge();
    // ---- boost buttons (PageMainGameBoosts.cpp)
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    // One boost button at (pointX, pointY) of the container, showing `iconButton` and the count
    // totalTime, for codeItem "headStart" or "scoreBooster".
    void CallButtonItemBuy(float pointX, float pointY, SpriteRef iconButton, int totalTime,
                           std::string codeItem);
    void ChangeAllLanguage();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    bool CheckNoMessageShow() const;
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ButtonRateClick();
    void ButtonCloseComingSoon();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void HideCarPolice();
    void ShowRateBox();
    void AudoHideChallenge();
    // ---- input (PageMainGameInput.cpp)
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();
    // The same at a given pointer position (screen pixels): the handlers above read the touch
    // area's pointer; tests and the console give positions of their own.
    void PressAt(glm::vec2 p);
    void HoldAt(glm::vec2 p);
    // The swipe a press from `start` to `p` makes on a screen of `screen` pixels with the
    // thresholds (reference pixels) given; none below them. The stronger axis decides, a tie is
    // vertical.
    static SwipeDirection JudgeSwipe(glm::vec2 start, glm::vec2 p, glm::vec2 screen,
                                     float minSwipeX, float minSwipeY);
    // The double-tap radius in screen pixels: 10 reference pixels of the width.
    static float DoubleTapRadius(glm::vec2 screen);
    // Whether the start scene is running (for the console).
    bool InStartScene() const { return mesAniStart; }
    // The EnemyController of this run's chaser, or nullptr.
    EnemyController* Chaser() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Publish();
    void EndStartScene();
    void WalkInStep(float deltaTime);
    HeroController* Runner() const;
    Animator* CameraAnimator() const;
    // ---- the chase (PageMainGameChaser.cpp)
    void CreatePoliceCar();
    void CreateChaser();
    void StartChaserWalkIn();
    void WalkChaserIn(float deltaTime);
    void RestartChaser();
    void PlayButtonSound() const;
    void OpenDialog(GameObject* dialog) const;
    void OpenPage(const Ref<GameObject>& container);
    void OpenComingSoon(const char* what);
    void Swipe(SwipeDirection direction, bool checkMoreMove);
    void UseSkis();
    void ReadKeysAndPad();
    void BackKey();
    void CheckFocus();
    // Without a pause dialog a pause freezes time; the pause or back key or a click resumes.
    void ResumeStandInPause();
    void SetMusicMuted(bool muted);
    glm::vec2 PointerPosition() const;
    glm::vec2 ScreenSize() const;
    SwipeThresholds* Thresholds() const;

    bool dialogShownLastFrame = false;  // a dialog open at the end of the last frame
    float musicVolume = 1.0f;           // the music's volume before a focus loss muted it
    bool musicMuted = false;
};
