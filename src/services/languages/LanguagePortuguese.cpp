// Texts of the Portuguese edition.
#include "services/LanguageTexts.h"

namespace {

// Assembles a character card in Portuguese from five ready-made texts and returns a new string, so
// nothing keeps a reference to the arguments after the call. The order is name, origin, height,
// weight, hobby, and the compiler can't catch a mix-up because the types are equal. Hobbies are
// written in lower case since they continue the row after "Hobby: ". The function is local to this
// source through the unnamed namespace, which is what allows the other languages to reuse its name
// with their own labels.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // Each later label brings its own leading line break, so five rows need four breaks and the
    // text ends right after the hobby. For Tikka the result is "Nome: Tikka\nOrigem: Vanto
    // City\nAltura: 1,62 m\nPeso: 52 kg\nHobby: fazer beatbox no metrô". A new row should follow
    // the same pattern, with the break in front of its label.
    return "Nome: " + name + "\nOrigem: " + from + "\nAltura: " + height + "\nPeso: " + weight +
           "\nHobby: " + hobby;
}

std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // Alley Cat 9 becomes "Modelo: Alley Cat 9\nComprimento: 0,98 m\nLargura: 0,28 m\nPeso: 2,7
    // kg". The same word, Peso, serves for boards and runners.
    return "Modelo: " + model + "\nComprimento: " + length + "\nLargura: " + width +
           "\nPeso: " + weight;
}

}  // namespace

