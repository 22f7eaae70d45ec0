#pragma once
// The game's one global state record: everything more than one component needs (wallet and
// inventory, the current run, power-up flags and durations, upgrade levels, settings, track
// progress, online data, missions and challenges, shared scene objects and sounds, tuning
// constants), with the operations shared across the game. Main thread only; nothing is locked.
//
// Fields take their defaults at first use; the start-up load (LoadDataSave) then replaces the
// saved ones. ResetToDefaults() restores every field to its initial value (tests use it).
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/FieldType.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"
#include "platform/device/LocalDateTime.h"
#include "platform/render/Sprite.h"
#include "state/StatusGame.h"
#include "state/TypeItems.h"

class GameObject;
class AudioSource;

// A mission catalogue entry: the icon of its item and the token placed on the track.
struct ListMissionsClass {
    SpriteRef icon;
    Ref<GameObject> model;
    void Reflect(FieldVisitor& v);
};

// A challenge catalogue entry: one letter and its token on the track.
struct ListChallengeClass {
    std::string value;
    Ref<GameObject> model;
    void Reflect(FieldVisitor& v);
};

// Scene references to interface labels and holders are object references until the components
// they name exist in the engine.
class Modules {
public:
    // ---- save format
    static inline int versionCode = 2;

    // ---- wallet and inventory (saved)
    static inline int totalCoin = 0;
    static inline int totalKey = 10;
    static inline float totalScore = 100.0f;
    static inline int totalSkis = 5;
    static inline int totalScoreBooster = 0;
    static inline int totalHeadStart = 0;
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "001";
    static inline std::vector<std::string> listHeroUnlock{"001"};
    static inline std::vector<std::string> listSkisUnlock{"001"};
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int levelUpgradeSkis = 0;
    static inline int bonusFirst = 0;
    static inline int bonusWin = 0;
    static inline int totalWin = 0;
    static inline std::string bonusFacebook = "No";
    static inline int coinMaxInvite = 5000;
    static inline std::string gameGuide = "YES";

    // ---- caps and constants of the economy
    static inline int maxLevelItem = 10;
    static inline float timeAddPerLevel = 3.0f;
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 7;
    static inline int coinBonusInvite = 300;
    static inline std::string codeSkisReward = "002";
    static inline std::string codeHeroReward = "002";
    static inline glm::vec2 numberSkisBonus{1, 3};
    static inline glm::vec2 numberKeyBonus{1, 2};
    static inline int timeShowInterstitial = 1;

    // ---- power-up durations at level 0: (min, max) seconds
    static inline glm::vec2 timeUseSkis{10, 12};
    static inline glm::vec2 timeUsePower{5, 10};
    static inline glm::vec2 timeUseMagnet{5, 10};
    static inline glm::vec2 timeUseRocket{5, 10};
    static inline glm::vec2 timeUseXPoint{5, 10};
    static inline glm::vec2 timeUseCable{5, 10};

    // ---- run state
    static inline StatusGame statusGame = StatusGame::menu;
    static inline bool startBonusRoad = false;
    static inline float speedGame = 0.78f;
    static inline float maxSpeedGame = 1.5f;
    static inline float moreSpeedAni = 0.0f;
    static inline float maxSpeedAni = 1.75f;
    static inline float speedAddMoreUse = 1.0f;
    static inline float speedAddUseRocket = 2.0f;
    static inline float speedSlowCollider = 0.0f;
    static inline int coinPlayer = 0;
    static inline float scorePlayer = 0.0f;
    static inline int xPointPlayer = 1;
    static inline int numberXpoint = 1;
    static inline int timeSaveMe = 0;
    static inline int totalMysteryBox = 0;
    static inline bool showScorePlay = false;
    static inline bool autoTapPlay = false;
    static inline std::string nextPageOpenBox = "ShowAchievement";
    static inline int distanceEnemy = 1;
    static inline int timeFarEnemy = 5;
    static inline bool runAffterDownBonus = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;
    static inline bool startViewOnline = false;
    static inline int stepGuide = 0;
    static inline float totalScoreNow = 0.0f;
    static inline int oldTypeMessage = 2;
    // Ends of a run since the last interstitial (not saved).
    static inline int runTimeShowInterstitial = 0;

    // ---- power-up flags
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useBonus = false;
    static inline bool allowUseHoverbike = true;

    // ---- settings (saved)
    static inline int indexLanguage = 0;
    static inline int autoCheckLang = 1;
    static inline int volumeBackground = 1;
    static inline int volumeAction = 1;
    static inline int reducedEffect = 0;
    static inline int skyEffect = 0;
    static inline int valueSensitivity = 60;
    static inline int countryEnemy = 1;
    static inline int curvedWorld = 1;
    static inline int clickRate = 0;
    static inline int totalUseGame = 0;

    // ---- track progress (saved)
    static inline int indexTypeTerrain = 0;
    static inline int indexRunTerrain = 0;
    static inline float pointRunTerrain = 0.0f;
    static inline float pointHeroTerrain = 0.0f;
    static inline std::string listCodeTerrain;

