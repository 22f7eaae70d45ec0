// Texts of the English edition.
#include "services/LanguageTexts.h"

namespace {

// Joins five values into one multi-line text, one labelled value per line. The values are taken as
// finished text: height and weight must arrive with their units, as in "1.74 m" and "66 kg",
// because nothing is converted or checked here. All five parameters have the same type, so two
// swapped arguments still compile and merely appear under the wrong label. An empty value leaves
// its label standing with nothing after it.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // Each later label brings its own line break in front, so the card has exactly four breaks for
    // five lines and does not end in an empty one. The sum works from left to right and needs a
    // std::string in its first pair: "Name: " plus name gives a string, to which the remaining
    // literals can be added. Two bare literals side by side could not be added.
    return "Name: " + name + "\nFrom: " + from + "\nHeight: " + height + "\nWeight: " + weight +
           "\nHobby: " + hobby;
}

// The board counterpart of RunnerCard, with the same demand for finished values. The order is
// model, length, width, weight: "Curbstone C1", "1.05 m", "0.30 m" and "3.2 kg" give a card of
// four lines, the second being "Length: 1.05 m". Length and width are both plain strings in
// metres, so an exchange of the two goes unnoticed by the compiler; in the list below the larger
// one comes first.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // Label, colon and space are written out here, so a change of wording or spacing reaches every
    // board card at once. The arguments below must therefore hold the bare value, without a label
    // or a line break of their own.
    return "Model: " + model + "\nLength: " + length + "\nWidth: " + width + "\nWeight: " + weight;
}

}  // namespace

