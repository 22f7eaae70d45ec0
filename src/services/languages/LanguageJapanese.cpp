// Texts of the Japanese edition.
#include "services/LanguageTexts.h"

namespace {

// Builds a runner card with Japanese labels. Only the labels and the hobby are Japanese; runner
// names and places stay in Latin letters, spelled as in the other two languages. Because the
// function is private to this file, its label style can differ from theirs without any effect on
// them. The five strings are told apart only by position.
std::string RunnerCard(const std::string& name, const std::string& from, const std::string& height,
                       const std::string& weight, const std::string& hobby) {
    // The labels end in the full-width colon, which brings its own spacing, so no space follows it
    // as in the German card. For Tikka the lines are "名前：Tikka", "出身：Vanto City", "身長：1.62 m",
    // "体重：52 kg" and "趣味：地下鉄でビートボックス". Each line break belongs to the label that follows it, so a
    // removed field should take its break along.
    return "名前：" + name + "\n出身：" + from + "\n身長：" + height + "\n体重：" + weight +
           "\n趣味：" + hobby;
}

// Builds a board card from text that is already formatted. The Japanese entries use a decimal
// point, "1.05 m", where the French and German ones use a comma. Since this function copies the
// values into the card unchanged, entries pasted from those files must have their decimal sign
// changed by hand.
std::string BoardCard(const std::string& model, const std::string& length, const std::string& width,
                      const std::string& weight) {
    // Joins four lines in the order model, length, width, weight. Alley Cat 9 becomes "モデル：Alley
    // Cat 9", "長さ：0.98 m", "幅：0.28 m" and "重さ：2.7 kg". The weight label differs from the runner
    // card, which uses 体重 for body weight, so the two sets of labels should not be merged.
    return "モデル：" + model + "\n長さ：" + length + "\n幅：" + width + "\n重さ：" + weight;
}

}  // namespace

