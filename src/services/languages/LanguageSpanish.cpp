// Texts of the Spanish edition.
#include "services/LanguageTexts.h"

namespace {

// Builds the text of one character card: five labelled lines in a single string, which
// MakeLanguageSpanish places in heroInfoHero. The values go in exactly as given, so the unit and
// the Spanish decimal comma have to be in the argument already, as in "1,74 m". The unnamed
// namespace keeps the function local to this source file; the Vietnamese edition defines one with
// the same name and parameters, and the two would clash at link time without it.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // Five parameters of one type mean the compiler can't catch swapped arguments, so callers must
    // keep to name, origin, height, weight, hobby. The line breaks sit in front of the labels,
    // which leaves none after the hobby. For Dashel the result begins "Nombre: Dashel\nOrigen:
    // Brixhaven\nAltura: 1,74 m". An empty value is not skipped: its label stays, with nothing
    // behind it.
    return "Nombre: " + name + "\nOrigen: " + from + "\nAltura: " + height + "\nPeso: " + weight +
           "\nAfición: " + hobby;
}

// Does for heroInfoHoverboard what RunnerCard does for the characters, with four lines instead of
// five. Length, width and weight are ready-made text and nothing is calculated or checked here, so
// a changed measure has to be edited in the list at the end of MakeLanguageSpanish, and in the
// Vietnamese list too, which holds the same models and measures in the same order.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // For the second board this gives "Modelo: Zododuza ZI\nLargo: 1,12 m\nAncho: 0,33 m\nPeso:
    // 3,6 kg". Length comes before width, and a swap would still compile and merely show the wrong
    // figures. Each literal in the chain is added to a std::string, which is what makes + join
    // text; two bare literals with a + between them would not compile.
    return "Modelo: " + model + "\nLargo: " + length + "\nAncho: " + width + "\nPeso: " + weight;
}

}  // namespace

