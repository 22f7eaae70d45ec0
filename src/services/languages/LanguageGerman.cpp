// Texts of the German edition.
#include "services/LanguageTexts.h"

namespace {

// Formats one runner for heroInfoHero, with German labels but the same parameter order as the
// French and Japanese versions. That shared order lets the seven runner entries be compared line
// by line between the languages: only the hobby text and the decimal sign differ. The function is
// local to this file through the unnamed namespace, so changing its labels or layout here leaves
// the other languages as they are.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // Name, origin, height, weight and hobby each get one line, and the order is fixed by this
    // expression, not by the caller. For Viziz the result is "Name: Viziz", "Herkunft: Lumaport",
    // "Größe: 1,68 m", "Gewicht: 58 kg" and "Hobby: Wandbilder sprühen". The space after each
    // colon is part of the label, so arguments should not start with one. A line break inside an
    // argument would add a sixth line to the card.
    return "Name: " + name + "\nHerkunft: " + from + "\nGröße: " + height + "\nGewicht: " + weight +
           "\nHobby: " + hobby;
}

// Formats one board for heroInfoHoverboard. All values are taken by const reference, and the
// literals passed below turn into temporary strings that live until the call has finished, which
// is long enough because the function keeps no reference to them. As with the runners, the caller
// supplies the units and the decimal comma, so a new board has to be entered as "1,05 m", not as
// "1.05" or a bare number.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // Gives four lines without a break at the end. Zododuza ZI, for example, becomes "Modell:
    // Zododuza ZI", "Länge: 1,12 m", "Breite: 0,33 m" and "Gewicht: 3,6 kg". The umlauts sit in
    // ordinary narrow literals, so the bytes in the string depend on the encoding the compiler
    // reads and writes. Saving this file in another encoding than the build expects would garble
    // the labels.
    return "Modell: " + model + "\nLänge: " + length + "\nBreite: " + width +
           "\nGewicht: " + weight;
}

}  // namespace