    // ---- online, social network and server addresses
    static inline std::string fbID = "Null";
    static inline std::string fbName = "Null";
    static inline std::string fbLinkAvatar = "Null";
    static inline SpriteRef fbMyAvatar;
    static inline SpriteRef fbEnemyAvatar;
    static inline std::vector<std::string> fbAvatarEnemy;
    static inline std::vector<std::string> fbNameEnemy;
    static inline std::vector<float> fbHighScore;
    static inline std::string namePlayOnline;
    static inline std::string nameRoomOnline;
    static inline int winNow = 0;
    static inline int loseNow = 0;
    static inline int failNow = 0;
    static inline std::string linkPost = "http://127.0.0.1:8080/PostScoreQZ.php";
    static inline std::string linkGet = "http://127.0.0.1:8080/GetScoreQZ.php";
    static inline std::string linkGetCountry = "http://127.0.0.1:8080/GetScoreCountryQZ.php";
    static inline std::string linkGetDataMultiplayer =
        "http://127.0.0.1:8080/GetDataMultiplayerQZ.php";
    static inline std::string linkGetMissions = "http://127.0.0.1:8080/GetMissions.php";
    static inline std::string linkGetChallenge = "http://127.0.0.1:8080/GetChallenge.php";
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10.0f;
    static inline std::string linkStoreGame = "?index=0";
    static inline std::string linkIconGame = "http://127.0.0.1:8080/Others/Icons/IconMarovin.png";
    static inline std::string linkChange = "http://127.0.0.1:8080/Others/ChangeLink.php";
    static inline std::string itemBonusViewAds = "Skis";
    // The privacy-policy page the settings open (build setting "privacyPolicy").
    static inline std::string linkPrivacyPolicy = "http://127.0.0.1:8080/PrivacyPolicy.html";

    // ---- missions and challenges
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;
    static inline std::string dataMissionsUse;
    static inline std::string dataChallengeUse;
    static inline std::string dataMissionsNew;
    static inline std::string dataChallengeNew;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeOld;
    static inline int indexItemMissions = 0;
    static inline int totalItemMissions = 0;
    static inline int runItemMissions = 0;
    static inline int indexBonusMissions = 0;
    static inline int totalBonusMissions = 0;
    static inline std::vector<std::string> listTextRequire;
    static inline std::vector<std::string> listTextColect;
    static inline int indexBonusChallenge = 0;
    static inline int totalBonusChallenge = 0;
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;

    // ---- audio
    static inline std::vector<Ref<AudioSource>> audioSource;
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    static inline float pitchCoin = 0.95f;
    static inline float numChangePith = 0.04f;
    static inline float oldTime = 0.0f;
    static inline float oldTimePlayCoin = 0.0f;
    static inline AudioClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay,
        audioOpenBox, audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider,
        audioColliderDie, audioSurprise, audioShowMessage, audioRocket, audioCable, audioTrapoline,
        audioBrokenGlass, audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox,
        audioPoStart, audioPoNear, audioPoFar;

    // ---- images
    static inline std::vector<SpriteRef> listIconItem;
    static inline std::vector<SpriteRef> listIconBonus;
    static inline SpriteRef iconHeadStart, iconScoreBooster, iconAvatarNull;

    // ---- scene references
    static inline Ref<GameObject> mainCharacter, itemSkis, itemShoeLeft, itemShoeRight, itemMagnet,
        itemRocket, itemCable;
    static inline Ref<GameObject> textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    static inline Ref<GameObject> panelShowEatItemsLeft, panelShowEatItemsRight,
        panelEffectAddPoint;
    static inline Ref<GameObject> panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions,
        panelChallenge, panelBonus, panelCrackGlass, panelBGEffectBonus, panelTextEffectBonus,
        panelTextEffectWinLose, parentResultOnline, panelFakeCity;
    static inline Ref<GameObject> containMesItems, containButtonBuy, containEffectAddPoint;
    static inline Ref<GameObject> mesSaveMeBox, mesNotEnoughKey, bonusFirstBox, resultOnlineBox;
    static inline Ref<GameObject> containMainGame, containHeroConstruct, containAchievement,
        containShopItem, containHighScore, containOpenBox;
    static inline Ref<GameObject> parReborn, parSkisCollider, parSpeedFly;
    static inline Ref<GameObject> listResources, poolTerrains, poolOthers, facebookController;
    static inline std::vector<Ref<GameObject>> listHeroUse, listSkisUse;
    // The main screen's touch input, whose swipe thresholds the sensitivity shifts (the object
    // of its SwipeThresholds, bound at its wake).
    static inline Ref<GameObject> swipeInput;

    // ---- tuning constants
    static inline float rangeReborn = 100.0f;
    static inline float rangeRunObj = 100.0f;
    static inline float rangeShowCoin = 50.0f;
    static inline float rangeTakeOff = 30.0f;
    static inline float rangeHireBack = 10.0f;
    static inline float timeShowChest = 1.5f;
    static inline glm::vec2 KTCScenes{480, 800};
    static inline Color colorListLine{235.0f / 255.0f, 235.0f / 255.0f, 235.0f / 255.0f, 1.0f};