// Returns a complete, independent table by value; the name is copied into the texts, so the
// caller's string may go away afterwards. The name appears in menuInforDetail, menuInforEnd and
// notifiTitle, and the invite bonus in menuNoteInvite. Both are fixed at the moment of the call,
// and a later change of either shows only in a newly built table.
LanguageTexts MakeLanguageEnglish(const std::string& gameName, int coinBonusInvite) {
    // Converted first because an int cannot be joined to text directly: a literal plus an int
    // would move the pointer into the literal instead of appending digits. The result is plain
    // decimal without separators, so 1000 gives "(1000 coins/ friend)" in the invitation. The noun
    // beside it is fixed text and does not vary with the number.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // Fields not named here, such as menuComingSoon and playScore, take whatever default
    // LanguageTexts gives them. Those that are named must keep its declaration order. Sentences
    // with a number are split around it: "You received", the count, then "coins.", so the second
    // half holds no digits, unlike the Arabic patterns. Lists are matched by position: the third
    // entry of otherInfoItemBonus, on double-clicking, describes the third name, the hoverboard.
    // Colour tags have to stay in pairs around the words they tint, and names quoted in the notes,
    // such as Viziz and Zododuza ZI, should match their cards.
    return LanguageTexts{
        .listLanguage = "English",
        .listLangShort = "EN",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Wait a moment...",
        .menuTapToPlay = "Tap to play",
        .menuGetFree = "Get it free!",
        .menuOn = "ON",
        .menuOff = "OFF",
        .menuLow = "LOW",
        .menuMedium = "MEDIUM",
        .menuHigh = "HIGH",
        .menuFriend = "FRIENDS",
        .menuCountry = "COUNTRY",
        .menuApply = "ACCEPT",
        .menuCancel = "CANCEL",
        .menuUpVideo = "SHARE VIDEO",
        .menuMissions = "MISSIONS",
        .menuChallenge = "CHALLENGE",
        .menuTitleMissions = "Complete today's mission to earn the reward.",
        .menuTitleChallenge = "Complete today's challenge to earn the reward.",
        .menuNoMissions = "No mission right now.\nCome back later!",
        .menuNoChallenge = "No challenge right now.\nCome back later!",
        .menuNoteMissions =
            "Collect all the items in a single run. A new mission arrives every day.",
        .menuNoteChallenge =
            "Collect the letters of the word in order in a single run. A new challenge arrives "
            "every day.",
        .menuTopRun = "RANKING",
        .menuHero = "RUNNERS",
        .menuShop = "SHOP",
        .menuOnline = "ONLINE",
        .menuPlay = "PLAY",
        .menuGetHoverboard = "FREE HOVERBOARD",
        .menuGetKeys = "FREE KEYS",
        .menuShare = "SHARE",
        .menuButtonShare = "SHARE NOW",
        .menuNoteShare =
            "Share this game with your friends on your Facebook page to unlock "
            "<color=green>Viziz</color> for free.",
        .menuInvite = "INVITE FRIENDS",
        .menuButtonInvite = "INVITE",
        .menuNoteInvite =
            "Send out invitations to your friends <color=green>(" + inviteCoins +
            " coins/ friend)</color>. The more friends you invite, the more coins you will get.",
        .menuFindOpponents = "FINDING OPPONENTS...",
        .menuRate = "RATE US",
        .menuButtonRate = "RATE NOW",
        .menuNoteRate = "<color=green>Rate</color> and review.",
        .menuNoteHoverboard = "Click the button below to get free <color=green>HOVERBOARD</color>.",
        .menuNoteKeys = "Click the button below to get free <color=orange>KEYS</color>.",
        .menuPleaseWait = "Please wait...",
        .menuClickView = "Tap to watch a video",
        .menuSetting = "SETTINGS",
        .menuLanguage = "LANGUAGE",
        .menuBGMusic = "MUSIC",
        .menuActionSound = "SOUNDS",
        .menuLevelEffect = "EFFECTS",
        .menuSkyEffect = "SKY EFFECTS",
        .menuSensitivity = "SENSITIVITY",
        .menuSpeedJump = "JUMP SPEED",
        .menuCompititor = "COMPETITOR\n(Need to reset)",
        .menuCurvedWorld = "CURVED WORLD",
        .menuPrivacyPolicy = "PRIVACY POLICY",
        .menuQuitGame = "QUIT GAME",
        .menuInforDetail = gameName + " is a fun, addicting, endless running game.",
        .menuInforStart = "I scored",
        .menuInforEnd = "points, in " + gameName + ", what about you?",
        .menuMessageInvite = "Come play this great game!",
        .menuTitleInvite = "Invite your friends",

        .playBonus = "BONUS",
        .playRoad = "ROAD",
        .playWinTop = "YOU",
        .playLoseTop = "YOU",
        .playWinDown = "WIN",
        .playLoseDown = "LOSE",
        .playYouWin = "YOU WIN!",
        .playYouLose = "YOU LOSE!",
        .playCoins = "COINS",
        .playWinXTimes = "WIN ? TIMES",
        .playBonusTitle = "WELCOME BONUS",
        .playBonusButton = "OK",
        .playBonusContent =
            "You get <color=orange>5000</color> coins and unlock the "
            "<color=green>Zododuza ZI</color> for the first time play.",
        .playHighScore = "HIGH SCORE",
        .playSwipeLeft = "Swipe left",
        .playSwipeRight = "Swipe right",
        .playSwipeUp = "Swipe up",
        .playSwipeDown = "Swipe down",
        .playUseHoverboard = "Double tap to\nuse <color=lime>HOVERBOARD</color>",
        .playUseHoverbike = "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",
        .playBeginMove = "Gorgeous moves!\n<color=lime>Let's GO!</color>",
        .playSaveMe = "SAVE ME!",
        .playSetting = "SETTINGS",
        .playGoHome = "HOME",
        .playStartIn = "Resume in",
        .playKeyNeed = "NEED KEYS:",

        .heroCharacters = "CHARACTERS",
        .heroHoverboard = "HOVERBOARDS",
        .heroNotEnough = "NOT ENOUGH",
        .heroSelected = "SELECTED",
        .heroUnlocked = "UNLOCKED",

        .topScore = "SCORE",
        .topNoName = "No Name",
        .topDoubleCoin = "DOUBLE COINS",
        .topLoading = "Loading",
        .topTopFriend = "FRIENDS",
        .topTopCountry = "COUNTRY",
        .topTopWorld = "WORLD",
        .topTopMultiplayer = "MULTIPLAYER",
        .topLoginFacebook = "LOG IN WITH FACEBOOK",
        .topNoteGetStart = "Log in and get",
        .topNoteGetEnd = "free coins!",

        .shopButtonBuy = "BUY",
        .shopBuyItem = "BUY ITEMS",
        .shopUpgrades = "UPGRADES",
        .shopBuyCoin = "BUY COINS",
        .shopBuyKey = "BUY KEYS",
        .shopSingleUse = "SINGLE USE",
        .shopTotal = "Owned:",
        .shopUseRight = "Opens right away",
        .shopNotEnough = "Not enough coins!",
        .shopMaxLevel = "Max level reached!",
        .shopMaxNumber = "You can't carry any more!",
        .shopStartPurchase = "Thank you! You received",
        .shopEndCoinPurchase = "coins.",
        .shopEndKeysPurchase = "keys.",
        .shopHoverboard = "HOVERBOARD",
        .shopChestBox = "MYSTERY BOX",
        .shopHeadStart = "HEADSTART",
        .shopScoreBooster = "SCORE BOOSTER",
        .shopJetpack = "JETPACK",
        .shopSneaker = "SUPER SNEAKERS",
        .shopCoinMagnet = "COIN MAGNET",
        .shop2xMultiplier = "2X MULTIPLIER",
        .shopHoverbike = "HOVERBIKE",
        .shopDetailUpgrades = "Each upgrade makes it last longer:",
        .shopDetailHoverboard =
            "If you hit an object while riding a hoverboard, your run won't end.",
        .shopDetailChestbox = "Open it for a surprise prize!",
        .shopDetailHeadstart = "Blast off on a HOVERBIKE right at the start of your run.",
        .shopDetailScoreBooster = "Adds +1 to your score multiplier for the whole run.",

        .otherNewHighScore = "NEW HIGH SCORE!",
        .otherTapContinue = "Tap to continue",
        .otherTapOpen = "Tap to open",

        .notifiTitle = gameName,
        .notifiContent = "You can be the best! Hurry back and put your skills at test!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1.74 m", "66 kg", "Skateboarding at sunrise"),
                RunnerCard("Viziz", "Lumaport", "1.68 m", "58 kg", "Painting street murals"),
                RunnerCard("Bramble", "Old Kestra", "1.81 m", "74 kg", "Rooftop gardening"),
                RunnerCard("Tikka", "Vanto City", "1.62 m", "52 kg", "Beatboxing on the metro"),
                RunnerCard("Juno Brix", "Solbridge", "1.77 m", "70 kg", "Parkour along the docks"),
                RunnerCard("Ozzi Volt", "Marrowby", "1.85 m", "81 kg", "Fixing old scooters"),
                RunnerCard("Mimsy Lark", "Quillgate", "1.59 m", "47 kg", "Collecting bus tickets"),
            },
        .heroInfoHoverboard =
            {
                BoardCard("Curbstone C1", "1.05 m", "0.30 m", "3.2 kg"),
                BoardCard("Zododuza ZI", "1.12 m", "0.33 m", "3.6 kg"),
                BoardCard("Tramline T7", "1.20 m", "0.31 m", "4.1 kg"),
                BoardCard("Rooftop Glide", "1.08 m", "0.34 m", "3.4 kg"),
                BoardCard("Neon Ripper", "1.15 m", "0.29 m", "3.0 kg"),
                BoardCard("Metro Dash MX", "1.25 m", "0.35 m", "4.5 kg"),
                BoardCard("Alley Cat 9", "0.98 m", "0.28 m", "2.7 kg"),
                BoardCard("Skyline Drift", "1.18 m", "0.32 m", "3.8 kg"),
                BoardCard("Crosswalk Zebra", "1.10 m", "0.36 m", "3.9 kg"),
                BoardCard("Boulevard Bolt", "1.30 m", "0.33 m", "4.8 kg"),
            },
        .shopPackage = {"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE"},
        .otherNameItemBonus = {"COIN PACKAGE", "KEY PACKAGE", "HOVERBOARD", "HEADSTART",
                               "SCOREBOOSTER"},
        .otherInfoItemBonus =
            {
                "You can use it to shop for items and upgrades.",
                "Helps you revive when you crash.",
                "Double-click to use when you are running.",
                "Lets you use HOVERBIKE at any time.",
                "Boost your score on the go.",
            },
    };
}
