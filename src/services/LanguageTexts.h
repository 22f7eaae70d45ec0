#pragma once

#include <string>
#include <vector>

// Every text the player sees, in one language. The game keeps one of these per
// supported language and shows the one of the language chosen in the settings.
// Texts may carry colour tags (<color=green>...</color>) that the UI renders.
struct LanguageTexts {
    // How the language chooser lists this language, and the code the settings store.
    std::string listLanguage;
    std::string listLangShort;

    // Fontconfig names: font A for titles, buttons and labels, font B for explanations.
    std::string fontFamilyA;
    std::string fontFamilyB;

    // Main menu, dialogs of the menu, settings and sharing.
    std::string menuWaitMoment;
    std::string menuTapToPlay;
    std::string menuComingSoon;
    std::string menuGetFree;
    std::string menuOn;
    std::string menuOff;
    std::string menuLow;
    std::string menuMedium;
    std::string menuHigh;
    std::string menuFriend;
    std::string menuCountry;
    std::string menuApply;
    std::string menuCancel;
    std::string menuUpVideo;
    std::string menuMissions;
    std::string menuChallenge;
    std::string menuTitleMissions;
    std::string menuTitleChallenge;
    std::string menuNoMissions;
    std::string menuNoChallenge;
    std::string menuNoteMissions;
    std::string menuNoteChallenge;
    std::string menuTopRun;
    std::string menuHero;
    std::string menuShop;
    std::string menuOnline;
    std::string menuPlay;
    std::string menuGetHoverboard;
    std::string menuGetKeys;
    std::string menuShare;
    std::string menuButtonShare;
    std::string menuNoteShare;
    std::string menuInvite;
    std::string menuButtonInvite;
    std::string menuNoteInvite;
    std::string menuFindOpponents;
    std::string menuRate;
    std::string menuButtonRate;
    std::string menuNoteRate;
    std::string menuNoteHoverboard;
    std::string menuNoteKeys;
    std::string menuPleaseWait;
    std::string menuClickView;
    std::string menuSetting;
    std::string menuLanguage;
    std::string menuBGMusic;
    std::string menuActionSound;
    std::string menuLevelEffect;
    std::string menuSkyEffect;
    std::string menuSensitivity;
    std::string menuSpeedJump;
    std::string menuCompititor;
    std::string menuCurvedWorld;
    std::string menuPrivacyPolicy;
    std::string menuQuitGame;
    std::string menuInforDetail;
    std::string menuInforStart;
    std::string menuInforEnd;
    std::string menuMessageInvite;
    std::string menuTitleInvite;

    // During a run: banners, tutorial, pause and save-me.
    std::string playBonus;
    std::string playRoad;
    std::string playWinTop;
    std::string playLoseTop;
    std::string playWinDown;
    std::string playLoseDown;
    std::string playYouWin;
    std::string playYouLose;
    std::string playCoins;
    std::string playWinXTimes;
    std::string playBonusTitle;
    std::string playBonusButton;
    std::string playBonusContent;
    std::string playHighScore;
    std::string playSwipeLeft;
    std::string playSwipeRight;
    std::string playSwipeUp;
    std::string playSwipeDown;
    std::string playUseHoverboard;
    std::string playUseHoverbike;
    std::string playBeginMove;
    std::string playSaveMe;
    std::string playSetting;
    std::string playGoHome;
    std::string playScore;
    std::string playStartIn;
    std::string playKeyNeed;

    // Runners and boards page.
    std::string heroCharacters;
    std::string heroHoverboard;
    std::string heroNotEnough;
    std::string heroSelected;
    std::string heroUnlocked;

    // Results and leaderboards.
    std::string topScore;
    std::string topNoName;
    std::string topDoubleCoin;
    std::string topLoading;
    std::string topTopFriend;
    std::string topTopCountry;
    std::string topTopWorld;
    std::string topTopMultiplayer;
    std::string topLoginFacebook;
    std::string topNoteGetStart;
    std::string topNoteGetEnd;

    // Shop and upgrades.
    std::string shopButtonBuy;
    std::string shopBuyItem;
    std::string shopUpgrades;
    std::string shopBuyCoin;
    std::string shopBuyKey;
    std::string shopSingleUse;
    std::string shopTotal;
    std::string shopUseRight;
    std::string shopNotEnough;
    std::string shopMaxLevel;
    std::string shopMaxNumber;
    std::string shopStartPurchase;
    std::string shopEndCoinPurchase;
    std::string shopEndKeysPurchase;
    std::string shopHoverboard;
    std::string shopChestBox;
    std::string shopHeadStart;
    std::string shopScoreBooster;
    std::string shopJetpack;
    std::string shopSneaker;
    std::string shopCoinMagnet;
    std::string shop2xMultiplier;
    std::string shopHoverbike;
    std::string shopDetailUpgrades;
    std::string shopDetailHoverboard;
    std::string shopDetailChestbox;
    std::string shopDetailHeadstart;
    std::string shopDetailScoreBooster;

    // Best-score page and mystery box.
    std::string otherNewHighScore;
    std::string otherTapContinue;
    std::string otherTapOpen;

    // Reminder notification.
    std::string notifiTitle;
    std::string notifiContent;

    // Shown once when the saves cannot be written this session (the game goes on in memory).
    std::string noticeSaveProblem;

    // Description cards (lines separated by "\n") and item names shown by several pages.
    std::vector<std::string> heroInfoHero;        // 7 cards, runner order (see CardTable)
    std::vector<std::string> heroInfoHoverboard;  // 10 cards, board order (see CardTable)
    std::vector<std::string> shopPackage;         // 3 purchase packages, smallest first
    std::vector<std::string>
        otherNameItemBonus;  // 5 prize names: coins, keys, hoverboard, headstart, score booster
    std::vector<std::string> otherInfoItemBonus;  // 5 prize explanations, same order

    // The settings of the desktop game: the two pages of the settings dialog, its window,
    // frame and sound settings, and the note shown when the graphics are drawn in software.
    std::string menuTabGame;
    std::string menuTabSystem;
    std::string menuFullscreen;
    std::string menuVsync;
    std::string menuFrameLimit;
    std::string menuNoLimit;  // the frame limit's value when there is none
    std::string menuMasterVolume;
    std::string menuAntiAliasing;  // says that it applies at the next start
    std::string menuAuto;          // the anti-aliasing's value when the game chooses
    std::string menuSoftwareNote;
    // The controls page of the settings: its tab, the actions a key can be bound to, the button
    // back to the default keys, the request for a key, the heading of a key taken from another
    // action, and what the page says after the defaults are back.
    std::string menuTabKeys;
    std::string menuKeyMoveLeft;
    std::string menuKeyMoveRight;
    std::string menuKeyJump;
    std::string menuKeyRoll;
    std::string menuKeyHoverboard;
    std::string menuKeyPause;
    std::string menuKeyBack;
    std::string menuKeysDefault;
    std::string menuKeyPress;
    std::string menuKeyMoved;
    std::string menuKeysReset;

    // The pause dialog's title and resume button, and the keys the save-me offer shows.
    std::string playPaused;
    std::string playResume;
    std::string playKeysOwned;
};

// One factory per edition. gameName is the title quoted by some texts; coinBonusInvite is
// the reward per invited friend quoted by the invitation note.
LanguageTexts MakeLanguageEnglish(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageRussian(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageFrench(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageGerman(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageSpanish(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguagePortuguese(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageArabic(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageJapanese(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageKorean(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageChinese(const std::string& gameName, int coinBonusInvite);
LanguageTexts MakeLanguageVietnamese(const std::string& gameName, int coinBonusInvite);