    // ---- the record itself
    static void Reflect(FieldVisitor& visitor);
    static const StaticMethodTable& Methods();
    static void ResetToDefaults();
    // Server, link-server and privacy-policy addresses from the build settings ("scoreServer",
    // "linkServer", "privacyPolicy").
    static void ApplyBuildSettings();

    // Duration range, in seconds, of a power-up at the player's current upgrade level.
    static glm::vec2 GetTimeItemUse(TypeItems codeItem);

    // ---- saved data (ModulesSaveData.cpp)
    static void LoadDataSave();
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelRocket();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveSettingValue();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveBonusWinFirst();
    // The local date and time as six plain integers under firstSave + "Year", ... "Second".
    static void SaveNewDateTime(std::string firstSave);
    static LocalDateTime LoadOldDateTime(std::string firstSave);
    // Seconds since the stamp `firstSave` as the local clock really ran (daylight-saving changes
    // between them count as they happened); negative only when the clock was set back.
    static double SecondsSinceDateTime(std::string firstSave);

    // ---- sounds (ModulesSound.cpp)
    // Plays a one-shot sound on the first idle source of the pool (cutting the first source when
    // all are busy); a coin sound rises in pitch through a quick series of coins. Nothing plays
    // with sound effects off.
    static void PlayAudioClipFree(AudioClipRef audio, bool typeCoin);
    // Loops a clip (the music) on the object's own sound source, at the music volume.
    static void PlayAudioClipLoop(AudioClipRef audio, GameObject* tran);

    // ---- scene and sound helpers (ModulesHelpers.cpp)
    // The first descendant of obj (not obj itself) named `name`, depth-first; nullptr if none.
    static GameObject* GetChildGameObject(GameObject* obj, const std::string& name);
    // Puts parent (and, when asked, every descendant) on the named layer.
    static void SetLayer(GameObject* parent, const std::string& layerName, bool includeChildren);
    // Attaches a copy of a carried model (its ItemAddHero says where, per body code) to the
    // character's bone, named nameItem; nullptr when the body code or the bone is missing.
    static GameObject* SetModelUseItem(GameObject* tran, const std::string& codeBody,
                                       GameObject* itemAdd, const std::string& nameItem,
                                       bool autoScale);
    // Destroys (at the end of the frame) or hides the carried model named nameItem.
    static void RemoveModelUseItem(GameObject* tran, const std::string& nameItem);
    static GameObject* HideModelUseItem(GameObject* tran, const std::string& nameItem);
    // Switches the renderers of tran's tree on or off, skipping the children named in nameStop
    // and everything under them.
    static void SetAllRenderer(GameObject* tran, const std::vector<std::string>& nameStop,
                               bool status);
    // The swipe-threshold offset of the sensitivity setting: (50 - sensitivity) / 10 * 2, rounded.
    static int SensitivityOffset();
    // Shifts the main screen's swipe thresholds by SensitivityOffset() from their base values;
    // nothing without a main screen.
    static void UpdateValueSensitivity();
    // Fixed physics steps in `seconds`, rounded up.
    static int SecondsToTimePerFrame(int seconds);
    // The game's own integer reader: digits only, no sign; other characters count by their
    // distance from '0' ("-5" reads as -25); wraps at 32 bits; empty is 0.
    static int IntParseFast(const std::string& value);

    // ---- the run lifecycle (ModulesRun.cpp)
    // Every per-run value back to its start and the run panels hidden: the menu state.
    static void ResetGame();
    // The state part of a revival: playing again, power-ups off, one more revival counted.
    static void RebornGame();
    // A paid revival: 2^timeSaveMe keys. False (and nothing changed) when keys are short.
    static bool HandleReborn();
    // The end of a run: coins and best score saved, the track recorded, the next page opened.
    static void HandleGameOver();
    // The keys and stored boosts picked up in the run, saved when it ends (with its coins).
    static void SaveRunPickups();
    // Every timeShowInterstitial-th end of a run asks for an interstitial.
    static void CheckShowAds();
    // Records where the track stood (nothing while the track reports no position).
    static void UpdateIndexRunTerrain();
    // The one-time welcome bonus: 5000 coins and the reward hoverboard, with its notice.
    static void ShowBonusFirst();
    // Allows or locks the head start, showing the lock on its boost button.
    static void SetAllowHoverbike(bool valueSet);
    // The price in keys of the next revival of this run.
    static int PriceSaveMe();
    // How many interstitials were asked for (the adverts layer counts them).
    static inline int interstitialsRequested = 0;

    // ---- run-screen panels (ModulesPanels.cpp)
    // A floating "+N" (a copy of panelEffectAddPoint) under `parent` at `location`, gone after
    // timeDestroy seconds.
    static void ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, GameObject* parent,
                                        float timeDestroy);
    // Shows the timer panel of a power-up: restarts its panel when it has one, else opens a new
    // one in the first free slot of containMesItems (only the right column while boost buttons
    // take the left).
    static void SetPanelShowItem(TypeItems codeItem, SpriteRef icon);
    // The slot a new timer panel takes, given the slots in use.
    static int FreePanelSlot(const std::vector<int>& taken, bool boostsOwned);
};
