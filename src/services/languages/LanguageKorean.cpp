// Texts of the Korean edition.
#include "services/LanguageTexts.h"

namespace {

// Builds one character card as a single string, with a Korean label before each value and a line
// break between the five rows. The parameters share one type, so arguments in the wrong order
// still compile and land behind the wrong label. An empty value leaves its label alone on the row.
// The unnamed namespace keeps the helper local to this source, so another language can define a
// function with the same name and signature without a clash at link time.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // The first + joins a literal to a std::string and yields a std::string, which lets the later
    // literals be appended from left to right. Line breaks lead the later labels, so the card has
    // no blank last row. The Viziz entry starts "이름: Viziz\n출신: Lumaport\n키: 1.68 m".
    return "이름: " + name + "\n출신: " + from + "\n키: " + height + "\n몸무게: " + weight +
           "\n취미: " + hobby;
}

// Board counterpart of RunnerCard with four rows. Length comes before width, and both are in
// metres, so a swap would still look plausible on screen: Curbstone C1 passes "1.05 m" and then
// "0.30 m". Numbers arrive as finished text with their unit and a decimal point; nothing is
// converted here.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // 무게 is the weight of a thing, while the runner card says 몸무게, body weight, so the two labels
    // are not interchangeable.
    return "모델: " + model + "\n길이: " + length + "\n너비: " + width + "\n무게: " + weight;
}

}  // namespace

