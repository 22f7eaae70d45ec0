// Texts of the Vietnamese edition.
#include "services/LanguageTexts.h"

namespace {

// Puts one character's details under Vietnamese labels, giving one string of five lines for
// heroInfoHero. Only the hobby is translated from edition to edition; names, places, heights and
// weights are the same as in the Spanish list and should be changed in both. Being in an unnamed
// namespace, this function can share its name and signature with the Spanish one while each file
// calls its own labels.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // The hobby comes last and ends the string without a line break. For Tikka the text starts
    // "Tên: Tikka\nQuê quán: Vanto City\nChiều cao: 1,62 m" and goes on with weight and hobby.
    // Nothing is trimmed, escaped or reformatted, so a line break inside an argument would add a
    // line to the card, and a height passed as the weight would simply appear under the wrong
    // label.
    return "Tên: " + name + "\nQuê quán: " + from + "\nChiều cao: " + height +
           "\nCân nặng: " + weight + "\nSở thích: " + hobby;
}

// Builds the four-line hoverboard card. It is separate from RunnerCard because the labels differ,
// although the weight label "Cân nặng" is the same in both. The arguments are finished strings
// with unit and decimal comma, and they follow the order model, length, width, weight; all four
// share a type, so the compiler will accept them in a wrong order.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // Alley Cat 9 comes out as "Mẫu: Alley Cat 9\nChiều dài: 0,98 m\nChiều rộng: 0,28 m\nCân nặng:
    // 2,7 kg". The break before each label after the first separates the lines, so a further label
    // needs its own leading "\n" or it would run on behind the previous value.
    return "Mẫu: " + model + "\nChiều dài: " + length + "\nChiều rộng: " + width +
           "\nCân nặng: " + weight;
}

}  // namespace

