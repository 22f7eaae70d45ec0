// The texts the game writes a count into read right in every edition, for the counts where
// languages change the words around a number, and Arabic lines run right to left with their
// Latin names and signed numbers kept whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/widgets/text/TextTestSupport.h"
#include "services/CountedText.h"
#include "services/LanguageTexts.h"

namespace {

using Factory = LanguageTexts (*)(const std::string&, int);

// Ties the code handed to CountedText to the factory whose texts go with it. A mismatched pair
// would apply one language's plural rules to another's sentences.
struct Edition {
    const char* code;
    Factory make;
};

// GoogleTest finds this by argument-dependent lookup and prints the code in failures instead of
// the bytes of the struct.
void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.code;
}

const Edition kEditions[] = {
    {"EN", MakeLanguageEnglish}, {"RU", MakeLanguageRussian},    {"FR", MakeLanguageFrench},
    {"DE", MakeLanguageGerman},  {"ES", MakeLanguageSpanish},    {"PT", MakeLanguagePortuguese},
    {"SA", MakeLanguageArabic},  {"JP", MakeLanguageJapanese},   {"KR", MakeLanguageKorean},
    {"CN", MakeLanguageChinese}, {"VN", MakeLanguageVietnamese},
};

// Chosen where plural forms turn: 11 and 12 against 21 and 22 for Russian, 100 to 102 for Arabic,
// 111 for rules on the last two digits, and a million, which has a form of its own in French.
const long long kCounts[] = {0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 25, 100, 101, 102, 111, 1000000};

// Every sentence the game composes around a count, as it composes it.
std::vector<std::string> Composed(const LanguageTexts& texts, const char* code, long long n) {
    // Fill puts the count inside a single text, while Around joins an opening, the count and an
    // ending. The coin and key sentences share one opening, so the ending alone carries the noun.
    return {
        CountedText::Fill(texts.playWinXTimes, code, n),
        CountedText::Around(texts.menuInforStart, n, texts.menuInforEnd, code),
        CountedText::Around(texts.topNoteGetStart, n, texts.topNoteGetEnd, code),
        CountedText::Around(texts.shopStartPurchase, n, texts.shopEndCoinPurchase, code),
        CountedText::Around(texts.shopStartPurchase, n, texts.shopEndKeysPurchase, code),
    };
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class LanguageCountsTest : public testing::TestWithParam<Edition> {};

TEST_P(LanguageCountsTest, EveryCountedSentenceIsComposedWithoutMarkupLeft) {
    const LanguageTexts texts = GetParam().make("Tarvolo", 300);
    for (long long n : kCounts) {
        for (const std::string& sentence : Composed(texts, GetParam().code, n)) {
            // These characters belong to the plural markup; one that survives means a form was not
            // resolved.
            EXPECT_FALSE(Contains(sentence, "{") || Contains(sentence, "}") ||
                         Contains(sentence, "|") || Contains(sentence, "#"))
                << n << ": " << sentence;
            // If the opening and the ending both bring a space, or a piece between them comes out
            // empty, two spaces meet here.
            EXPECT_FALSE(Contains(sentence, "  ")) << n << ": " << sentence;
            // Arabic says one and two in the noun itself; every other count is written.
            if (n > 2 || std::string(GetParam().code) != "SA")
                EXPECT_TRUE(Contains(sentence, std::to_string(n))) << n << ": " << sentence;
        }
    }
    // The invitation's reward is written once, in the form its number takes.
    for (int reward : {1, 2, 5, 21, 300}) {
        // The reward goes into the factory, so its noun form is settled when the texts are made
        // and needs no later call to CountedText.
        const LanguageTexts other = GetParam().make("Tarvolo", reward);
        EXPECT_FALSE(Contains(other.menuNoteInvite, "{") || Contains(other.menuNoteInvite, "#"))
            << other.menuNoteInvite;
    }
}

// The code becomes the test's suffix, as in "/RU". GoogleTest requires such suffixes to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllEditions, LanguageCountsTest, testing::ValuesIn(kEditions),
                         [](const auto& each) { return std::string(each.param.code); });

struct Expected {
    long long count;
    const char* text;
};