// Returns the whole Spanish table by value, with the two parameters already worked into the
// sentences that need them. The name goes into menuInforDetail, menuInforEnd and notifiTitle, the
// bonus only into menuNoteInvite. A table built earlier therefore doesn't follow a later change of
// either; it has to be made again. The bonus is not checked, so zero or a negative number would be
// printed as it is. The 5000 coins in playBonusContent are plain text and don't depend on
// coinBonusInvite.
LanguageTexts MakeLanguageSpanish(const std::string& gameName, int coinBonusInvite) {
    // The number must be a string before it joins the invitation text: adding an int to a literal
    // moves a pointer instead of appending digits. std::to_string writes plain digits without a
    // thousands separator, so a bonus of 2000 reads "(2000 monedas/ amigo)" inside the green tag.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // Designated initialisers must follow the order in which LanguageTexts declares its fields, so
    // a new text goes in at its declared place; a field left out takes its default value.
    // Translations have to keep the <color=...> and </color> pairs, the line breaks and the ? in
    // playWinXTimes. Sentences split into a start and an end, such as menuInforStart and
    // menuInforEnd, carry no space at the split. otherNameItemBonus and otherInfoItemBonus match
    // by position: the third name, HOVERBOARD, belongs to the third text, about tapping twice.
    return LanguageTexts{
        .listLanguage = "Español",
        .listLangShort = "ES",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Un momento...",
        .menuTapToPlay = "Toca para jugar",
        .menuGetFree = "¡Consíguelo gratis!",
        .menuOn = "ACTIVADO",
        .menuOff = "DESACTIVADO",
        .menuLow = "BAJO",
        .menuMedium = "MEDIO",
        .menuHigh = "ALTO",
        .menuFriend = "AMIGOS",
        .menuCountry = "PAÍS",
        .menuApply = "ACEPTAR",
        .menuCancel = "CANCELAR",
        .menuUpVideo = "COMPARTIR VÍDEO",
        .menuMissions = "MISIONES",
        .menuChallenge = "DESAFÍO",
        .menuTitleMissions = "Completa la misión del día y gana la recompensa.",
        .menuTitleChallenge = "Supera el desafío del día y gana la recompensa.",
        .menuNoMissions = "No hay misiones ahora.\n¡Vuelve más tarde!",
        .menuNoChallenge = "No hay desafíos ahora.\n¡Vuelve más tarde!",
        .menuNoteMissions =
            "Recoge todos los objetos en una sola carrera. Cada día llega una misión nueva.",
        .menuNoteChallenge =
            "Recoge las letras de la palabra en orden en una sola carrera. "
            "Cada día llega un desafío nuevo.",
        .menuTopRun = "CLASIFICACIÓN",
        .menuHero = "CORREDORES",
        .menuShop = "TIENDA",
        .menuOnline = "EN LÍNEA",
        .menuPlay = "JUGAR",
        .menuGetHoverboard = "HOVERBOARD GRATIS",
        .menuGetKeys = "LLAVES GRATIS",
        .menuShare = "COMPARTIR",
        .menuButtonShare = "COMPARTIR",
        .menuNoteShare =
            "Comparte este juego con tus amigos en tu página de Facebook para desbloquear a "
            "<color=green>Viziz</color> gratis.",
        .menuInvite = "INVITA A TUS AMIGOS",
        .menuButtonInvite = "INVITAR",
        .menuNoteInvite =
            "Envía invitaciones a tus amigos <color=green>(" + inviteCoins +
            " monedas/ amigo)</color>. Cuantos más amigos invites, más monedas conseguirás.",
        .menuFindOpponents = "BUSCANDO RIVALES...",
        .menuRate = "VALÓRANOS",
        .menuButtonRate = "VALORAR",
        .menuNoteRate = "<color=green>Valora</color> el juego y deja tu opinión.",
        .menuNoteHoverboard =
            "Toca el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",
        .menuNoteKeys =
            "Toca el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",
        .menuPleaseWait = "Espera, por favor...",
        .menuClickView = "Toca para ver un vídeo",
        .menuSetting = "AJUSTES",
        .menuLanguage = "IDIOMA",
        .menuBGMusic = "MÚSICA",
        .menuActionSound = "SONIDOS",
        .menuLevelEffect = "EFECTOS",
        .menuSkyEffect = "EFECTOS DEL CIELO",
        .menuSensitivity = "SENSIBILIDAD",
        .menuSpeedJump = "VELOCIDAD DE SALTO",
        .menuCompititor = "RIVAL\n(Requiere reinicio)",
        .menuCurvedWorld = "MUNDO CURVO",
        .menuPrivacyPolicy = "POLÍTICA DE PRIVACIDAD",
        .menuQuitGame = "SALIR DEL JUEGO",
        .menuInforDetail = gameName + " es un juego de carreras sin fin, divertido y adictivo.",
        .menuInforStart = "He conseguido",
        .menuInforEnd = "puntos en " + gameName + ", ¿y tú?",
        .menuMessageInvite = "¡Ven a jugar a este juegazo!",
        .menuTitleInvite = "Invita a tus amigos",

        .playBonus = "RUTA",
        .playRoad = "BONUS",
        .playWinTop = "¡HAS",
        .playLoseTop = "¡HAS",
        .playWinDown = "GANADO!",
        .playLoseDown = "PERDIDO!",
        .playYouWin = "¡VICTORIA!",
        .playYouLose = "¡DERROTA!",
        .playCoins = "MONEDAS",
        .playWinXTimes = "GANA ? VECES",
        .playBonusTitle = "BONO DE BIENVENIDA",
        .playBonusButton = "OK",
        .playBonusContent =
            "En tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
            "<color=green>Zododuza ZI</color>.",
        .playHighScore = "RÉCORD",
        .playSwipeLeft = "Desliza a la izquierda",
        .playSwipeRight = "Desliza a la derecha",
        .playSwipeUp = "Desliza hacia arriba",
        .playSwipeDown = "Desliza hacia abajo",
        .playUseHoverboard = "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
        .playUseHoverbike =
            "Para usar el <color=lime>HOVERBIKE</color>,\ntoca el botón con el icono",
        .playBeginMove = "¡Movimientos geniales!\n<color=lime>¡VAMOS!</color>",
        .playSaveMe = "¡SÁLVAME!",
        .playSetting = "AJUSTES",
        .playGoHome = "INICIO",
        .playStartIn = "Continúa en",
        .playKeyNeed = "LLAVES NECESARIAS:",

        .heroCharacters = "PERSONAJES",
        .heroHoverboard = "HOVERBOARDS",
        .heroNotEnough = "INSUFICIENTE",
        .heroSelected = "SELECCIONADO",
        .heroUnlocked = "DESBLOQUEADO",

        .topScore = "PUNTOS",
        .topNoName = "Sin nombre",
        .topDoubleCoin = "MONEDAS x2",
        .topLoading = "Cargando",
        .topTopFriend = "AMIGOS",
        .topTopCountry = "PAÍS",
        .topTopWorld = "MUNDO",
        .topTopMultiplayer = "MULTIJUGADOR",
        .topLoginFacebook = "ENTRAR CON FACEBOOK",
        .topNoteGetStart = "¡Inicia sesión y consigue",
        .topNoteGetEnd = "monedas gratis!",

        .shopButtonBuy = "COMPRAR",
        .shopBuyItem = "OBJETOS",
        .shopUpgrades = "MEJORAS",
        .shopBuyCoin = "COMPRAR MONEDAS",
        .shopBuyKey = "COMPRAR LLAVES",
        .shopSingleUse = "UN SOLO USO",
        .shopTotal = "Tienes:",
        .shopUseRight = "Se abre al instante",
        .shopNotEnough = "¡No tienes suficientes monedas!",
        .shopMaxLevel = "¡Nivel máximo alcanzado!",
        .shopMaxNumber = "¡No puedes llevar más!",
        .shopStartPurchase = "¡Gracias! Has recibido",
        .shopEndCoinPurchase = "monedas.",
        .shopEndKeysPurchase = "llaves.",
        .shopHoverboard = "HOVERBOARD",
        .shopChestBox = "CAJA MISTERIOSA",
        .shopHeadStart = "SALIDA RÁPIDA",
        .shopScoreBooster = "POTENCIADOR DE PUNTOS",
        .shopJetpack = "JETPACK",
        .shopSneaker = "SUPERZAPATILLAS",
        .shopCoinMagnet = "IMÁN DE MONEDAS",
        .shop2xMultiplier = "MULTIPLICADOR X2",
        .shopHoverbike = "HOVERBIKE",
        .shopDetailUpgrades = "Cada mejora alarga su duración:",
        .shopDetailHoverboard =
            "Si chocas con algo mientras vas en hoverboard, tu carrera no termina.",
        .shopDetailChestbox = "¡Ábrela y gana un premio sorpresa!",
        .shopDetailHeadstart = "Sal disparado en un HOVERBIKE desde el inicio de la carrera.",
        .shopDetailScoreBooster = "Suma +1 a tu multiplicador de puntos durante toda la carrera.",

        .otherNewHighScore = "¡NUEVO RÉCORD!",
        .otherTapContinue = "Toca para continuar",
        .otherTapOpen = "Toca para abrir",

        .notifiTitle = gameName,
        .notifiContent = "¡Puedes ser el mejor! ¡Vuelve pronto y pon a prueba tus habilidades!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1,74 m", "66 kg", "patinar al amanecer"),
                RunnerCard("Viziz", "Lumaport", "1,68 m", "58 kg", "pintar murales callejeros"),
                RunnerCard("Bramble", "Old Kestra", "1,81 m", "74 kg",
                           "cultivar huertos en las azoteas"),
                RunnerCard("Tikka", "Vanto City", "1,62 m", "52 kg", "hacer beatbox en el metro"),
                RunnerCard("Juno Brix", "Solbridge", "1,77 m", "70 kg", "parkour por los muelles"),
                RunnerCard("Ozzi Volt", "Marrowby", "1,85 m", "81 kg", "arreglar motos antiguas"),
                RunnerCard("Mimsy Lark", "Quillgate", "1,59 m", "47 kg",
                           "coleccionar billetes de autobús"),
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
        .shopPackage = {"PAQUETE PEQUEÑO", "PAQUETE GRANDE", "PAQUETE DE LUJO"},
        .otherNameItemBonus = {"PAQUETE DE MONEDAS", "PAQUETE DE LLAVES", "HOVERBOARD",
                               "SALIDA RÁPIDA", "POTENCIADOR DE PUNTOS"},
        .otherInfoItemBonus =
            {
                "Úsalas para comprar objetos y mejoras.",
                "Te ayudan a revivir cuando chocas.",
                "Toca dos veces mientras corres para usarlo.",
                "Te permite usar el HOVERBIKE en cualquier momento.",
                "Aumenta tu puntuación sobre la marcha.",
            },
    };
}