// Makes a complete, independent table for Vietnamese and takes the same arguments as
// MakeLanguageSpanish, so both editions can be given one name and one bonus. The name is used as
// is in three texts: "X" gives the menuInforEnd text "điểm trong X, còn bạn thì sao?" and a
// notifiTitle of just "X". An empty name is not replaced and would leave that title empty. The
// function keeps no state, so calling it again with other values doesn't alter a table returned
// before.
LanguageTexts MakeLanguageVietnamese(const std::string& gameName, int coinBonusInvite) {
    // Made once ahead of the initialiser, where menuNoteInvite puts it between two literals. With
    // a bonus of 500 the middle of that sentence becomes "<color=green>(500 xu/ người
    // bạn)</color>". The opening tag and bracket are in the literal before the number and the
    // closing ones in the literal after it, so those two pieces must be edited together.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // The fields stand in the declaration order of LanguageTexts, as C++ demands of designated
    // initialisers, and in the same order as in the Spanish table, which makes the two easy to
    // compare side by side. The lists depend on position: reordering heroInfoHero,
    // heroInfoHoverboard or shopPackage in one edition alone would make the same index mean
    // different things in the two languages. Literals that follow each other without a comma, as
    // in menuNoteChallenge, are joined into one text, so the space at the end of the first piece
    // is needed, and a comma lost between two list entries would merge them.
    return LanguageTexts{
        .listLanguage = "Tiếng Việt",
        .listLangShort = "VN",
        .fontFamilyA = "DejaVu Sans:style=Bold",
        .fontFamilyB = "DejaVu Sans:style=Book",

        .menuWaitMoment = "Chờ một chút...",
        .menuTapToPlay = "Chạm để chơi",
        .menuGetFree = "Nhận miễn phí!",
        .menuOn = "BẬT",
        .menuOff = "TẮT",
        .menuLow = "THẤP",
        .menuMedium = "VỪA",
        .menuHigh = "CAO",
        .menuFriend = "BẠN BÈ",
        .menuCountry = "QUỐC GIA",
        .menuApply = "NHẬN",
        .menuCancel = "HỦY",
        .menuUpVideo = "CHIA SẺ VIDEO",
        .menuMissions = "NHIỆM VỤ",
        .menuChallenge = "THỬ THÁCH",
        .menuTitleMissions = "Hoàn thành nhiệm vụ hôm nay để nhận phần thưởng.",
        .menuTitleChallenge = "Vượt qua thử thách hôm nay để nhận phần thưởng.",
        .menuNoMissions = "Hiện chưa có nhiệm vụ.\nHãy quay lại sau nhé!",
        .menuNoChallenge = "Hiện chưa có thử thách.\nHãy quay lại sau nhé!",
        .menuNoteMissions =
            "Thu thập tất cả vật phẩm trong một lượt chạy. Mỗi ngày có một nhiệm vụ mới.",
        .menuNoteChallenge =
            "Thu thập các chữ cái của từ theo đúng thứ tự trong một lượt chạy. "
            "Mỗi ngày có một thử thách mới.",
        .menuTopRun = "XẾP HẠNG",
        .menuHero = "NHÂN VẬT",
        .menuShop = "CỬA HÀNG",
        .menuOnline = "TRỰC TUYẾN",
        .menuPlay = "CHƠI",
        .menuGetHoverboard = "VÁN BAY MIỄN PHÍ",
        .menuGetKeys = "CHÌA KHÓA MIỄN PHÍ",
        .menuShare = "CHIA SẺ",
        .menuButtonShare = "CHIA SẺ NGAY",
        .menuNoteShare =
            "Chia sẻ trò chơi này với bạn bè trên trang Facebook của bạn để mở khóa "
            "<color=green>Viziz</color> miễn phí.",
        .menuInvite = "MỜI BẠN BÈ",
        .menuButtonInvite = "MỜI",
        .menuNoteInvite =
            "Gửi lời mời đến bạn bè <color=green>(" + inviteCoins +
            " xu/ người bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu.",
        .menuFindOpponents = "ĐANG TÌM ĐỐI THỦ...",
        .menuRate = "ĐÁNH GIÁ",
        .menuButtonRate = "ĐÁNH GIÁ NGAY",
        .menuNoteRate = "<color=green>Chấm điểm</color> và nhận xét.",
        .menuNoteHoverboard =
            "Chạm vào nút bên dưới để nhận <color=green>VÁN BAY</color> miễn phí.",
        .menuNoteKeys = "Chạm vào nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí.",
        .menuPleaseWait = "Vui lòng chờ...",
        .menuClickView = "Chạm để xem video",
        .menuSetting = "CÀI ĐẶT",
        .menuLanguage = "NGÔN NGỮ",
        .menuBGMusic = "NHẠC NỀN",
        .menuActionSound = "ÂM THANH",
        .menuLevelEffect = "HIỆU ỨNG",
        .menuSkyEffect = "HIỆU ỨNG BẦU TRỜI",
        .menuSensitivity = "ĐỘ NHẠY",
        .menuSpeedJump = "TỐC ĐỘ NHẢY",
        .menuCompititor = "ĐỐI THỦ\n(Cần khởi động lại)",
        .menuCurvedWorld = "THẾ GIỚI CONG",
        .menuPrivacyPolicy = "CHÍNH SÁCH BẢO MẬT",
        .menuQuitGame = "THOÁT TRÒ CHƠI",
        .menuInforDetail = gameName + " là trò chơi chạy vô tận vui nhộn và gây nghiện.",
        .menuInforStart = "Mình đã đạt",
        .menuInforEnd = "điểm trong " + gameName + ", còn bạn thì sao?",
        .menuMessageInvite = "Vào chơi trò chơi tuyệt vời này nào!",
        .menuTitleInvite = "Mời bạn bè của bạn",

        .playBonus = "ĐƯỜNG",
        .playRoad = "THƯỞNG",
        .playWinTop = "BẠN ĐÃ",
        .playLoseTop = "BẠN ĐÃ",
        .playWinDown = "THẮNG",
        .playLoseDown = "THUA",
        .playYouWin = "CHIẾN THẮNG!",
        .playYouLose = "THẤT BẠI!",
        .playCoins = "XU",
        .playWinXTimes = "THẮNG ? LẦN",
        .playBonusTitle = "QUÀ CHÀO MỪNG",
        .playBonusButton = "OK",
        .playBonusContent =
            "Lần đầu chơi, bạn nhận được <color=orange>5000</color> xu và mở khóa "
            "<color=green>Zododuza ZI</color>.",
        .playHighScore = "ĐIỂM CAO",
        .playSwipeLeft = "Vuốt sang trái",
        .playSwipeRight = "Vuốt sang phải",
        .playSwipeUp = "Vuốt lên",
        .playSwipeDown = "Vuốt xuống",
        .playUseHoverboard = "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>",
        .playUseHoverbike = "Để dùng <color=lime>XE BAY</color>\nhãy chạm vào nút có biểu tượng",
        .playBeginMove = "Những bước tuyệt đẹp!\n<color=lime>Đi thôi!</color>",
        .playSaveMe = "CỨU TÔI!",
        .playSetting = "CÀI ĐẶT",
        .playGoHome = "TRANG CHÍNH",
        .playStartIn = "Tiếp tục sau",
        .playKeyNeed = "CẦN CHÌA KHÓA:",

        .heroCharacters = "NHÂN VẬT",
        .heroHoverboard = "VÁN BAY",
        .heroNotEnough = "KHÔNG ĐỦ",
        .heroSelected = "ĐÃ CHỌN",
        .heroUnlocked = "ĐÃ MỞ KHÓA",

        .topScore = "ĐIỂM",
        .topNoName = "Không tên",
        .topDoubleCoin = "NHÂN ĐÔI XU",
        .topLoading = "Đang tải",
        .topTopFriend = "BẠN BÈ",
        .topTopCountry = "QUỐC GIA",
        .topTopWorld = "THẾ GIỚI",
        .topTopMultiplayer = "NHIỀU NGƯỜI CHƠI",
        .topLoginFacebook = "ĐĂNG NHẬP FACEBOOK",
        .topNoteGetStart = "Đăng nhập để nhận",
        .topNoteGetEnd = "xu miễn phí!",

        .shopButtonBuy = "MUA",
        .shopBuyItem = "VẬT PHẨM",
        .shopUpgrades = "NÂNG CẤP",
        .shopBuyCoin = "MUA XU",
        .shopBuyKey = "MUA CHÌA KHÓA",
        .shopSingleUse = "DÙNG MỘT LẦN",
        .shopTotal = "Đang có:",
        .shopUseRight = "Mở ngay lập tức",
        .shopNotEnough = "Không đủ xu!",
        .shopMaxLevel = "Đã đạt cấp tối đa!",
        .shopMaxNumber = "Bạn không thể mang thêm!",
        .shopStartPurchase = "Cảm ơn bạn! Bạn đã nhận được",
        .shopEndCoinPurchase = "xu.",
        .shopEndKeysPurchase = "chìa khóa.",
        .shopHoverboard = "VÁN BAY",
        .shopChestBox = "HỘP BÍ ẨN",
        .shopHeadStart = "XUẤT PHÁT NHANH",
        .shopScoreBooster = "TĂNG ĐIỂM",
        .shopJetpack = "BA LÔ PHẢN LỰC",
        .shopSneaker = "GIÀY SIÊU CẤP",
        .shopCoinMagnet = "NAM CHÂM HÚT XU",
        .shop2xMultiplier = "NHÂN ĐÔI ĐIỂM",
        .shopHoverbike = "XE BAY",
        .shopDetailUpgrades = "Mỗi lần nâng cấp sẽ kéo dài thời gian:",
        .shopDetailHoverboard =
            "Nếu bạn va phải vật cản khi đang đi ván bay, lượt chạy sẽ không kết thúc.",
        .shopDetailChestbox = "Mở ra để nhận phần quà bất ngờ!",
        .shopDetailHeadstart = "Lao vút đi trên XE BAY ngay từ đầu lượt chạy.",
        .shopDetailScoreBooster = "Cộng +1 vào hệ số điểm trong suốt lượt chạy.",

        .otherNewHighScore = "KỶ LỤC MỚI!",
        .otherTapContinue = "Chạm để tiếp tục",
        .otherTapOpen = "Chạm để mở",

        .notifiTitle = gameName,
        .notifiContent =
            "Bạn có thể là người giỏi nhất! Mau quay lại và thử thách kỹ năng của mình!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1,74 m", "66 kg", "trượt ván lúc bình minh"),
                RunnerCard("Viziz", "Lumaport", "1,68 m", "58 kg", "vẽ tranh tường đường phố"),
                RunnerCard("Bramble", "Old Kestra", "1,81 m", "74 kg", "làm vườn trên sân thượng"),
                RunnerCard("Tikka", "Vanto City", "1,62 m", "52 kg", "beatbox trên tàu điện ngầm"),
                RunnerCard("Juno Brix", "Solbridge", "1,77 m", "70 kg", "parkour ở bến cảng"),
                RunnerCard("Ozzi Volt", "Marrowby", "1,85 m", "81 kg", "sửa xe tay ga cũ"),
                RunnerCard("Mimsy Lark", "Quillgate", "1,59 m", "47 kg", "sưu tầm vé xe buýt"),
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
        .shopPackage = {"GÓI NHỎ", "GÓI LỚN", "GÓI XA HOA"},
        .otherNameItemBonus = {"GÓI XU", "GÓI CHÌA KHÓA", "VÁN BAY", "XUẤT PHÁT NHANH",
                               "TĂNG ĐIỂM"},
        .otherInfoItemBonus =
            {
                "Dùng để mua vật phẩm và nâng cấp.",
                "Giúp bạn hồi sinh khi bị va chạm.",
                "Chạm hai lần khi đang chạy để sử dụng.",
                "Cho phép bạn dùng XE BAY bất cứ lúc nào.",
                "Tăng điểm ngay khi đang chạy.",
            },
    };
}
