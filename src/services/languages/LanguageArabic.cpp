// Texts of the Arabic edition (right-to-left, stored in reading order).
#include "services/LanguageTexts.h"

namespace {

std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    return "الاسم: " + name + "\nالموطن: " + from + "\nالطول: " + height + "\nالوزن: " + weight +
           "\nالهواية: " + hobby;
}

std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    return "الطراز: " + model + "\nالطول: " + length + "\nالعرض: " + width + "\nالوزن: " + weight;
}

}  // namespace

LanguageTexts MakeLanguageArabic(const std::string& gameName, int coinBonusInvite) {
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    return LanguageTexts{
        .listLanguage = "عربى",
        .listLangShort = "SA",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "لحظة من فضلك...",
        .menuTapToPlay = "انقر للعب",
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
        .menuNoteInvite = "أرسل دعوات إلى أصدقائك <color=green>(" + inviteCoins +
                          " عملة/ صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر.",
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
        .menuInforDetail = gameName + " لعبة جري لا نهائية، ممتعة ويصعب التوقف عنها.",
        .menuInforStart = "لقد أحرزت",
        .menuInforEnd = "نقطة في " + gameName + "، فماذا عنك؟",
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
        .playCoins = "عملة",
        .playWinXTimes = "فُز ? مرات",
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
        .topNoteGetEnd = "عملة مجانًا!",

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
        .shopEndCoinPurchase = "عملة.",
        .shopEndKeysPurchase = "مفتاح.",
        .shopHoverboard = "اللوح الطائر",
        .shopChestBox = "الصندوق الغامض",
        .shopHeadStart = "الانطلاقة السريعة",
        .shopScoreBooster = "معزز النقاط",
        .shopJetpack = "الحقيبة النفاثة",
        .shopSneaker = "الحذاء الخارق",
        .shopCoinMagnet = "مغناطيس العملات",
        .shop2xMultiplier = "المضاعف ×2",
        .shopHoverbike = "الدراجة الطائرة",
        .shopDetailUpgrades = "كل ترقية تطيل مدة التأثير:",
        .shopDetailHoverboard = "إذا اصطدمت بشيء وأنت تركب اللوح الطائر، فلن تنتهي جولتك.",
        .shopDetailChestbox = "افتحه لتربح جائزة مفاجئة!",
        .shopDetailHeadstart = "انطلق على الدراجة الطائرة منذ بداية جولتك.",
        .shopDetailScoreBooster = "يضيف +1 إلى مضاعف نقاطك طوال الجولة.",

        .otherNewHighScore = "رقم قياسي جديد!",
        .otherTapContinue = "انقر للمتابعة",
        .otherTapOpen = "انقر للفتح",

        .notifiTitle = gameName,
        .notifiContent = "يمكنك أن تكون الأفضل! عُد سريعًا واختبر مهاراتك!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1.74 م", "66 كغ", "التزلج على اللوح عند الفجر"),
                RunnerCard("Viziz", "Lumaport", "1.68 م", "58 كغ", "رسم الجداريات في الشوارع"),
                RunnerCard("Bramble", "Old Kestra", "1.81 م", "74 كغ", "الزراعة على الأسطح"),
                RunnerCard("Tikka", "Vanto City", "1.62 م", "52 كغ", "البيتبوكس في المترو"),
                RunnerCard("Juno Brix", "Solbridge", "1.77 م", "70 كغ", "الباركور في الميناء"),
                RunnerCard("Ozzi Volt", "Marrowby", "1.85 م", "81 كغ",
                           "إصلاح الدراجات النارية القديمة"),
                RunnerCard("Mimsy Lark", "Quillgate", "1.59 م", "47 كغ", "جمع تذاكر الحافلات"),
            },
        .heroInfoHoverboard =
            {
                BoardCard("Curbstone C1", "1.05 م", "0.30 م", "3.2 كغ"),
                BoardCard("Zododuza ZI", "1.12 م", "0.33 م", "3.6 كغ"),
                BoardCard("Tramline T7", "1.20 م", "0.31 م", "4.1 كغ"),
                BoardCard("Rooftop Glide", "1.08 م", "0.34 م", "3.4 كغ"),
                BoardCard("Neon Ripper", "1.15 م", "0.29 م", "3.0 كغ"),
                BoardCard("Metro Dash MX", "1.25 م", "0.35 م", "4.5 كغ"),
                BoardCard("Alley Cat 9", "0.98 م", "0.28 م", "2.7 كغ"),
                BoardCard("Skyline Drift", "1.18 م", "0.32 م", "3.8 كغ"),
                BoardCard("Crosswalk Zebra", "1.10 م", "0.36 م", "3.9 كغ"),
                BoardCard("Boulevard Bolt", "1.30 م", "0.33 م", "4.8 كغ"),
            },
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
    };
}