TEST(LanguageCountsRussianTest, NounsAgreeWithTheirCount) {
    const LanguageTexts ru = MakeLanguageRussian("Tarvolo", 300);
    // For this noun 1 and 5 read the same, РАЗ, so 2 and 22 with РАЗА are what tells the forms
    // apart. 12 ends in 2 yet keeps РАЗ, because the last two digits are looked at as well.
    const Expected wins[] = {{1, "ПОБЕДИ 1 РАЗ"},   {2, "ПОБЕДИ 2 РАЗА"},   {5, "ПОБЕДИ 5 РАЗ"},
                             {11, "ПОБЕДИ 11 РАЗ"}, {21, "ПОБЕДИ 21 РАЗ"},  {22, "ПОБЕДИ 22 РАЗА"},
                             {12, "ПОБЕДИ 12 РАЗ"}, {101, "ПОБЕДИ 101 РАЗ"}};
    for (const Expected& e : wins)
        EXPECT_EQ(CountedText::Fill(ru.playWinXTimes, "RU", e.count), e.text);
    // Here all three forms differ: очко for 1 and 21, очка for 3, очков for 11 and 100.
    const Expected points[] = {{1, "Мой результат: 1 очко в Tarvolo, а у тебя?"},
                               {3, "Мой результат: 3 очка в Tarvolo, а у тебя?"},
                               {11, "Мой результат: 11 очков в Tarvolo, а у тебя?"},
                               {21, "Мой результат: 21 очко в Tarvolo, а у тебя?"},
                               {100, "Мой результат: 100 очков в Tarvolo, а у тебя?"}};
    for (const Expected& e : points)
        EXPECT_EQ(CountedText::Around(ru.menuInforStart, e.count, ru.menuInforEnd, "RU"), e.text);
    // 111 follows its last two digits, 11, and takes ключей, although its last digit alone would
    // give ключ.
    const Expected keys[] = {{1, "Спасибо! Получено: 1 ключ."},
                             {4, "Спасибо! Получено: 4 ключа."},
                             {5, "Спасибо! Получено: 5 ключей."},
                             {111, "Спасибо! Получено: 111 ключей."}};
    for (const Expected& e : keys) {
        EXPECT_EQ(CountedText::Around(ru.shopStartPurchase, e.count, ru.shopEndKeysPurchase, "RU"),
                  e.text);
    }
    // The factory picks the form from the reward: 300 gives монет, 22 gives монеты and 1 gives
    // монета.
    EXPECT_TRUE(
        Contains(MakeLanguageRussian("Tarvolo", 300).menuNoteInvite, "(300 монет за друга)"));
    EXPECT_TRUE(
        Contains(MakeLanguageRussian("Tarvolo", 22).menuNoteInvite, "(22 монеты за друга)"));
    EXPECT_TRUE(Contains(MakeLanguageRussian("Tarvolo", 1).menuNoteInvite, "(1 монета за друга)"));
}

TEST(LanguageCountsArabicTest, NounsTakeTheirSixForms) {
    const LanguageTexts sa = MakeLanguageArabic("Tarvolo", 300);
    // One and two are said by the noun without a digit. From 3 on the last two digits decide: 3
    // and 10 take the plural, 11 and 99 go back to عملة, and 103 counts like 3. The forms for 0,
    // 11 and 100 are spelt alike here.
    const Expected coins[] = {{0, "0 عملة"},   {1, "عملة واحدة"}, {2, "عملتين"},
                              {3, "3 عملات"},  {10, "10 عملات"},  {11, "11 عملة"},
                              {99, "99 عملة"}, {100, "100 عملة"}, {103, "103 عملات"}};
    for (const Expected& e : coins) {
        EXPECT_EQ(CountedText::Around(sa.shopStartPurchase, e.count, sa.shopEndCoinPurchase, "SA"),
                  sa.shopStartPurchase + " " + e.text + ".");
    }
    // This text sets the number after a colon, apart from any noun, so even 2 is written as a
    // digit.
    EXPECT_EQ(CountedText::Fill(sa.playWinXTimes, "SA", 2), "عدد مرات الفوز: 2");
    // The dual ends differently here, عملتان, than after the purchase opening, عملتين, so the two
    // texts need their own forms.
    EXPECT_TRUE(Contains(MakeLanguageArabic("Tarvolo", 2).menuNoteInvite, "(عملتان لكل صديق)"));
    EXPECT_TRUE(Contains(MakeLanguageArabic("Tarvolo", 300).menuNoteInvite, "(300 عملة لكل صديق)"));
}