// Fills one LanguageTexts value with the Korean wording and returns it; the result depends on the
// two arguments alone. The game name goes into menuInforDetail, menuInforEnd and notifiTitle. In
// menuInforEnd the particle 에서 follows the name without a space, and it keeps the same form after
// a vowel or a consonant, so a different name needs no change to the sentence.
LanguageTexts MakeLanguageKorean(const std::string& gameName, int coinBonusInvite) {
    // The number has to become text first, because adding an int to a string literal moves a
    // pointer instead of appending digits. An amount of 200 gives "친구당 200코인" in menuNoteInvite,
    // with no space before 코인.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // Designated initializers must follow the order in which LanguageTexts declares its fields, so
    // a new text goes at the matching place. The fonts name the Korean Noto CJK family because the
    // texts are in Hangul. Some fields are parts of a sentence: menuInforStart and menuInforEnd
    // leave room for a score between them, and neither carries an outer space. otherNameItemBonus
    // and otherInfoItemBonus match by position, so the third name, 호버보드, belongs to the third text
    // about tapping twice. Reorder both lists together.
    return LanguageTexts{
        .listLanguage = "한국어",
        .listLangShort = "KR",
        .fontFamilyA = "Noto Sans CJK KR:style=Bold",
        .fontFamilyB = "Noto Sans CJK KR:style=Regular",

        .menuWaitMoment = "잠시만 기다려 주세요...",
        .menuTapToPlay = "탭하여 플레이",
        .menuGetFree = "무료로 받기!",
        .menuOn = "켜짐",
        .menuOff = "꺼짐",
        .menuLow = "낮음",
        .menuMedium = "중간",
        .menuHigh = "높음",
        .menuFriend = "친구",
        .menuCountry = "국가",
        .menuApply = "수락",
        .menuCancel = "취소",
        .menuUpVideo = "동영상 공유",
        .menuMissions = "미션",
        .menuChallenge = "챌린지",
        .menuTitleMissions = "오늘의 미션을 완료하고 보상을 받으세요.",
        .menuTitleChallenge = "오늘의 챌린지를 달성하고 보상을 받으세요.",
        .menuNoMissions = "지금은 미션이 없습니다.\n나중에 다시 오세요!",
        .menuNoChallenge = "지금은 챌린지가 없습니다.\n나중에 다시 오세요!",
        .menuNoteMissions =
            "한 번의 달리기에서 모든 아이템을 모으세요. 매일 새로운 미션이 도착합니다.",
        .menuNoteChallenge =
            "한 번의 달리기에서 단어의 글자를 순서대로 모으세요. 매일 새로운 챌린지가 도착합니다.",
        .menuTopRun = "랭킹",
        .menuHero = "러너",
        .menuShop = "상점",
        .menuOnline = "온라인",
        .menuPlay = "플레이",
        .menuGetHoverboard = "무료 호버보드",
        .menuGetKeys = "무료 열쇠",
        .menuShare = "공유",
        .menuButtonShare = "지금 공유",
        .menuNoteShare =
            "페이스북 페이지에서 친구들에게 이 게임을 공유하고 <color=green>Viziz</color>를 "
            "무료로 잠금 해제하세요.",
        .menuInvite = "친구 초대",
        .menuButtonInvite = "초대하기",
        .menuNoteInvite = "친구들에게 초대장을 보내세요 <color=green>(친구당 " + inviteCoins +
                          "코인)</color>. 많이 초대할수록 더 많은 코인을 받을 수 있습니다.",
        .menuFindOpponents = "상대를 찾는 중...",
        .menuRate = "평가하기",
        .menuButtonRate = "지금 평가",
        .menuNoteRate = "<color=green>평점</color>과 리뷰를 남겨 주세요.",
        .menuNoteHoverboard = "아래 버튼을 눌러 무료 <color=green>호버보드</color>를 받으세요.",
        .menuNoteKeys = "아래 버튼을 눌러 무료 <color=orange>열쇠</color>를 받으세요.",
        .menuPleaseWait = "잠시 기다려 주세요...",
        .menuClickView = "탭하여 동영상 보기",
        .menuSetting = "설정",
        .menuLanguage = "언어",
        .menuBGMusic = "배경 음악",
        .menuActionSound = "효과음",
        .menuLevelEffect = "이펙트",
        .menuSkyEffect = "하늘 이펙트",
        .menuSensitivity = "감도",
        .menuSpeedJump = "점프 속도",
        .menuCompititor = "경쟁 상대\n(재시작 필요)",
        .menuCurvedWorld = "곡면 월드",
        .menuPrivacyPolicy = "개인정보 처리방침",
        .menuQuitGame = "게임 종료",
        .menuInforDetail = "재미있고 중독성 있는 끝없는 달리기 게임, " + gameName + "!",
        .menuInforStart = "나는",
        .menuInforEnd = "점을 기록했어요. " + gameName + "에서 당신의 점수는?",
        .menuMessageInvite = "이 멋진 게임을 같이 해요!",
        .menuTitleInvite = "친구를 초대하세요",

        .playBonus = "보너스",
        .playRoad = "로드",
        .playWinTop = "당신의",
        .playLoseTop = "당신의",
        .playWinDown = "승리!",
        .playLoseDown = "패배!",
        .playYouWin = "승리!",
        .playYouLose = "패배!",
        .playCoins = "코인",
        .playWinXTimes = "?회 승리하기",
        .playBonusTitle = "환영 보너스",
        .playBonusButton = "확인",
        .playBonusContent =
            "첫 플레이 보상으로 <color=orange>5000</color> 코인을 받고 "
            "<color=green>Zododuza ZI</color>가 잠금 해제됩니다.",
        .playHighScore = "최고 점수",
        .playSwipeLeft = "왼쪽으로 스와이프",
        .playSwipeRight = "오른쪽으로 스와이프",
        .playSwipeUp = "위로 스와이프",
        .playSwipeDown = "아래로 스와이프",
        .playUseHoverboard = "두 번 탭하여\n<color=lime>호버보드</color> 사용",
        .playUseHoverbike = "<color=lime>호버바이크</color>를 사용하려면\n아이콘 버튼을 탭하세요",
        .playBeginMove = "멋진 움직임!\n<color=lime>가자!</color>",
        .playSaveMe = "부활하기",
        .playSetting = "설정",
        .playGoHome = "홈",
        .playStartIn = "재개까지",
        .playKeyNeed = "필요한 열쇠:",

        .heroCharacters = "캐릭터",
        .heroHoverboard = "호버보드",
        .heroNotEnough = "코인 부족",
        .heroSelected = "선택됨",
        .heroUnlocked = "잠금 해제됨",

        .topScore = "점수",
        .topNoName = "이름 없음",
        .topDoubleCoin = "코인 2배",
        .topLoading = "불러오는 중",
        .topTopFriend = "친구",
        .topTopCountry = "국가",
        .topTopWorld = "세계",
        .topTopMultiplayer = "멀티플레이",
        .topLoginFacebook = "페이스북 로그인",
        .topNoteGetStart = "로그인하고",
        .topNoteGetEnd = "코인을 무료로 받으세요!",

        .shopButtonBuy = "구매",
        .shopBuyItem = "아이템",
        .shopUpgrades = "업그레이드",
        .shopBuyCoin = "코인 구매",
        .shopBuyKey = "열쇠 구매",
        .shopSingleUse = "1회용",
        .shopTotal = "보유:",
        .shopUseRight = "즉시 개봉",
        .shopNotEnough = "코인이 부족합니다!",
        .shopMaxLevel = "최대 레벨입니다!",
        .shopMaxNumber = "더 이상 가질 수 없습니다!",
        .shopStartPurchase = "감사합니다!",
        .shopEndCoinPurchase = "코인을 받았습니다.",
        .shopEndKeysPurchase = "개의 열쇠를 받았습니다.",
        .shopHoverboard = "호버보드",
        .shopChestBox = "미스터리 박스",
        .shopHeadStart = "헤드 스타트",
        .shopScoreBooster = "점수 부스터",
        .shopJetpack = "제트팩",
        .shopSneaker = "슈퍼 운동화",
        .shopCoinMagnet = "코인 자석",
        .shop2xMultiplier = "점수 2배",
        .shopHoverbike = "호버바이크",
        .shopDetailUpgrades = "업그레이드할수록 지속 시간 증가:",
        .shopDetailHoverboard =
            "호버보드를 타는 동안에는 장애물에 부딪혀도 달리기가 끝나지 않습니다.",
        .shopDetailChestbox = "열어서 깜짝 상품을 받으세요!",
        .shopDetailHeadstart = "출발하자마자 호버바이크로 질주하세요.",
        .shopDetailScoreBooster = "달리는 동안 점수 배수가 +1 됩니다.",

        .otherNewHighScore = "최고 기록 달성!",
        .otherTapContinue = "탭하여 계속",
        .otherTapOpen = "탭하여 열기",

        .notifiTitle = gameName,
        .notifiContent = "당신이 최고가 될 수 있어요! 어서 돌아와 실력을 시험해 보세요!",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1.74 m", "66 kg", "해 뜰 무렵 스케이트보드"),
                RunnerCard("Viziz", "Lumaport", "1.68 m", "58 kg", "거리 벽화 그리기"),
                RunnerCard("Bramble", "Old Kestra", "1.81 m", "74 kg", "옥상 텃밭 가꾸기"),
                RunnerCard("Tikka", "Vanto City", "1.62 m", "52 kg", "지하철에서 비트박스"),
                RunnerCard("Juno Brix", "Solbridge", "1.77 m", "70 kg", "부두에서 파쿠르"),
                RunnerCard("Ozzi Volt", "Marrowby", "1.85 m", "81 kg", "낡은 스쿠터 수리"),
                RunnerCard("Mimsy Lark", "Quillgate", "1.59 m", "47 kg", "버스표 모으기"),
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
        .shopPackage = {"소형 패키지", "대형 패키지", "호화 패키지"},
        .otherNameItemBonus = {"코인 패키지", "열쇠 패키지", "호버보드", "헤드 스타트",
                               "점수 부스터"},
        .otherInfoItemBonus =
            {
                "아이템과 업그레이드를 구매할 때 사용합니다.",
                "충돌했을 때 부활할 수 있게 도와줍니다.",
                "달리는 중에 두 번 탭하여 사용하세요.",
                "언제든지 호버바이크를 사용할 수 있습니다.",
                "달리면서 점수를 올려 줍니다.",
            },
    };
}