// Returns the complete set of Portuguese texts as a new value on each call, so a changed game name
// or invite bonus shows up only in a set built afterwards. The name opens menuInforDetail, stands
// inside menuInforEnd and is the whole of notifiTitle; an empty name would make menuInforDetail
// begin with a space. The bonus reaches menuNoteInvite alone. The 5000 coins in playBonusContent
// are fixed text and don't follow coinBonusInvite, so a change to that reward means editing the
// sentence.
LanguageTexts MakeLanguagePortuguese(const std::string& gameName, int coinBonusInvite) {
    // std::to_string writes plain digits without a thousands separator, so 1000 appears as "1000",
    // and a negative amount would keep its minus sign. The space before "moedas" is in the literal
    // that follows the number: 200 gives "(200 moedas/ amigo)".
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // Fields follow their declaration order in LanguageTexts, as designated initializers require.
    // In menuNoteInvite the color tag opens before the amount and closes after it, so both pieces
    // must change together. Long sentences are split into adjacent literals that join with nothing
    // between them; the space at the end of a piece keeps words apart. shopStartPurchase is
    // completed by shopEndCoinPurchase or shopEndKeysPurchase, with room for an amount: "Obrigado!
    // Você recebeu", 500, "moedas." The runner and board cards keep the same sequence as in the
    // other languages, so a given position means the same character or board.
    return LanguageTexts{
        .listLanguage = "Português",
        .listLangShort = "PT",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Só um momento...",
        .menuTapToPlay = "Toque para jogar",
        .menuGetFree = "Ganhe grátis!",
        .menuOn = "LIGADO",
        .menuOff = "DESLIGADO",
        .menuLow = "BAIXO",
        .menuMedium = "MÉDIO",
        .menuHigh = "ALTO",
        .menuFriend = "AMIGOS",
        .menuCountry = "PAÍS",
        .menuApply = "ACEITAR",
        .menuCancel = "CANCELAR",
        .menuUpVideo = "COMPARTILHAR VÍDEO",
        .menuMissions = "MISSÕES",
        .menuChallenge = "DESAFIO",
        .menuTitleMissions = "Cumpra a missão do dia e ganhe a recompensa.",
        .menuTitleChallenge = "Vença o desafio do dia e ganhe a recompensa.",
        .menuNoMissions = "Nenhuma missão agora.\nVolte mais tarde!",
        .menuNoChallenge = "Nenhum desafio agora.\nVolte mais tarde!",
        .menuNoteMissions =
            "Colete todos os itens em uma única corrida. Uma nova missão chega todo dia.",
        .menuNoteChallenge =
            "Colete as letras da palavra na ordem em uma única corrida. "
            "Um novo desafio chega todo dia.",
        .menuTopRun = "RANKING",
        .menuHero = "CORREDORES",
        .menuShop = "LOJA",
        .menuOnline = "ONLINE",
        .menuPlay = "JOGAR",
        .menuGetHoverboard = "HOVERBOARD GRÁTIS",
        .menuGetKeys = "CHAVES GRÁTIS",
        .menuShare = "COMPARTILHAR",
        .menuButtonShare = "COMPARTILHAR",
        .menuNoteShare =
            "Compartilhe este jogo com seus amigos na sua página do Facebook para desbloquear "
            "<color=green>Viziz</color> de graça.",
        .menuInvite = "CONVIDAR AMIGOS",
        .menuButtonInvite = "CONVIDAR",
        .menuNoteInvite =
            "Envie convites para seus amigos <color=green>(" + inviteCoins +
            " moedas/ amigo)</color>. Quanto mais amigos você convidar, mais moedas vai ganhar.",
        .menuFindOpponents = "PROCURANDO ADVERSÁRIOS...",
        .menuRate = "AVALIE-NOS",
        .menuButtonRate = "AVALIAR",
        .menuNoteRate = "<color=green>Avalie</color> e comente.",
        .menuNoteHoverboard =
            "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",
        .menuNoteKeys = "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",
        .menuPleaseWait = "Aguarde...",
        .menuClickView = "Toque para ver um vídeo",
        .menuSetting = "CONFIGURAÇÕES",
        .menuLanguage = "IDIOMA",
        .menuBGMusic = "MÚSICA",
        .menuActionSound = "SONS",
        .menuLevelEffect = "EFEITOS",
        .menuSkyEffect = "EFEITOS DO CÉU",
        .menuSensitivity = "SENSIBILIDADE",
        .menuSpeedJump = "VELOCIDADE DO PULO",
        .menuCompititor = "ADVERSÁRIO\n(Requer reinício)",
        .menuCurvedWorld = "MUNDO CURVO",
        .menuPrivacyPolicy = "POLÍTICA DE PRIVACIDADE",
        .menuQuitGame = "SAIR DO JOGO",
        .menuInforDetail = gameName + " é um jogo de corrida infinita, divertido e viciante.",
        .menuInforStart = "Eu fiz",
        .menuInforEnd = "pontos em " + gameName + ", e você?",
        .menuMessageInvite = "Venha jogar este jogo incrível!",
        .menuTitleInvite = "Convide seus amigos",

        .playBonus = "ESTRADA",
        .playRoad = "BÔNUS",
        .playWinTop = "VOCÊ",
        .playLoseTop = "VOCÊ",
        .playWinDown = "VENCEU",
        .playLoseDown = "PERDEU",
        .playYouWin = "VITÓRIA!",
        .playYouLose = "DERROTA!",
        .playCoins = "MOEDAS",
        .playWinXTimes = "VENÇA ? VEZES",
        .playBonusTitle = "BÔNUS DE BOAS-VINDAS",
        .playBonusButton = "OK",
        .playBonusContent =
            "Na sua primeira partida, você ganha <color=orange>5000</color> moedas e desbloqueia o "
            "<color=green>Zododuza ZI</color>.",
        .playHighScore = "RECORDE",
        .playSwipeLeft = "Deslize para a esquerda",
        .playSwipeRight = "Deslize para a direita",
        .playSwipeUp = "Deslize para cima",
        .playSwipeDown = "Deslize para baixo",
        .playUseHoverboard = "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
        .playUseHoverbike =
            "Para usar a <color=lime>HOVERBIKE</color>,\ntoque no botão com o ícone",
        .playBeginMove = "Que movimentos!\n<color=lime>VAMOS LÁ!</color>",
        .playSaveMe = "ME SALVE!",
        .playSetting = "CONFIGURAÇÕES",
        .playGoHome = "INÍCIO",
        .playStartIn = "Continua em",
        .playKeyNeed = "CHAVES NECESSÁRIAS:",

        .heroCharacters = "PERSONAGENS",
        .heroHoverboard = "HOVERBOARDS",
        .heroNotEnough = "INSUFICIENTE",
        .heroSelected = "SELECIONADO",
        .heroUnlocked = "DESBLOQUEADO",

        .topScore = "PONTOS",
        .topNoName = "Sem nome",
        .topDoubleCoin = "MOEDAS x2",
        .topLoading = "Carregando",
        .topTopFriend = "AMIGOS",
        .topTopCountry = "PAÍS",
        .topTopWorld = "MUNDO",
        .topTopMultiplayer = "MULTIJOGADOR",
        .topLoginFacebook = "ENTRAR COM FACEBOOK",
        .topNoteGetStart = "Entre e ganhe",
        .topNoteGetEnd = "moedas grátis!",

        .shopButtonBuy = "COMPRAR",
        .shopBuyItem = "ITENS",
        .shopUpgrades = "MELHORIAS",
        .shopBuyCoin = "COMPRAR MOEDAS",
        .shopBuyKey = "COMPRAR CHAVES",
        .shopSingleUse = "USO ÚNICO",
        .shopTotal = "Você tem:",
        .shopUseRight = "Abre na hora",
        .shopNotEnough = "Moedas insuficientes!",
        .shopMaxLevel = "Nível máximo atingido!",
        .shopMaxNumber = "Você não pode carregar mais!",
        .shopStartPurchase = "Obrigado! Você recebeu",
        .shopEndCoinPurchase = "moedas.",
        .shopEndKeysPurchase = "chaves.",
        .shopHoverboard = "HOVERBOARD",
        .shopChestBox = "CAIXA MISTERIOSA",
        .shopHeadStart = "LARGADA TURBO",
        .shopScoreBooster = "TURBO DE PONTOS",
        .shopJetpack = "JETPACK",
        .shopSneaker = "SUPERTÊNIS",
        .shopCoinMagnet = "ÍMÃ DE MOEDAS",
        .shop2xMultiplier = "MULTIPLICADOR 2X",
        .shopHoverbike = "HOVERBIKE",
        .shopDetailUpgrades = "Cada melhoria aumenta a duração:",
        .shopDetailHoverboard =
            "Se você bater em algo enquanto anda de hoverboard, sua corrida não termina.",
        .shopDetailChestbox = "Abra e ganhe um prêmio surpresa!",
        .shopDetailHeadstart = "Dispare numa HOVERBIKE logo no início da corrida.",
        .shopDetailScoreBooster = "Soma +1 ao seu multiplicador de pontos durante toda a corrida.",

        .otherNewHighScore = "NOVO RECORDE!",
        .otherTapContinue = "Toque para continuar",
        .otherTapOpen = "Toque para abrir",

        .notifiTitle = gameName,
        .notifiContent = "Você pode ser o melhor! Volte logo e coloque suas habilidades à prova!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1,74 m", "66 kg",
                           "andar de skate ao nascer do sol"),
                RunnerCard("Viziz", "Lumaport", "1,68 m", "58 kg", "pintar murais de rua"),
                RunnerCard("Bramble", "Old Kestra", "1,81 m", "74 kg",
                           "cultivar hortas no telhado"),
                RunnerCard("Tikka", "Vanto City", "1,62 m", "52 kg", "fazer beatbox no metrô"),
                RunnerCard("Juno Brix", "Solbridge", "1,77 m", "70 kg", "parkour no cais"),
                RunnerCard("Ozzi Volt", "Marrowby", "1,85 m", "81 kg",
                           "consertar lambretas antigas"),
                RunnerCard("Mimsy Lark", "Quillgate", "1,59 m", "47 kg",
                           "colecionar passagens de ônibus"),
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
        .shopPackage = {"PACOTE PEQUENO", "PACOTE GRANDE", "PACOTE DE LUXO"},
        .otherNameItemBonus = {"PACOTE DE MOEDAS", "PACOTE DE CHAVES", "HOVERBOARD",
                               "LARGADA TURBO", "TURBO DE PONTOS"},
        .otherInfoItemBonus =
            {
                "Use para comprar itens e melhorias.",
                "Ajudam você a reviver quando bater.",
                "Toque duas vezes durante a corrida para usar.",
                "Permite usar a HOVERBIKE a qualquer momento.",
                "Aumenta sua pontuação durante a corrida.",
            },
    };
}