TEST(LanguageCountsLatinTest, OneIsSingularAndFrenchZeroToo) {
    struct Case {
        Factory make;
        const char* code;
        long long count;
        const char* expected;
    };
    // Zero is singular in French but plural in Spanish, and a French million adds "de" before the
    // noun. Japanese and Korean keep one form and set the number against the noun without a space.
    const Case cases[] = {
        {MakeLanguageFrench, "FR", 1, "Merci ! Vous avez reçu 1 pièce."},
        {MakeLanguageFrench, "FR", 0, "Merci ! Vous avez reçu 0 pièce."},
        {MakeLanguageFrench, "FR", 2, "Merci ! Vous avez reçu 2 pièces."},
        {MakeLanguageFrench, "FR", 1000000, "Merci ! Vous avez reçu 1000000 de pièces."},
        {MakeLanguageSpanish, "ES", 1, "¡Gracias! Has recibido 1 moneda."},
        {MakeLanguageSpanish, "ES", 0, "¡Gracias! Has recibido 0 monedas."},
        {MakeLanguagePortuguese, "PT", 1, "Obrigado! Você recebeu 1 moeda."},
        {MakeLanguageGerman, "DE", 1, "Danke! Du hast 1 Münze erhalten."},
        {MakeLanguageGerman, "DE", 5, "Danke! Du hast 5 Münzen erhalten."},
        {MakeLanguageJapanese, "JP", 5, "ありがとう！5コインを受け取りました。"},
        {MakeLanguageKorean, "KR", 5, "감사합니다! 5코인을 받았습니다."},
    };
    for (const Case& c : cases) {
        const LanguageTexts texts = c.make("Tarvolo", 300);
        EXPECT_EQ(CountedText::Around(texts.shopStartPurchase, c.count, texts.shopEndCoinPurchase,
                                      c.code),
                  c.expected);
    }
}

// The left edge of the leftmost and the right edge of the rightmost glyph drawing one of the
// bytes [first, last) of the text.
struct Span {
    // Starts inside out, so the first matching glyph sets both edges through min and max.
    float left = 1e9f;
    float right = -1e9f;
};
// Picks glyphs by the byte they draw and not by their place in the list, so the result holds when
// right-to-left layout reorders them.
Span SpanOf(const LaidOutText& text, size_t first, size_t last) {
    Span span;
    for (const GlyphQuad& quad : text.quads) {
        const auto byte = static_cast<size_t>(quad.sourceByte);
        // The end is exclusive, so two ranges meeting at one byte share no glyph.
        if (byte < first || byte >= last) continue;
        span.left = std::min(span.left, quad.min.x);
        span.right = std::max(span.right, quad.max.x);
    }
    return span;
}

LaidOutText OneLine(const LanguageTexts& texts, const std::string& text) {
    TextStyle style = texttest::Style(texts.fontFamilyB, 20.0f);
    // Edges can be compared from left to right only while the text stays on one line, and the box
    // given below has no width.
    style.wrap = false;
    return texttest::Layouts().Build(style, text, {0.0f, 0.0f});
}

TEST(LanguageCountsArabicTest, ALineOpeningWithTheGamesNameRunsRightToLeft) {
    const LanguageTexts sa = MakeLanguageArabic("Tarvolo", 300);
    const std::string& line = sa.menuInforDetail;
    const size_t name = line.find("Tarvolo");
    ASSERT_NE(name, std::string::npos);
    const LaidOutText text = OneLine(sa, line);
    // 7 is the length of "Tarvolo" in bytes; the rest of the line starts right behind it.
    const Span title = SpanOf(text, name, name + 7);
    const Span rest = SpanOf(text, name + 7, line.size());
    // Read from the right: the name first, the Arabic after it, to its left.
    EXPECT_GT(title.left, rest.right);
}

TEST(LanguageCountsArabicTest, SignedNumbersKeepTheirSignInFront) {
    const LanguageTexts sa = MakeLanguageArabic("Tarvolo", 300);
    for (const std::string* line : {&sa.shopDetailScoreBooster, &sa.shop2xMultiplier}) {
        // Finds the first 1 or 2, whichever comes earlier, not the sequence "12".
        const size_t digit = line->find_first_of("12");
        ASSERT_NE(digit, std::string::npos) << *line;
        // Searches backwards from the digit for the sign this text uses. "×" takes two bytes in
        // UTF-8, so the span below runs from the sign up to the digit and not over a single byte.
        const size_t sign = line->rfind(*line == sa.shop2xMultiplier ? "×" : "+", digit);
        ASSERT_NE(sign, std::string::npos) << *line;
        const LaidOutText text = OneLine(sa, *line);
        // "+1" and "×2" read left to right even inside the Arabic line.
        EXPECT_LT(SpanOf(text, sign, digit).right, SpanOf(text, digit, digit + 1).left + 1.0f)
            << *line;
    }
}

}  // namespace
