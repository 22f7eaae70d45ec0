// Texts of the French edition.
#include "services/LanguageTexts.h"

namespace {

// Builds the five-line info card of one runner for heroInfoHero. The unnamed namespace gives the
// function internal linkage. The German and Japanese files define a function with this same name
// and signature, and without the namespace the three definitions would clash when the program is
// linked. All five parameters have the same type, so the compiler accepts them in any order, and a
// swapped height and weight would just appear under the wrong labels.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // The first + joins a literal to a std::string, which gives a std::string that the later joins
    // build on. Each label after the first brings its own line break, so the card has no blank
    // line and no break at the end. The Dashel entry becomes "Nom : Dashel", "Origine :
    // Brixhaven", "Taille : 1,74 m", "Poids : 66 kg" and "Loisir : skate au lever du soleil". An
    // empty value would still leave its label on the card.
    return "Nom : " + name + "\nOrigine : " + from + "\nTaille : " + height +
           "\nPoids : " + weight + "\nLoisir : " + hobby;
}

// Counterpart of RunnerCard for the boards in heroInfoHoverboard. The measurements arrive as
// finished text, not as numbers, so the unit and the French decimal comma must already be in the
// argument, as in "1,05 m" or "3,2 kg". Nothing is converted or checked here. Length comes before
// width in the argument list, and mixing them up still compiles.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // The labels follow French spacing, with a space on both sides of the colon, so a new label
    // should be written the same way to match. The Curbstone C1 entry gives four lines: "Modèle :
    // Curbstone C1", "Longueur : 1,05 m", "Largeur : 0,30 m" and "Poids : 3,2 kg". The result is a
    // new string that owns its text, so it stays valid after the temporary arguments are gone.
    return "Modèle : " + model + "\nLongueur : " + length + "\nLargeur : " + width +
           "\nPoids : " + weight;
}

}  // namespace