// Builds the set from its two arguments alone, so equal arguments give equal texts. In
// menuInforDetail and menuInforEnd the name is joined directly to Japanese particles, without
// spaces: a game called "Run" gives "Runは、楽しくて..." and "...Runで君は何点取れる？". An empty name would
// leave the particle with nothing before it. A line break in the name would also end up in these
// texts.
LanguageTexts MakeLanguageJapanese(const std::string& gameName, int coinBonusInvite) {
    // Gives ASCII digits, which then stand directly next to Japanese text in menuNoteInvite: 300
    // reads "（友達1人につき300コイン）". The conversion to std::string is also what lets the + operators
    // there join literals on both sides. The counter word コイン is the same for any number, so no
    // singular or plural form has to be chosen.
    const std::string inviteCoins = std::to_string(coinBonusInvite);
    // The font families differ from the French and German sets because DejaVu Sans has no glyphs
    // for kanji; switching back would leave most of these texts unreadable. Field order must still
    // match the declaration in LanguageTexts. Runners, boards, packs and bonus items are listed in
    // the same order as in the other languages, so a new entry should go at the same position in
    // all three. In menuNoteInvite the full-width brackets lie inside the color tag and are split
    // over two literals, so opening and closing parts must be kept in step.
    return LanguageTexts{
        .listLanguage = "日本語",
        .listLangShort = "JP",
        .fontFamilyA = "Noto Sans CJK JP:style=Bold",
        .fontFamilyB = "Noto Sans CJK JP:style=Regular",

        .menuWaitMoment = "少々お待ちください...",
        .menuTapToPlay = "タップしてプレイ",
        .menuGetFree = "無料でゲット！",
        .menuOn = "オン",
        .menuOff = "オフ",
        .menuLow = "低",
        .menuMedium = "中",
        .menuHigh = "高",
        .menuFriend = "フレンド",
        .menuCountry = "国",
        .menuApply = "受ける",
        .menuCancel = "キャンセル",
        .menuUpVideo = "動画をシェア",
        .menuMissions = "ミッション",
        .menuChallenge = "チャレンジ",
        .menuTitleMissions = "今日のミッションをクリアして報酬をゲットしよう。",
        .menuTitleChallenge = "今日のチャレンジを達成して報酬をゲットしよう。",
        .menuNoMissions = "現在ミッションはありません。\nまた後で来てね！",
        .menuNoChallenge = "現在チャレンジはありません。\nまた後で来てね！",
        .menuNoteMissions = "1回のランでアイテムをすべて集めよう。ミッションは毎日新しくなります。",
        .menuNoteChallenge =
            "1回のランで単語の文字を順番に集めよう。チャレンジは毎日新しくなります。",
        .menuTopRun = "ランキング",
        .menuHero = "ランナー",
        .menuShop = "ショップ",
        .menuOnline = "オンライン",
        .menuPlay = "プレイ",
        .menuGetHoverboard = "無料ホバーボード",
        .menuGetKeys = "無料カギ",
        .menuShare = "シェア",
        .menuButtonShare = "今すぐシェア",
        .menuNoteShare =
            "Facebookページでこのゲームを友達にシェアすると、<color=green>Viziz</color>が"
            "無料で解放されます。",
        .menuInvite = "友達を招待",
        .menuButtonInvite = "招待する",
        .menuNoteInvite = "友達に招待を送ろう<color=green>（友達1人につき" + inviteCoins +
                          "コイン）</color>。たくさん招待するほど、もらえるコインも増えます。",
        .menuFindOpponents = "対戦相手を検索中...",
        .menuRate = "評価してね",
        .menuButtonRate = "評価する",
        .menuNoteRate = "<color=green>評価</color>とレビューをお願いします。",
        .menuNoteHoverboard =
            "下のボタンを押して無料の<color=green>ホバーボード</color>をゲットしよう。",
        .menuNoteKeys = "下のボタンを押して無料の<color=orange>カギ</color>をゲットしよう。",
        .menuPleaseWait = "お待ちください...",
        .menuClickView = "タップして動画を見る",
        .menuSetting = "設定",
        .menuLanguage = "言語",
        .menuBGMusic = "BGM",
        .menuActionSound = "効果音",
        .menuLevelEffect = "エフェクト",
        .menuSkyEffect = "空のエフェクト",
        .menuSensitivity = "感度",
        .menuSpeedJump = "ジャンプ速度",
        .menuCompititor = "対戦相手\n（リセットが必要）",
        .menuCurvedWorld = "カーブワールド",
        .menuPrivacyPolicy = "プライバシーポリシー",
        .menuQuitGame = "ゲーム終了",
        .menuInforDetail = gameName + "は、楽しくてハマるエンドレスランゲームです。",
        .menuInforStart = "スコア",
        .menuInforEnd = "点を獲得！" + gameName + "で君は何点取れる？",
        .menuMessageInvite = "この最高のゲームで一緒に遊ぼう！",
        .menuTitleInvite = "友達を招待しよう",

        .playBonus = "ボーナス",
        .playRoad = "ロード",
        .playWinTop = "あなたの",
        .playLoseTop = "あなたの",
        .playWinDown = "勝ち！",
        .playLoseDown = "負け…",
        .playYouWin = "勝利！",
        .playYouLose = "敗北…",
        .playCoins = "コイン",
        .playWinXTimes = "?回勝利しよう",
        .playBonusTitle = "ウェルカムボーナス",
        .playBonusButton = "OK",
        .playBonusContent =
            "初回プレイで<color=orange>5000</color>コインを獲得し、"
            "<color=green>Zododuza ZI</color>が解放されます。",
        .playHighScore = "ハイスコア",
        .playSwipeLeft = "左にスワイプ",
        .playSwipeRight = "右にスワイプ",
        .playSwipeUp = "上にスワイプ",
        .playSwipeDown = "下にスワイプ",
        .playUseHoverboard = "ダブルタップで\n<color=lime>ホバーボード</color>を使おう",
        .playUseHoverbike = "<color=lime>ホバーバイク</color>を使うには\nアイコンのボタンをタップ",
        .playBeginMove = "ナイスな動き！\n<color=lime>さあ行こう！</color>",
        .playSaveMe = "復活する！",
        .playSetting = "設定",
        .playGoHome = "ホーム",
        .playStartIn = "再開まで",
        .playKeyNeed = "必要なカギ：",

        .heroCharacters = "キャラクター",
        .heroHoverboard = "ホバーボード",
        .heroNotEnough = "コイン不足",
        .heroSelected = "選択中",
        .heroUnlocked = "解放済み",

        .topScore = "スコア",
        .topNoName = "名無し",
        .topDoubleCoin = "コイン2倍",
        .topLoading = "読み込み中",
        .topTopFriend = "フレンド",
        .topTopCountry = "国内",
        .topTopWorld = "世界",
        .topTopMultiplayer = "マルチプレイ",
        .topLoginFacebook = "Facebookでログイン",
        .topNoteGetStart = "ログインして",
        .topNoteGetEnd = "コインを無料でゲット！",

        .shopButtonBuy = "購入",
        .shopBuyItem = "アイテム",
        .shopUpgrades = "アップグレード",
        .shopBuyCoin = "コインを購入",
        .shopBuyKey = "カギを購入",
        .shopSingleUse = "使い切り",
        .shopTotal = "所持数：",
        .shopUseRight = "すぐに開封",
        .shopNotEnough = "コインが足りません！",
        .shopMaxLevel = "最大レベルです！",
        .shopMaxNumber = "これ以上持てません！",
        .shopStartPurchase = "ありがとう！",
        .shopEndCoinPurchase = "コインを受け取りました。",
        .shopEndKeysPurchase = "個のカギを受け取りました。",
        .shopHoverboard = "ホバーボード",
        .shopChestBox = "ミステリーボックス",
        .shopHeadStart = "ヘッドスタート",
        .shopScoreBooster = "スコアブースター",
        .shopJetpack = "ジェットパック",
        .shopSneaker = "スーパースニーカー",
        .shopCoinMagnet = "コインマグネット",
        .shop2xMultiplier = "スコア2倍",
        .shopHoverbike = "ホバーバイク",
        .shopDetailUpgrades = "アップグレードで効果時間が延長：",
        .shopDetailHoverboard =
            "ホバーボードに乗っている間は、障害物にぶつかってもランが終わりません。",
        .shopDetailChestbox = "開けるとサプライズ賞品が当たる！",
        .shopDetailHeadstart = "スタート直後からホバーバイクで一気に進もう。",
        .shopDetailScoreBooster = "ランの間ずっとスコア倍率が+1されます。",

        .otherNewHighScore = "ハイスコア更新！",
        .otherTapContinue = "タップして続ける",
        .otherTapOpen = "タップして開ける",

        .notifiTitle = gameName,
        .notifiContent = "君ならトップになれる！今すぐ戻って腕前を試そう！",

        .heroInfoHero =
            {
                RunnerCard("Dashel", "Brixhaven", "1.74 m", "66 kg", "朝焼けのスケボー"),
                RunnerCard("Viziz", "Lumaport", "1.68 m", "58 kg", "ストリートの壁画アート"),
                RunnerCard("Bramble", "Old Kestra", "1.81 m", "74 kg", "屋上ガーデニング"),
                RunnerCard("Tikka", "Vanto City", "1.62 m", "52 kg", "地下鉄でビートボックス"),
                RunnerCard("Juno Brix", "Solbridge", "1.77 m", "70 kg", "港でパルクール"),
                RunnerCard("Ozzi Volt", "Marrowby", "1.85 m", "81 kg", "古いスクーターの修理"),
                RunnerCard("Mimsy Lark", "Quillgate", "1.59 m", "47 kg", "バスの切符集め"),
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
        .shopPackage = {"スモールパック", "ビッグパック", "ゴージャスパック"},
        .otherNameItemBonus = {"コインパック", "カギパック", "ホバーボード", "ヘッドスタート",
                               "スコアブースター"},
        .otherInfoItemBonus =
            {
                "アイテムやアップグレードの購入に使えます。",
                "クラッシュしたときに復活できます。",
                "走っている間にダブルタップで使えます。",
                "いつでもホバーバイクを使えます。",
                "走りながらスコアをアップ。",
            },
    };
}
