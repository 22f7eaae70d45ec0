// Texts of the Arabic edition (right-to-left, stored in reading order). A line that would begin
// with a Latin word starts with a right-to-left mark (U+200F), so that it is laid out from the
// right; Latin names, "+1" and "×2" sit in isolates (U+2068 ... U+2069), so that their signs stay
// with them instead of joining the Arabic around them. Counted nouns take Arabic's six forms, and
// the forms for one and two say the number in the noun itself (نقطة واحدة، نقطتان).
#include "services/CardTable.h"
#include "services/CountedText.h"
#include "services/LanguageTexts.h"

namespace {

// U+200F draws nothing but counts as a strong right-to-left character. A layout that takes a
// line's direction from its first strong character therefore settles on right to left before it
// reaches any Latin letter. menuInforDetail needs this because it opens with the game's name; the
// other texts here that contain the name or a sign open with Arabic words, which give the
// direction themselves. It must stay the first character of the line to have this effect.
const std::string rightToLeftMark = "\u200F";

// Wraps the text in U+2068, which opens an isolate whose direction comes from its own first strong
// character, and U+2069, which closes it. Adding both here keeps them paired; an isolate left open
// would run on to the end of the paragraph. A text without letters, such as "+1", is laid out left
// to right inside, so the plus stays left of the digit. Bare between Arabic words, the sign would
// take their direction and be drawn on the digit's other side. The stored order remains sign
// first, digit second.
std::string Isolated(const std::string& text) {
    return "\u2068" + text + "\u2069";
}

}  // namespace