// Returns the whole set by value and builds it anew on each call. No state is kept between calls,
// so a changed name or bonus shows only in a set made afterwards. gameName goes into
// menuInforDetail, menuInforEnd and notifiTitle, and coinBonusInvite only into menuNoteInvite.
// Neither is checked: an empty name would make menuInforDetail start with a space, and a negative
// bonus would be shown with its minus sign.
LanguageTexts MakeLanguageFrench(const std::string& gameName, int coinBonusInvite) {
    // The number has to be a std::string before it is used in menuNoteInvite, because there it
    // stands between two literals. With a plain int, the first + would be pointer arithmetic on
    // the literal and the second would not compile. A bonus of 500 gives "500", so the text reads
    // "(500 pièces/ ami)". Large values get no digit grouping: 10000 stays "10000".
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // Designated initializers must follow the order in which LanguageTexts declares its fields, so
    // a new text belongs at the matching place, not at the end. Some texts are halves of one
    // sentence, such as shopStartPurchase with "pièces." or "clés.", and have no space at the gap.
    // The 5000 coins in playBonusContent are fixed text, independent of coinBonusInvite.
    // otherNameItemBonus and otherInfoItemBonus match by position, so their five entries must be
    // reordered together. The color tag in menuNoteInvite opens before the number and closes after
    // it, so both literals must be edited together.
    return LanguageTexts{
        .listLanguage = "Français",
        .listLangShort = "FR",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Un instant...",
        .menuTapToPlay = "Touchez pour jouer",
        .menuGetFree = "C'est gratuit !",
        .menuOn = "ACTIVÉ",
        .menuOff = "DÉSACTIVÉ",
        .menuLow = "BAS",
        .menuMedium = "MOYEN",
        .menuHigh = "ÉLEVÉ",
        .menuFriend = "AMIS",
        .menuCountry = "PAYS",
        .menuApply = "ACCEPTER",
        .menuCancel = "ANNULER",
        .menuUpVideo = "PARTAGER LA VIDÉO",
        .menuMissions = "MISSIONS",
        .menuChallenge = "DÉFI",
        .menuTitleMissions = "Accomplissez la mission du jour pour gagner la récompense.",
        .menuTitleChallenge = "Relevez le défi du jour pour gagner la récompense.",
        .menuNoMissions = "Aucune mission pour le moment.\nRevenez plus tard !",
        .menuNoChallenge = "Aucun défi pour le moment.\nRevenez plus tard !",
        .menuNoteMissions =
            "Ramassez tous les objets en une seule course. Une nouvelle mission arrive chaque "
            "jour.",
        .menuNoteChallenge =
            "Ramassez les lettres du mot dans l'ordre en une seule course. "
            "Un nouveau défi arrive chaque jour.",
        .menuTopRun = "CLASSEMENT",
        .menuHero = "COUREURS",
        .menuShop = "BOUTIQUE",
        .menuOnline = "EN LIGNE",
        .menuPlay = "JOUER",
        .menuGetHoverboard = "HOVERBOARD GRATUIT",
        .menuGetKeys = "CLÉS GRATUITES",
        .menuShare = "PARTAGER",
        .menuButtonShare = "PARTAGER",
        .menuNoteShare =
            "Partagez ce jeu avec vos amis sur votre page Facebook pour débloquer "
            "<color=green>Viziz</color> gratuitement.",
        .menuInvite = "INVITER DES AMIS",
        .menuButtonInvite = "INVITER",
        .menuNoteInvite =
            "Envoyez des invitations à vos amis <color=green>(" + inviteCoins +
            " pièces/ ami)</color>. Plus vous invitez d'amis, plus vous gagnez de pièces.",
        .menuFindOpponents = "RECHERCHE D'ADVERSAIRES...",
        .menuRate = "NOTEZ-NOUS",
        .menuButtonRate = "NOTER",
        .menuNoteRate = "<color=green>Notez</color> le jeu et laissez un avis.",
        .menuNoteHoverboard =
            "Touchez le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> gratuit.",
        .menuNoteKeys =
            "Touchez le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> gratuites.",
        .menuPleaseWait = "Veuillez patienter...",
        .menuClickView = "Touchez pour voir une vidéo",
        .menuSetting = "PARAMÈTRES",
        .menuLanguage = "LANGUE",
        .menuBGMusic = "MUSIQUE",
        .menuActionSound = "SONS",
        .menuLevelEffect = "EFFETS",
        .menuSkyEffect = "EFFETS DU CIEL",
        .menuSensitivity = "SENSIBILITÉ",
        .menuSpeedJump = "VITESSE DE SAUT",
        .menuCompititor = "ADVERSAIRE\n(Redémarrage requis)",
        .menuCurvedWorld = "MONDE COURBÉ",
        .menuPrivacyPolicy = "CONFIDENTIALITÉ",
        .menuQuitGame = "QUITTER LE JEU",
        .menuInforDetail = gameName + " est un jeu de course sans fin, amusant et addictif.",
        .menuInforStart = "J'ai marqué",
        .menuInforEnd = "points dans " + gameName + ", et toi ?",
        .menuMessageInvite = "Viens jouer à ce super jeu !",
        .menuTitleInvite = "Invitez vos amis",

        .playBonus = "ROUTE",
        .playRoad = "BONUS",
        .playWinTop = "VOUS AVEZ",
        .playLoseTop = "VOUS AVEZ",
        .playWinDown = "GAGNÉ",
        .playLoseDown = "PERDU",
        .playYouWin = "VICTOIRE !",
        .playYouLose = "DÉFAITE !",
        .playCoins = "PIÈCES",
        .playWinXTimes = "GAGNEZ ? FOIS",
        .playBonusTitle = "BONUS DE BIENVENUE",
        .playBonusButton = "OK",
        .playBonusContent =
            "Pour votre première partie, vous recevez <color=orange>5000</color> pièces "
            "et débloquez le <color=green>Zododuza ZI</color>.",
        .playHighScore = "MEILLEUR SCORE",
        .playSwipeLeft = "Glissez à gauche",
        .playSwipeRight = "Glissez à droite",
        .playSwipeUp = "Glissez vers le haut",
        .playSwipeDown = "Glissez vers le bas",
        .playUseHoverboard = "Touchez deux fois pour\nutiliser le <color=lime>HOVERBOARD</color>",
        .playUseHoverbike =
            "Pour utiliser le <color=lime>HOVERBIKE</color>,\ntouchez le bouton avec l'icône",
        .playBeginMove = "Superbes mouvements !\n<color=lime>C'est parti !</color>",
        .playSaveMe = "SAUVEZ-MOI !",
        .playSetting = "PARAMÈTRES",
        .playGoHome = "ACCUEIL",
        .playStartIn = "Reprise dans",
        .playKeyNeed = "CLÉS REQUISES :",

        .heroCharacters = "PERSONNAGES",
        .heroHoverboard = "HOVERBOARDS",
        .heroNotEnough = "INSUFFISANT",
        .heroSelected = "SÉLECTIONNÉ",
        .heroUnlocked = "DÉBLOQUÉ",

        .topScore = "SCORE",
        .topNoName = "Sans nom",
        .topDoubleCoin = "PIÈCES x2",
        .topLoading = "Chargement",
        .topTopFriend = "AMIS",
        .topTopCountry = "PAYS",
        .topTopWorld = "MONDE",
        .topTopMultiplayer = "MULTIJOUEUR",
        .topLoginFacebook = "CONNEXION FACEBOOK",
        .topNoteGetStart = "Connectez-vous et gagnez",
        .topNoteGetEnd = "pièces gratuites !",

        .shopButtonBuy = "ACHETER",
        .shopBuyItem = "OBJETS",
        .shopUpgrades = "AMÉLIORATIONS",
        .shopBuyCoin = "ACHETER DES PIÈCES",
        .shopBuyKey = "ACHETER DES CLÉS",
        .shopSingleUse = "USAGE UNIQUE",
        .shopTotal = "Possédé :",
        .shopUseRight = "S'ouvre immédiatement",
        .shopNotEnough = "Pas assez de pièces !",
        .shopMaxLevel = "Niveau maximum atteint !",
        .shopMaxNumber = "Vous ne pouvez pas en porter plus !",
        .shopStartPurchase = "Merci ! Vous avez reçu",
        .shopEndCoinPurchase = "pièces.",
        .shopEndKeysPurchase = "clés.",
        .shopHoverboard = "HOVERBOARD",
        .shopChestBox = "BOÎTE MYSTÈRE",
        .shopHeadStart = "DÉPART ÉCLAIR",
        .shopScoreBooster = "BOOST DE SCORE",
        .shopJetpack = "JETPACK",
        .shopSneaker = "SUPER BASKETS",
        .shopCoinMagnet = "AIMANT À PIÈCES",
        .shop2xMultiplier = "MULTIPLICATEUR X2",
        .shopHoverbike = "HOVERBIKE",
        .shopDetailUpgrades = "Chaque amélioration prolonge la durée :",
        .shopDetailHoverboard = "Si vous heurtez un obstacle en hoverboard, votre course continue.",
        .shopDetailChestbox = "Ouvrez-la pour gagner un prix surprise !",
        .shopDetailHeadstart = "Foncez sur un HOVERBIKE dès le début de votre course.",
        .shopDetailScoreBooster = "Ajoute +1 à votre multiplicateur de score pour toute la course.",

        .otherNewHighScore = "NOUVEAU RECORD !",
        .otherTapContinue = "Touchez pour continuer",
        .otherTapOpen = "Touchez pour ouvrir",

        .notifiTitle = gameName,
        .notifiContent =
            "Vous pouvez être le meilleur ! Revenez vite mettre vos talents à l'épreuve !",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1,74 m", "66 kg", "skate au lever du soleil"),
                RunnerCard("Viziz", "Lumaport", "1,68 m", "58 kg", "fresques murales"),
                RunnerCard("Bramble", "Old Kestra", "1,81 m", "74 kg", "jardinage sur les toits"),
                RunnerCard("Tikka", "Vanto City", "1,62 m", "52 kg", "beatbox dans le métro"),
                RunnerCard("Juno Brix", "Solbridge", "1,77 m", "70 kg", "parkour sur les quais"),
                RunnerCard("Ozzi Volt", "Marrowby", "1,85 m", "81 kg", "réparer de vieux scooters"),
                RunnerCard("Mimsy Lark", "Quillgate", "1,59 m", "47 kg",
                           "collectionner les tickets de bus"),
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
        .shopPackage = {"PETIT PACK", "GRAND PACK", "PACK DE LUXE"},
        .otherNameItemBonus = {"PACK DE PIÈCES", "PACK DE CLÉS", "HOVERBOARD", "DÉPART ÉCLAIR",
                               "BOOST DE SCORE"},
        .otherInfoItemBonus =
            {
                "Utilisez-les pour acheter des objets et des améliorations.",
                "Les clés vous permettent de repartir après un accident.",
                "Touchez deux fois pendant la course pour l'utiliser.",
                "Permet d'utiliser le HOVERBIKE à tout moment.",
                "Booste votre score en pleine course.",
            },
    };
}
