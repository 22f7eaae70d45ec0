// Texts of the Russian edition.
#include "services/LanguageTexts.h"

namespace {

// Produces the Russian character card, one labelled row per argument. Names and places stay in
// Latin letters as in the other languages, while heights and weights come with Cyrillic units, "м"
// and "кг", already inside the text. The function neither checks nor formats them, so a missing
// unit or a decimal point in place of the comma would be shown as passed. Its labels are specific
// to this language, and the unnamed namespace stops it from colliding with the equally named
// helpers elsewhere.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // The chain starts with a literal plus a std::string; two literals side by side with + between
    // them would not compile, so an added label has to follow a string value. Bramble gives "Имя:
    // Bramble\nОткуда: Old Kestra\nРост: 1,81 м\nВес: 74 кг\nХобби: сады на крышах".
    return "Имя: " + name + "\nОткуда: " + from + "\nРост: " + height + "\nВес: " + weight +
           "\nХобби: " + hobby;
}

// Makes the four-row hoverboard card. Its arguments are all strings, as in RunnerCard, but there
// is no hobby, and the second and third are length and width rather than origin and height. Using
// the wrong helper with the wrong number of arguments fails to compile, whereas swapping two
// measures doesn't.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // Three line breaks part the four rows and none follows the weight. Boulevard Bolt reads
    // "Модель: Boulevard Bolt\nДлина: 1,30 м\nШирина: 0,33 м\nВес: 4,8 кг".
    return "Модель: " + model + "\nДлина: " + length + "\nШирина: " + width + "\nВес: " + weight;
}

}  // namespace

