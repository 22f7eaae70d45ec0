// Scripts that need more than one glyph per character: Arabic joins and runs right to left
// around left-to-right numbers, Vietnamese stacks marks, and CJK ideographs take the shapes of
// the region of their font.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "TextTestSupport.h"

namespace {

using texttest::GlyphImage;
using texttest::QuadsOf;
using texttest::Style;

const glm::vec2 wideBox{600.0f, 120.0f};

std::pair<float, float> UvKey(const GlyphQuad& quad) {
    return {quad.uvMin.x, quad.uvMin.y};
}

TEST(TextArabicShaping, JoinedLettersTakeOtherFormsThanAlone) {
    const TextStyle style = Style("DejaVu Sans:style=Book", 32.0f);
    std::set<std::pair<float, float>> alone;
    for (const char* letter : {"ع", "ر", "ب", "ى"}) {
        const LaidOutText text = texttest::Layouts().Build(style, letter, wideBox);
        ASSERT_EQ(text.quads.size(), 1u);
        alone.insert(UvKey(text.quads[0]));
    }
    // ع initial, ر final, ب initial, ى final: not one of them is its isolated form.
    const LaidOutText word = texttest::Layouts().Build(style, "عربى", wideBox);
    ASSERT_EQ(word.quads.size(), 4u);
    for (const GlyphQuad& quad : word.quads) EXPECT_FALSE(alone.contains(UvKey(quad)));
}

TEST(TextArabicShaping, RunsRightToLeftAndANumberInsideKeepsItsOrder) {
    const std::string text = "عربى 2026";  // four 2-byte letters, a space, then the digits
    const LaidOutText laid =
        texttest::Layouts().Build(Style("DejaVu Sans:style=Book", 32.0f), text, wideBox);
    ASSERT_EQ(laid.quads.size(), 8u);
    // The letters from right to left: the first one read is the rightmost.
    for (int letter = 1; letter < 4; ++letter) {
        EXPECT_LT(QuadsOf(laid, 2 * letter).at(0).min.x, QuadsOf(laid, 2 * letter - 2).at(0).min.x);
    }
    // "2026" left of the word (the paragraph runs right to left) and in reading order.
    const float wordLeft = QuadsOf(laid, 6).at(0).min.x;
    for (int digit = 9; digit < 13; ++digit) {
        EXPECT_LT(QuadsOf(laid, digit).at(0).max.x, wordLeft + 1.0f);
        if (digit > 9) {
            EXPECT_GT(QuadsOf(laid, digit).at(0).min.x, QuadsOf(laid, digit - 1).at(0).min.x);
        }
    }
    // The two 2s are the same glyph, the 0 and the 6 are not.
    EXPECT_EQ(GlyphImage(QuadsOf(laid, 9)[0]), GlyphImage(QuadsOf(laid, 11)[0]));
    EXPECT_NE(GlyphImage(QuadsOf(laid, 10)[0]), GlyphImage(QuadsOf(laid, 12)[0]));
}

TEST(TextArabicShaping, AColourTagInsideAWordDoesNotBreakItsJoining) {
    const TextStyle style = Style("DejaVu Sans:style=Book", 32.0f);
    const LaidOutText plain = texttest::Layouts().Build(style, "عربى", wideBox);
    const LaidOutText tagged = texttest::Layouts().Build(style, "ع<color=red>رب</color>ى", wideBox);
    ASSERT_EQ(plain.quads.size(), tagged.quads.size());
    for (size_t i = 0; i < plain.quads.size(); ++i) {
        EXPECT_EQ(plain.quads[i].min, tagged.quads[i].min);
        EXPECT_EQ(UvKey(plain.quads[i]), UvKey(tagged.quads[i]));
    }
    EXPECT_EQ(tagged.quads[1].top, (Color{1, 0, 0, 1}));  // ر, second from the right
}

TEST(TextLeftToRight, ArabicInsideKeepsTheLineLeftToRight) {
    const std::string text = "Hi عربى!";  // H i space, four 2-byte letters from byte 3, '!'
    const LaidOutText laid = texttest::Layouts().Build(Style(), text, wideBox);
    ASSERT_EQ(laid.quads.size(), 7u);
    const float wordLeft = QuadsOf(laid, 9).at(0).min.x;
    const float wordRight = QuadsOf(laid, 3).at(0).max.x;
    EXPECT_LT(QuadsOf(laid, 1).at(0).max.x, wordLeft + 1.0f);
    EXPECT_GT(QuadsOf(laid, 11).at(0).min.x, wordRight - 1.0f);
}

struct MarkCase {
    const char* text;  // a base letter and one combining mark
    bool above;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.text;
}

class TextVietnameseMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(TextVietnameseMarks, SitWhereTheFontPositionsThem) {
    const LaidOutText text =
        texttest::Layouts().Build(Style("DejaVu Sans:style=Book", 48.0f), GetParam().text, wideBox);
    ASSERT_EQ(text.quads.size(), 2u);
    // One cluster: the base first, then its mark.
    const GlyphQuad& base = text.quads[0];
    const GlyphQuad& mark = text.quads[1];
    // Over (or under) the letter, not beside it or inside it: the font's mark positions move
    // it up over a capital and down under a descender.
    EXPECT_LT(mark.min.x, base.max.x);
    EXPECT_GT(mark.max.x, base.min.x);
    if (GetParam().above) {
        EXPECT_LE(mark.max.y, base.min.y + 1.0f);
    } else {
        EXPECT_GE(mark.min.y, base.max.y - 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BaseAndMark, TextVietnameseMarks,
                         testing::Values(MarkCase{"B\u0309", true}, MarkCase{"Q\u0301", true},
                                         MarkCase{"q\u0323", false}, MarkCase{"p\u0323", false}));

TEST(TextVietnameseMarks, DecomposedTextLooksLikePrecomposedText) {
    const TextStyle style = Style("DejaVu Sans:style=Bold", 40.0f);
    const LaidOutText composed = texttest::Layouts().Build(style, "Chạm để chơi ỐỀỮ", wideBox);
    const LaidOutText decomposed = texttest::Layouts().Build(
        style, "Cha\u0323m đe\u0302\u0309 cho\u031Bi O\u0302\u0301E\u0302\u0300U\u031B\u0303",
        wideBox);
    ASSERT_EQ(composed.quads.size(), decomposed.quads.size());
    for (size_t i = 0; i < composed.quads.size(); ++i) {
        EXPECT_EQ(composed.quads[i].min, decomposed.quads[i].min);
        EXPECT_EQ(GlyphImage(composed.quads[i]), GlyphImage(decomposed.quads[i]));
    }
}

TEST(TextCjkRegions, AnIdeographTakesTheShapeOfItsFontsRegion) {
    auto imageIn = [](const char* font, const char* text) {
        const LaidOutText laid = texttest::Layouts().Build(Style(font, 48.0f), text, wideBox);
        return GlyphImage(laid.quads.at(0));
    };
    // 直 is drawn differently in Japan and in mainland China, and so is 骨; a digit is not.
    for (const char* ideograph : {"直", "骨"}) {
        EXPECT_NE(imageIn("Noto Sans CJK JP:style=Regular", ideograph),
                  imageIn("Noto Sans CJK SC:style=Regular", ideograph))
            << ideograph;
    }
    EXPECT_EQ(imageIn("Noto Sans CJK JP:style=Regular", "1"),
              imageIn("Noto Sans CJK SC:style=Regular", "1"));
}

TEST(TextCjkRegions, KoreanAndJapaneseLabelsDrawHangulAndKanaFromTheirOwnFace) {
    for (const char* font : {"Noto Sans CJK KR:style=Bold", "Noto Sans CJK JP:style=Bold"}) {
        const LaidOutText laid =
            texttest::Layouts().Build(Style(font, 30.0f), "탭하여 タップ", wideBox);
        EXPECT_EQ(laid.quads.size(), 6u) << font;
        for (const GlyphQuad& quad : laid.quads) EXPECT_TRUE(texttest::HasInk(quad)) << font;
    }
}

}  // namespace