// Takes the same two arguments as the French and Japanese functions and fills the same fields, so
// a field added to LanguageTexts needs an entry in each of the three. A field left out here is not
// an error by itself: it takes its default initializer or is initialized as if from empty braces,
// which for a std::string means an empty text. The arguments are only read while the set is being
// built.
LanguageTexts MakeLanguageGerman(const std::string& gameName, int coinBonusInvite) {
    // Converted once, up front, so that menuNoteInvite can join it between its two text parts. A
    // value of 250 gives "(250 Münzen/ Freund)" and 0 gives "(0 Münzen/ Freund)", since no case is
    // treated specially and the wording does not change with the number. With 1 the text would
    // still say "Münzen". std::to_string covers the whole int range, so no bounds check is needed
    // for the conversion.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // German puts the participle last, so the closing halves carry it: "Ich habe" is completed by
    // "Punkte in ... geholt, und du?", and "Danke! Du hast" by "Münzen erhalten." or "Schlüssel
    // erhalten." Changing one half means rereading its partner. Likewise playWinTop and
    // playLoseTop are both "DU HAST", and only playWinDown and playLoseDown tell the outcome. The
    // question mark in playWinXTimes is plain text here and is not filled in by this function.
    // Viziz and Zododuza ZI appear both in running texts and in the card lists, so a rename has to
    // cover both places.
    return LanguageTexts{
        .listLanguage = "Deutsche",
        .listLangShort = "DE",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Einen Moment...",
        .menuTapToPlay = "Tippen zum Spielen",
        .menuGetFree = "Gratis holen!",
        .menuOn = "AN",
        .menuOff = "AUS",
        .menuLow = "NIEDRIG",
        .menuMedium = "MITTEL",
        .menuHigh = "HOCH",
        .menuFriend = "FREUNDE",
        .menuCountry = "LAND",
        .menuApply = "ANNEHMEN",
        .menuCancel = "ABBRECHEN",
        .menuUpVideo = "VIDEO TEILEN",
        .menuMissions = "MISSIONEN",
        .menuChallenge = "HERAUSFORDERUNG",
        .menuTitleMissions = "Schaffe die Mission des Tages und hol dir die Belohnung.",
        .menuTitleChallenge = "Meistere die Herausforderung des Tages und hol dir die Belohnung.",
        .menuNoMissions = "Gerade keine Mission.\nSchau später wieder vorbei!",
        .menuNoChallenge = "Gerade keine Herausforderung.\nSchau später wieder vorbei!",
        .menuNoteMissions =
            "Sammle alle Gegenstände in einem einzigen Lauf. Jeden Tag gibt es eine neue Mission.",
        .menuNoteChallenge =
            "Sammle die Buchstaben des Wortes der Reihe nach in einem einzigen Lauf. "
            "Jeden Tag gibt es eine neue Herausforderung.",
        .menuTopRun = "RANGLISTE",
        .menuHero = "LÄUFER",
        .menuShop = "SHOP",
        .menuOnline = "ONLINE",
        .menuPlay = "SPIELEN",
        .menuGetHoverboard = "GRATIS-HOVERBOARD",
        .menuGetKeys = "GRATIS-SCHLÜSSEL",
        .menuShare = "TEILEN",
        .menuButtonShare = "JETZT TEILEN",
        .menuNoteShare =
            "Teile dieses Spiel mit deinen Freunden auf deiner Facebook-Seite und schalte "
            "<color=green>Viziz</color> kostenlos frei.",
        .menuInvite = "FREUNDE EINLADEN",
        .menuButtonInvite = "EINLADEN",
        .menuNoteInvite =
            "Lade deine Freunde ein <color=green>(" + inviteCoins +
            " Münzen/ Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du.",
        .menuFindOpponents = "SUCHE GEGNER...",
        .menuRate = "BEWERTE UNS",
        .menuButtonRate = "BEWERTEN",
        .menuNoteRate = "<color=green>Bewerte</color> das Spiel und schreib eine Rezension.",
        .menuNoteHoverboard =
            "Tippe auf den Button unten, um ein kostenloses <color=green>HOVERBOARD</color> zu "
            "bekommen.",
        .menuNoteKeys =
            "Tippe auf den Button unten, um kostenlose <color=orange>SCHLÜSSEL</color> zu "
            "bekommen.",
        .menuPleaseWait = "Bitte warten...",
        .menuClickView = "Tippen, um ein Video anzusehen",
        .menuSetting = "EINSTELLUNGEN",
        .menuLanguage = "SPRACHE",
        .menuBGMusic = "MUSIK",
        .menuActionSound = "SOUNDS",
        .menuLevelEffect = "EFFEKTE",
        .menuSkyEffect = "HIMMELSEFFEKTE",
        .menuSensitivity = "EMPFINDLICHKEIT",
        .menuSpeedJump = "SPRUNGTEMPO",
        .menuCompititor = "GEGNER\n(Neustart nötig)",
        .menuCurvedWorld = "GEKRÜMMTE WELT",
        .menuPrivacyPolicy = "DATENSCHUTZ",
        .menuQuitGame = "SPIEL BEENDEN",
        .menuInforDetail = gameName + " ist ein witziges Endlos-Laufspiel mit Suchtfaktor.",
        .menuInforStart = "Ich habe",
        .menuInforEnd = "Punkte in " + gameName + " geholt, und du?",
        .menuMessageInvite = "Komm und spiel dieses tolle Spiel!",
        .menuTitleInvite = "Lade deine Freunde ein",

        .playBonus = "BONUS",
        .playRoad = "STRECKE",
        .playWinTop = "DU HAST",
        .playLoseTop = "DU HAST",
        .playWinDown = "GEWONNEN",
        .playLoseDown = "VERLOREN",
        .playYouWin = "GEWONNEN!",
        .playYouLose = "VERLOREN!",
        .playCoins = "MÜNZEN",
        .playWinXTimes = "GEWINNE ? MAL",
        .playBonusTitle = "WILLKOMMENSBONUS",
        .playBonusButton = "OK",
        .playBonusContent =
            "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest "
            "das <color=green>Zododuza ZI</color> frei.",
        .playHighScore = "HIGHSCORE",
        .playSwipeLeft = "Nach links wischen",
        .playSwipeRight = "Nach rechts wischen",
        .playSwipeUp = "Nach oben wischen",
        .playSwipeDown = "Nach unten wischen",
        .playUseHoverboard = "Doppelt tippen für\ndas <color=lime>HOVERBOARD</color>",
        .playUseHoverbike =
            "Für das <color=lime>HOVERBIKE</color>\nauf den Button mit dem Symbol tippen",
        .playBeginMove = "Starke Moves!\n<color=lime>Los geht's!</color>",
        .playSaveMe = "RETTE MICH!",
        .playSetting = "EINSTELLUNGEN",
        .playGoHome = "MENÜ",
        .playStartIn = "Weiter in",
        .playKeyNeed = "BENÖTIGTE SCHLÜSSEL:",

        .heroCharacters = "FIGUREN",
        .heroHoverboard = "HOVERBOARDS",
        .heroNotEnough = "ZU WENIG",
        .heroSelected = "AUSGEWÄHLT",
        .heroUnlocked = "FREIGESCHALTET",

        .topScore = "PUNKTE",
        .topNoName = "Namenlos",
        .topDoubleCoin = "MÜNZEN x2",
        .topLoading = "Lädt",
        .topTopFriend = "FREUNDE",
        .topTopCountry = "LAND",
        .topTopWorld = "WELT",
        .topTopMultiplayer = "MEHRSPIELER",
        .topLoginFacebook = "MIT FACEBOOK ANMELDEN",
        .topNoteGetStart = "Melde dich an und erhalte",
        .topNoteGetEnd = "Gratis-Münzen!",

        .shopButtonBuy = "KAUFEN",
        .shopBuyItem = "GEGENSTÄNDE",
        .shopUpgrades = "UPGRADES",
        .shopBuyCoin = "MÜNZEN KAUFEN",
        .shopBuyKey = "SCHLÜSSEL KAUFEN",
        .shopSingleUse = "EINMALIG",
        .shopTotal = "Im Besitz:",
        .shopUseRight = "Wird sofort geöffnet",
        .shopNotEnough = "Nicht genug Münzen!",
        .shopMaxLevel = "Höchste Stufe erreicht!",
        .shopMaxNumber = "Mehr kannst du nicht tragen!",
        .shopStartPurchase = "Danke! Du hast",
        .shopEndCoinPurchase = "Münzen erhalten.",
        .shopEndKeysPurchase = "Schlüssel erhalten.",
        .shopHoverboard = "HOVERBOARD",
        .shopChestBox = "ÜBERRASCHUNGSBOX",
        .shopHeadStart = "BLITZSTART",
        .shopScoreBooster = "PUNKTE-BOOSTER",
        .shopJetpack = "JETPACK",
        .shopSneaker = "SUPERSNEAKER",
        .shopCoinMagnet = "MÜNZMAGNET",
        .shop2xMultiplier = "2X-MULTIPLIKATOR",
        .shopHoverbike = "HOVERBIKE",
        .shopDetailUpgrades = "Jedes Upgrade verlängert die Dauer:",
        .shopDetailHoverboard =
            "Wenn du auf dem Hoverboard gegen ein Hindernis prallst, geht dein Lauf weiter.",
        .shopDetailChestbox = "Öffne sie und gewinne einen Überraschungspreis!",
        .shopDetailHeadstart = "Starte deinen Lauf direkt auf dem HOVERBIKE durch.",
        .shopDetailScoreBooster = "Erhöht deinen Punktemultiplikator für den ganzen Lauf um +1.",

        .otherNewHighScore = "NEUER HIGHSCORE!",
        .otherTapContinue = "Tippen zum Fortfahren",
        .otherTapOpen = "Tippen zum Öffnen",

        .notifiTitle = gameName,
        .notifiContent =
            "Du kannst der Beste sein! Komm schnell zurück und stell dein Können unter Beweis!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1,74 m", "66 kg", "Skaten bei Sonnenaufgang"),
                RunnerCard("Viziz", "Lumaport", "1,68 m", "58 kg", "Wandbilder sprühen"),
                RunnerCard("Bramble", "Old Kestra", "1,81 m", "74 kg", "Gärtnern auf dem Dach"),
                RunnerCard("Tikka", "Vanto City", "1,62 m", "52 kg", "Beatboxen in der U-Bahn"),
                RunnerCard("Juno Brix", "Solbridge", "1,77 m", "70 kg", "Parkour am Hafen"),
                RunnerCard("Ozzi Volt", "Marrowby", "1,85 m", "81 kg",
                           "Alte Motorroller reparieren"),
                RunnerCard("Mimsy Lark", "Quillgate", "1,59 m", "47 kg", "Busfahrkarten sammeln"),
            },
        .heroInfoHoverboard =
            {
                BoardCard("Curbstone C1", "1,05 m", "0,30 m", "3,2 kg"),
                BoardCard("Zododuza ZI", "1,12 m", "0,33 m", "3,6 kg"),
                BoardCard("Tramline T7", "1,20 m", "0,31 m", "4,1 kg"),
                BoardCard("Rooftop Glide", "1,08 m", "0,34 m", "3,4 kg"),
                BoardCard("Neon Ripper", "1,15 m", "0,29 m", "3,0 kg"),
                BoardCard("Metro Dash MX", "1,25 m", "0,35 m", "4,5 kg"),
                BoardCard("Alley Cat 9", "0,98 m", "0,28 m", "2,7 kg"),
                BoardCard("Skyline Drift", "1,18 m", "0,32 m", "3,8 kg"),
                BoardCard("Crosswalk Zebra", "1,10 m", "0,36 m", "3,9 kg"),
                BoardCard("Boulevard Bolt", "1,30 m", "0,33 m", "4,8 kg"),
            },
        .shopPackage = {"KLEINES PAKET", "GROSSES PAKET", "LUXUSPAKET"},
        .otherNameItemBonus = {"MÜNZPAKET", "SCHLÜSSELPAKET", "HOVERBOARD", "BLITZSTART",
                               "PUNKTE-BOOSTER"},
        .otherInfoItemBonus =
            {
                "Damit kaufst du Gegenstände und Upgrades.",
                "Damit kommst du nach einem Unfall wieder ins Rennen.",
                "Tippe beim Laufen doppelt, um es zu benutzen.",
                "Damit kannst du jederzeit das HOVERBIKE nutzen.",
                "Steigert deine Punkte mitten im Lauf.",
            },
    };
}