// Creates the Russian LanguageTexts from the game name and the invite bonus, with the other texts
// fixed in the code. The sentences address the player with the informal singular, as in "Нажми"
// and "Загляни", so new ones should keep that form. In menuInforEnd the name follows "в" and is
// inserted without any case ending, which means it's shown exactly as passed. Viziz and Zododuza
// ZI are named in menuNoteShare and playBonusContent as well as on their cards; a rename has to
// cover both places.
LanguageTexts MakeLanguageRussian(const std::string& gameName, int coinBonusInvite) {
    // Only the digits vary with the amount; the word after them is always "монет", the form that
    // suits figures such as 5, 100 or 500. With 100 the note reads "(100 монет за друга)".
    // Converting once up front also keeps the long initializer free of number handling.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // Initializers stay in the declaration order of LanguageTexts. The DejaVu fonts cover
    // Cyrillic, and their regular face is called Book, hence that style name in fontFamilyB. The
    // win and lose captions come in halves: the top half is "ЭТО" for both, and the lower one,
    // "ПОБЕДА" or "ПОРАЖЕНИЕ", carries the result. The "?" in playWinXTimes marks where the count
    // belongs and is left as it is here. Bonus names and descriptions pair up by index, so the
    // fourth name, "ФОРА", goes with the fourth text about the ХОВЕРБАЙК; adding an item means
    // extending both lists.
    return LanguageTexts{
        .listLanguage = "Русский",
        .listLangShort = "RU",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Минутку...",
        .menuTapToPlay = "Нажми, чтобы играть",
        .menuGetFree = "Получи бесплатно!",
        .menuOn = "ВКЛ",
        .menuOff = "ВЫКЛ",
        .menuLow = "НИЗКИЙ",
        .menuMedium = "СРЕДНИЙ",
        .menuHigh = "ВЫСОКИЙ",
        .menuFriend = "ДРУЗЬЯ",
        .menuCountry = "СТРАНА",
        .menuApply = "ПРИНЯТЬ",
        .menuCancel = "ОТМЕНА",
        .menuUpVideo = "ПОДЕЛИТЬСЯ ВИДЕО",
        .menuMissions = "МИССИИ",
        .menuChallenge = "ИСПЫТАНИЕ",
        .menuTitleMissions = "Выполни миссию дня и получи награду.",
        .menuTitleChallenge = "Пройди испытание дня и получи награду.",
        .menuNoMissions = "Сейчас миссий нет.\nЗагляни позже!",
        .menuNoChallenge = "Сейчас испытаний нет.\nЗагляни позже!",
        .menuNoteMissions =
            "Собери все предметы за один забег. Новая миссия появляется каждый день.",
        .menuNoteChallenge =
            "Собери буквы слова по порядку за один забег. Новое испытание появляется каждый день.",
        .menuTopRun = "РЕЙТИНГ",
        .menuHero = "ГЕРОИ",
        .menuShop = "МАГАЗИН",
        .menuOnline = "ОНЛАЙН",
        .menuPlay = "ИГРАТЬ",
        .menuGetHoverboard = "БЕСПЛАТНЫЙ ХОВЕРБОРД",
        .menuGetKeys = "БЕСПЛАТНЫЕ КЛЮЧИ",
        .menuShare = "ПОДЕЛИТЬСЯ",
        .menuButtonShare = "ПОДЕЛИТЬСЯ",
        .menuNoteShare =
            "Поделись игрой с друзьями на своей странице Facebook и бесплатно открой "
            "<color=green>Viziz</color>.",
        .menuInvite = "ПРИГЛАСИ ДРУЗЕЙ",
        .menuButtonInvite = "ПРИГЛАСИТЬ",
        .menuNoteInvite =
            "Отправь приглашения друзьям <color=green>(" + inviteCoins +
            " монет за друга)</color>. Чем больше друзей пригласишь, тем больше монет получишь.",
        .menuFindOpponents = "ПОИСК СОПЕРНИКОВ...",
        .menuRate = "ОЦЕНИ НАС",
        .menuButtonRate = "ОЦЕНИТЬ",
        .menuNoteRate = "<color=green>Оцени</color> игру и оставь отзыв.",
        .menuNoteHoverboard =
            "Нажми кнопку ниже, чтобы получить бесплатный <color=green>ХОВЕРБОРД</color>.",
        .menuNoteKeys = "Нажми кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",
        .menuPleaseWait = "Пожалуйста, подожди...",
        .menuClickView = "Нажми, чтобы посмотреть видео",
        .menuSetting = "НАСТРОЙКИ",
        .menuLanguage = "ЯЗЫК",
        .menuBGMusic = "МУЗЫКА",
        .menuActionSound = "ЗВУКИ",
        .menuLevelEffect = "ЭФФЕКТЫ",
        .menuSkyEffect = "ЭФФЕКТЫ НЕБА",
        .menuSensitivity = "ЧУВСТВИТЕЛЬНОСТЬ",
        .menuSpeedJump = "СКОРОСТЬ ПРЫЖКА",
        .menuCompititor = "СОПЕРНИК\n(Нужен перезапуск)",
        .menuCurvedWorld = "ИЗОГНУТЫЙ МИР",
        .menuPrivacyPolicy = "КОНФИДЕНЦИАЛЬНОСТЬ",
        .menuQuitGame = "ВЫЙТИ ИЗ ИГРЫ",
        .menuInforDetail = gameName + " — весёлый бесконечный раннер, от которого не оторваться.",
        .menuInforStart = "Мой результат:",
        .menuInforEnd = "очков в " + gameName + ", а у тебя?",
        .menuMessageInvite = "Сыграй со мной в эту классную игру!",
        .menuTitleInvite = "Пригласи друзей",

        .playBonus = "БОНУСНАЯ",
        .playRoad = "ДОРОГА",
        .playWinTop = "ЭТО",
        .playLoseTop = "ЭТО",
        .playWinDown = "ПОБЕДА",
        .playLoseDown = "ПОРАЖЕНИЕ",
        .playYouWin = "ПОБЕДА!",
        .playYouLose = "ПОРАЖЕНИЕ!",
        .playCoins = "МОНЕТ",
        .playWinXTimes = "ПОБЕДИ ? РАЗ",
        .playBonusTitle = "ПРИВЕТСТВЕННЫЙ БОНУС",
        .playBonusButton = "ОК",
        .playBonusContent =
            "За первую игру ты получаешь <color=orange>5000</color> монет и открываешь "
            "<color=green>Zododuza ZI</color>.",
        .playHighScore = "РЕКОРД",
        .playSwipeLeft = "Проведи влево",
        .playSwipeRight = "Проведи вправо",
        .playSwipeUp = "Проведи вверх",
        .playSwipeDown = "Проведи вниз",
        .playUseHoverboard =
            "Дважды коснись экрана,\nчтобы встать на <color=lime>ХОВЕРБОРД</color>",
        .playUseHoverbike =
            "Чтобы сесть на <color=lime>ХОВЕРБАЙК</color>,\nнажми кнопку со значком",
        .playBeginMove = "Отличные движения!\n<color=lime>Вперёд!</color>",
        .playSaveMe = "СПАСИ МЕНЯ!",
        .playSetting = "НАСТРОЙКИ",
        .playGoHome = "В МЕНЮ",
        .playStartIn = "Продолжение через",
        .playKeyNeed = "НУЖНО КЛЮЧЕЙ:",

        .heroCharacters = "ПЕРСОНАЖИ",
        .heroHoverboard = "ХОВЕРБОРДЫ",
        .heroNotEnough = "НЕ ХВАТАЕТ",
        .heroSelected = "ВЫБРАН",
        .heroUnlocked = "ОТКРЫТ",

        .topScore = "ОЧКИ",
        .topNoName = "Без имени",
        .topDoubleCoin = "МОНЕТЫ x2",
        .topLoading = "Загрузка",
        .topTopFriend = "ДРУЗЬЯ",
        .topTopCountry = "СТРАНА",
        .topTopWorld = "МИР",
        .topTopMultiplayer = "МУЛЬТИПЛЕЕР",
        .topLoginFacebook = "ВОЙТИ ЧЕРЕЗ FACEBOOK",
        .topNoteGetStart = "Войди и получи",
        .topNoteGetEnd = "бесплатных монет!",

        .shopButtonBuy = "КУПИТЬ",
        .shopBuyItem = "ПРЕДМЕТЫ",
        .shopUpgrades = "УЛУЧШЕНИЯ",
        .shopBuyCoin = "КУПИТЬ МОНЕТЫ",
        .shopBuyKey = "КУПИТЬ КЛЮЧИ",
        .shopSingleUse = "РАЗОВЫЕ",
        .shopTotal = "Есть:",
        .shopUseRight = "Открывается сразу",
        .shopNotEnough = "Не хватает монет!",
        .shopMaxLevel = "Максимальный уровень!",
        .shopMaxNumber = "Больше не унести!",
        .shopStartPurchase = "Спасибо! Получено:",
        .shopEndCoinPurchase = "монет.",
        .shopEndKeysPurchase = "ключей.",
        .shopHoverboard = "ХОВЕРБОРД",
        .shopChestBox = "ЯЩИК-СЮРПРИЗ",
        .shopHeadStart = "ФОРА",
        .shopScoreBooster = "УСИЛИТЕЛЬ ОЧКОВ",
        .shopJetpack = "ДЖЕТПАК",
        .shopSneaker = "СУПЕРКРОССОВКИ",
        .shopCoinMagnet = "МАГНИТ ДЛЯ МОНЕТ",
        .shop2xMultiplier = "МНОЖИТЕЛЬ X2",
        .shopHoverbike = "ХОВЕРБАЙК",
        .shopDetailUpgrades = "Каждое улучшение продлевает действие:",
        .shopDetailHoverboard = "Если на ховерборде врежешься в препятствие, забег не закончится.",
        .shopDetailChestbox = "Открой и получи случайный приз!",
        .shopDetailHeadstart = "Умчись вперёд на ХОВЕРБАЙКЕ прямо со старта.",
        .shopDetailScoreBooster = "Добавляет +1 к множителю очков на весь забег.",

        .otherNewHighScore = "НОВЫЙ РЕКОРД!",
        .otherTapContinue = "Нажми, чтобы продолжить",
        .otherTapOpen = "Нажми, чтобы открыть",

        .notifiTitle = gameName,
        .notifiContent = "Ты можешь стать лучшим! Возвращайся скорее и покажи, на что способен!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1,74 м", "66 кг", "скейтбординг на рассвете"),
                RunnerCard("Viziz", "Lumaport", "1,68 м", "58 кг", "уличные граффити"),
                RunnerCard("Bramble", "Old Kestra", "1,81 м", "74 кг", "сады на крышах"),
                RunnerCard("Tikka", "Vanto City", "1,62 м", "52 кг", "битбокс в метро"),
                RunnerCard("Juno Brix", "Solbridge", "1,77 м", "70 кг", "паркур в доках"),
                RunnerCard("Ozzi Volt", "Marrowby", "1,85 м", "81 кг", "ремонт старых мопедов"),
                RunnerCard("Mimsy Lark", "Quillgate", "1,59 м", "47 кг",
                           "коллекция автобусных билетов"),
            },
        .heroInfoHoverboard =
            {
                BoardCard("Curbstone C1", "1,05 м", "0,30 м", "3,2 кг"),
                BoardCard("Zododuza ZI", "1,12 м", "0,33 м", "3,6 кг"),
                BoardCard("Tramline T7", "1,20 м", "0,31 м", "4,1 кг"),
                BoardCard("Rooftop Glide", "1,08 м", "0,34 м", "3,4 кг"),
                BoardCard("Neon Ripper", "1,15 м", "0,29 м", "3,0 кг"),
                BoardCard("Metro Dash MX", "1,25 м", "0,35 м", "4,5 кг"),
                BoardCard("Alley Cat 9", "0,98 м", "0,28 м", "2,7 кг"),
                BoardCard("Skyline Drift", "1,18 м", "0,32 м", "3,8 кг"),
                BoardCard("Crosswalk Zebra", "1,10 м", "0,36 м", "3,9 кг"),
                BoardCard("Boulevard Bolt", "1,30 м", "0,33 м", "4,8 кг"),
            },
        .shopPackage = {"МАЛЫЙ НАБОР", "БОЛЬШОЙ НАБОР", "РОСКОШНЫЙ НАБОР"},
        .otherNameItemBonus = {"НАБОР МОНЕТ", "НАБОР КЛЮЧЕЙ", "ХОВЕРБОРД", "ФОРА",
                               "УСИЛИТЕЛЬ ОЧКОВ"},
        .otherInfoItemBonus =
            {
                "На них можно купить предметы и улучшения.",
                "Помогают продолжить забег после аварии.",
                "Дважды коснись экрана на бегу, чтобы встать на него.",
                "Позволяет в любой момент сесть на ХОВЕРБАЙК.",
                "Увеличивает очки прямо на бегу.",
            },
    };
}