// Builds the whole edition anew on each call and returns it by value, so the arguments need not
// outlive the call. The name and the invite bonus are written into the texts here: if either
// changes later, the table has to be built again. The bonus goes through CountedText::Fill, with
// "SA" as the language code; a bonus of 5 falls under few, one of 11 under many. That code must
// stay equal to listLangShort and to the row in PluralRules, where an unknown code is counted as
// in English.
LanguageTexts MakeLanguageArabic(const std::string& gameName, int coinBonusInvite) {
    // The coins as the object of a verb, for phrases such as "you received". Arabic changes the
    // dual with its role in the sentence, so two is عملتين here but عملتان in the pattern of
    // menuNoteInvite, and the two patterns cannot be merged. No count is known at this point:
    // topNoteGetEnd and shopEndCoinPurchase carry the braces on unfilled, and they must be filled
    // before a player sees them. By the Arabic rule in PluralRules, 2 takes two, 5 takes few, 11
    // takes many and 100 takes other, while 103 is judged by its last two digits and takes few
    // again.
    const std::string coins =
        "{zero=# عملة|one=عملة واحدة|two=عملتين|few=# عملات|many=# عملة|other=# عملة}";
    // One set of labels serves both kinds of card, since RunnerCards and BoardCards below receive
    // the same object. Height and length hold the same Arabic word, and so do weight and
    // boardWeight; they are still separate fields, because one of each pair belongs to a person
    // and the other to a board. The spacing is part of the strings: labels end with a colon and a
    // space, units begin with a space. Dropping one of these spaces would change how the value and
    // its neighbour are set apart on the card.
    const CardLabels cardLabels{
        .name = "الاسم: ",
        .from = "الموطن: ",
        .height = "الطول: ",
        .weight = "الوزن: ",
        .hobby = "الهواية: ",
        .model = "الطراز: ",
        .length = "الطول: ",
        .width = "العرض: ",
        .boardWeight = "الوزن: ",
        .metres = " م",
        .kilograms = " كغ",
        .decimalMark = '.',
    };
    // Designated initializers must follow the order in which LanguageTexts declares its fields, so
    // a new text goes in at its declared place. Some sentences are split over two fields:
    // playWinTop and playWinDown together read like playYouWin. playBonus holds the word for road
    // and playRoad the word for bonus, because Arabic puts the noun before what qualifies it. In
    // menuInforEnd the number sits inside the pattern, as the forms for one and two replace the
    // digits. The hobbies follow the runner order of the English cards, and otherInfoItemBonus
    // explains otherNameItemBonus position by position.
    return LanguageTexts{
        .listLanguage = "عربى",
        .listLangShort = "SA",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "لحظة من فضلك...",
        .menuTapToPlay = "انقر للعب",
        .menuComingSoon = "قريبًا! ستتوفر هذه الصفحة في تحديث قادم.",
        .menuGetFree = "احصل عليه مجانًا!",
        .menuOn = "مفعّل",
        .menuOff = "معطّل",
        .menuLow = "منخفض",
        .menuMedium = "متوسط",
        .menuHigh = "مرتفع",
        .menuFriend = "الأصدقاء",
        .menuCountry = "الدولة",
        .menuApply = "قبول",
        .menuCancel = "إلغاء",
        .menuUpVideo = "مشاركة الفيديو",
        .menuMissions = "المهام",
        .menuChallenge = "التحدي",
        .menuTitleMissions = "أكمل مهمة اليوم لتحصل على المكافأة.",
        .menuTitleChallenge = "اجتز تحدي اليوم لتحصل على المكافأة.",
        .menuNoMissions = "لا توجد مهمة حاليًا.\nعُد لاحقًا!",
        .menuNoChallenge = "لا يوجد تحدٍّ حاليًا.\nعُد لاحقًا!",
        .menuNoteMissions = "اجمع كل العناصر في جولة واحدة. تصل مهمة جديدة كل يوم.",
        .menuNoteChallenge = "اجمع حروف الكلمة بالترتيب في جولة واحدة. يصل تحدٍّ جديد كل يوم.",
        .menuTopRun = "الترتيب",
        .menuHero = "العدّاؤون",
        .menuShop = "المتجر",
        .menuOnline = "أونلاين",
        .menuPlay = "العب",
        .menuGetHoverboard = "لوح طائر مجاني",
        .menuGetKeys = "مفاتيح مجانية",
        .menuShare = "مشاركة",
        .menuButtonShare = "شارك الآن",
        .menuNoteShare =
            "شارك هذه اللعبة مع أصدقائك على صفحتك في فيسبوك لتفتح "
            "<color=green>Viziz</color> مجانًا.",
        .menuInvite = "ادعُ أصدقاءك",
        .menuButtonInvite = "دعوة",
        .menuNoteInvite = CountedText::Fill(
            "أرسل دعوات إلى أصدقائك <color=green>("
            "{zero=# عملة|one=عملة واحدة|two=عملتان|few=# عملات|many=# عملة|other=# عملة}"
            " لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر.",
            "SA", coinBonusInvite),
        .menuFindOpponents = "جارٍ البحث عن منافسين...",
        .menuRate = "قيّمنا",
        .menuButtonRate = "قيّم الآن",
        .menuNoteRate = "<color=green>قيّم</color> اللعبة واكتب رأيك.",
        .menuNoteHoverboard =
            "انقر على الزر أدناه لتحصل على <color=green>اللوح الطائر</color> مجانًا.",
        .menuNoteKeys = "انقر على الزر أدناه لتحصل على <color=orange>المفاتيح</color> مجانًا.",
        .menuPleaseWait = "يرجى الانتظار...",
        .menuClickView = "انقر لمشاهدة الفيديو",
        .menuSetting = "الإعدادات",
        .menuLanguage = "اللغة",
        .menuBGMusic = "الموسيقى",
        .menuActionSound = "المؤثرات الصوتية",
        .menuLevelEffect = "مستوى المؤثرات",
        .menuSkyEffect = "مؤثرات السماء",
        .menuSensitivity = "الحساسية",
        .menuSpeedJump = "سرعة القفز",
        .menuCompititor = "المنافس\n(يلزم إعادة التشغيل)",
        .menuCurvedWorld = "العالم المنحني",
        .menuPrivacyPolicy = "سياسة الخصوصية",
        .menuQuitGame = "الخروج من اللعبة",
        .menuInforDetail =
            rightToLeftMark + Isolated(gameName) + " لعبة جري لا نهائية، ممتعة ويصعب التوقف عنها.",
        .menuInforStart = "لقد أحرزت",
        .menuInforEnd =
            "{zero=# نقطة|one=نقطة واحدة|two=نقطتين|few=# نقاط|many=# نقطة|other=# نقطة} في " +
            Isolated(gameName) + "، فماذا عنك؟",
        .menuMessageInvite = "تعال والعب هذه اللعبة الرائعة!",
        .menuTitleInvite = "ادعُ أصدقاءك",

        .playBonus = "طريق",
        .playRoad = "المكافأة",
        .playWinTop = "لقد",
        .playLoseTop = "لقد",
        .playWinDown = "فزت",
        .playLoseDown = "خسرت",
        .playYouWin = "لقد فزت!",
        .playYouLose = "لقد خسرت!",
        .playCoins = "العملات",
        .playWinXTimes = "عدد مرات الفوز: ?",
        .playBonusTitle = "مكافأة الترحيب",
        .playBonusButton = "حسنًا",
        .playBonusContent =
            "تحصل على <color=orange>5000</color> عملة وتفتح <color=green>Zododuza ZI</color> "
            "في أول مرة تلعب فيها.",
        .playHighScore = "أعلى نتيجة",
        .playSwipeLeft = "اسحب لليسار",
        .playSwipeRight = "اسحب لليمين",
        .playSwipeUp = "اسحب للأعلى",
        .playSwipeDown = "اسحب للأسفل",
        .playUseHoverboard = "انقر مرتين\nلاستخدام <color=lime>اللوح الطائر</color>",
        .playUseHoverbike =
            "لاستخدام <color=lime>الدراجة الطائرة</color>\nانقر على الزر ذي الأيقونة",
        .playBeginMove = "حركات رائعة!\n<color=lime>هيا بنا!</color>",
        .playSaveMe = "أنقذني!",
        .playSetting = "الإعدادات",
        .playGoHome = "الرئيسية",
        .playScore = "النقاط",
        .playStartIn = "الاستئناف خلال",
        .playKeyNeed = "المفاتيح المطلوبة:",

        .heroCharacters = "الشخصيات",
        .heroHoverboard = "الألواح الطائرة",
        .heroNotEnough = "غير كافٍ",
        .heroSelected = "مُختار",
        .heroUnlocked = "مفتوح",

        .topScore = "النتيجة",
        .topNoName = "بلا اسم",
        .topDoubleCoin = "ضاعف العملات",
        .topLoading = "جارٍ التحميل",
        .topTopFriend = "الأصدقاء",
        .topTopCountry = "الدولة",
        .topTopWorld = "العالم",
        .topTopMultiplayer = "متعدد اللاعبين",
        .topLoginFacebook = "الدخول عبر فيسبوك",
        .topNoteGetStart = "سجّل الدخول واحصل على",
        .topNoteGetEnd = coins + " مجانًا!",

        .shopButtonBuy = "شراء",
        .shopBuyItem = "العناصر",
        .shopUpgrades = "الترقيات",
        .shopBuyCoin = "شراء العملات",
        .shopBuyKey = "شراء المفاتيح",
        .shopSingleUse = "استخدام واحد",
        .shopTotal = "لديك:",
        .shopUseRight = "يُفتح فورًا",
        .shopNotEnough = "العملات غير كافية!",
        .shopMaxLevel = "بلغت المستوى الأقصى!",
        .shopMaxNumber = "لا يمكنك حمل المزيد!",
        .shopStartPurchase = "شكرًا لك! لقد حصلت على",
        .shopEndCoinPurchase = coins + ".",
        .shopEndKeysPurchase =
            "{zero=# مفتاح|one=مفتاح واحد|two=مفتاحين|few=# مفاتيح|many=# مفتاحًا|other=# مفتاح}.",
        .shopHoverboard = "اللوح الطائر",
        .shopChestBox = "الصندوق الغامض",
        .shopHeadStart = "الانطلاقة السريعة",
        .shopScoreBooster = "معزز النقاط",
        .shopJetpack = "الحقيبة النفاثة",
        .shopSneaker = "الحذاء الخارق",
        .shopCoinMagnet = "مغناطيس العملات",
        .shop2xMultiplier = "المضاعف " + Isolated("×2"),
        .shopHoverbike = "الدراجة الطائرة",
        .shopDetailUpgrades = "كل ترقية تطيل مدة التأثير:",
        .shopDetailHoverboard = "إذا اصطدمت بشيء وأنت تركب اللوح الطائر، فلن تنتهي جولتك.",
        .shopDetailChestbox = "افتحه لتربح جائزة مفاجئة!",
        .shopDetailHeadstart = "انطلق على الدراجة الطائرة منذ بداية جولتك.",
        .shopDetailScoreBooster = "يضيف " + Isolated("+1") + " إلى مضاعف نقاطك طوال الجولة.",

        .otherNewHighScore = "رقم قياسي جديد!",
        .otherTapContinue = "انقر للمتابعة",
        .otherTapOpen = "انقر للفتح",

        .notifiTitle = gameName,
        .notifiContent = "يمكنك أن تكون الأفضل! عُد سريعًا واختبر مهاراتك!",
        .noticeSaveProblem = "تعذّر حفظ تقدّمك الآن: سيبقى محفوظًا في هذه الجلسة حتى تخرج.",

        .heroInfoHero = CardTable::RunnerCards(cardLabels,
                                               {
                                                   "التزلج على اللوح عند الفجر",
                                                   "رسم الجداريات في الشوارع",
                                                   "الزراعة على الأسطح",
                                                   "البيتبوكس في المترو",
                                                   "الباركور في الميناء",
                                                   "إصلاح الدراجات النارية القديمة",
                                                   "جمع تذاكر الحافلات",
                                               }),
        .heroInfoHoverboard = CardTable::BoardCards(cardLabels),
        .shopPackage = {"الحزمة الصغيرة", "الحزمة الكبيرة", "الحزمة الفاخرة"},
        .otherNameItemBonus = {"حزمة عملات", "حزمة مفاتيح", "اللوح الطائر", "الانطلاقة السريعة",
                               "معزز النقاط"},
        .otherInfoItemBonus =
            {
                "استخدمها لشراء العناصر والترقيات.",
                "تساعدك على مواصلة الجولة عند الاصطدام.",
                "انقر مرتين أثناء الجري لاستخدامه.",
                "يتيح لك استخدام الدراجة الطائرة في أي وقت.",
                "يرفع نتيجتك أثناء الجري.",
            },
        // The settings of the desktop game.
        .menuTabGame = "اللعبة",
        .menuTabSystem = "النظام",
        .menuFullscreen = "ملء الشاشة",
        .menuVsync = "المزامنة الرأسية",
        .menuFrameLimit = "حد الإطارات",
        .menuNoLimit = "بلا حد",
        .menuMasterVolume = "مستوى الصوت",
        .menuAntiAliasing = "تنعيم الحواف\n(عند التشغيل التالي)",
        .menuAuto = "تلقائي",
        .menuSoftwareNote =
            "تُرسم الرسوم دون بطاقة رسوميات: خفّض مستوى المؤثرات لتكون اللعبة أكثر سلاسة.",
        // The settings' controls page: the actions, its button and what it says.
        .menuTabKeys = "التحكم",
        .menuKeyMoveLeft = "يسار",
        .menuKeyMoveRight = "يمين",
        .menuKeyJump = "قفز",
        .menuKeyRoll = "تدحرج",
        .menuKeyHoverboard = "لوح طائر",
        .menuKeyPause = "إيقاف مؤقت",
        .menuKeyBack = "رجوع",
        .menuKeysDefault = "المفاتيح الافتراضية",
        .menuKeyPress = "اضغط مفتاحًا (Esc للإلغاء)",
        .menuKeyMoved = "نُقل المفتاح:",
        .menuKeysReset = "عادت المفاتيح الافتراضية.",
        // The pause dialog and the keys the save-me offer shows.
        .playPaused = "إيقاف مؤقت",
        .playResume = "استئناف",
        .playKeysOwned = "مفاتيحك:",
    };
}
