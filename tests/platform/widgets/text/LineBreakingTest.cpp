// Lines: at spaces, between CJK characters, at '\n', never inside a word that fits or inside a
// cluster, always within the box's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "platform/widgets/text/LineBreaker.h"
#include "platform/widgets/text/Utf8.h"

namespace {

using texttest::QuadsByLine;
using texttest::Style;

// The byte ranges of the words (runs without spaces) of an ASCII text.
std::vector<std::pair<int, int>> Words(const std::string& text) {
    std::vector<std::pair<int, int>> words;
    int start = -1;
    for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
        const bool space = i == static_cast<int>(text.size()) || text[i] == ' ';
        if (!space && start < 0) start = i;
        if (space && start >= 0) {
            words.emplace_back(start, i);
            start = -1;
        }
    }
    return words;
}

TEST(TextLineBreaking, ALongSentenceWrapsAtSpacesWithinTheWidth) {
    const std::string sentence =
        "Run along the rooftops, dodge the trains and collect every coin you can find";
    const TextStyle style = Style("DejaVu Sans:style=Book", 24.0f);
    const glm::vec2 box{220.0f, 400.0f};
    const LaidOutText text = texttest::Layouts().Build(style, sentence, box);
    EXPECT_GE(text.lineCount, 4);
    EXPECT_LE(text.extent.x, box.x);
    const auto lines = QuadsByLine(text, style);
    std::vector<int> lineOfByte(sentence.size(), -1);
    for (size_t line = 0; line < lines.size(); ++line) {
        EXPECT_FALSE(lines[line].empty()) << line;
        for (const GlyphQuad& quad : lines[line]) {
            EXPECT_LE(quad.max.x, box.x + 1.0f);
            lineOfByte[quad.sourceByte] = static_cast<int>(line);
        }
    }
    // Every letter of a word on the word's line (the second letter of a ligature such as "fi"
    // has no quad of its own).
    for (auto [start, end] : Words(sentence)) {
        for (int i = start; i < end; ++i) {
            if (lineOfByte[i] < 0) continue;
            EXPECT_EQ(lineOfByte[i], lineOfByte[start]) << sentence.substr(start, end - start);
        }
    }
}

TEST(TextLineBreaking, WithoutWrappingOnlyNewlinesBreak) {
    TextStyle style = Style();
    style.wrap = false;
    const LaidOutText text = texttest::Layouts().Build(
        style, "a line far wider than its little box\nsecond\n\nfourth", {50, 50});
    EXPECT_EQ(text.lineCount, 4);
    EXPECT_GT(text.extent.x, 50.0f);
}

TEST(TextLineBreaking, CjkTextWrapsBetweenCharactersWithoutSpaces) {
    const std::string sentence = "下のボタンを押して無料のカギをゲットしよう";
    const TextStyle style = Style("Noto Sans CJK JP:style=Regular", 24.0f);
    const glm::vec2 box{130.0f, 400.0f};
    const LaidOutText text = texttest::Layouts().Build(style, sentence, box);
    EXPECT_GE(text.lineCount, 4);
    const auto lines = QuadsByLine(text, style);
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_FALSE(lines[i].empty());
        EXPECT_LE(lines[i].back().max.x, box.x + 1.0f);
        if (i + 1 < lines.size()) {
            EXPECT_GE(lines[i].size(), 4u);  // full lines, not a few characters each
        }
    }
}

TEST(TextLineBreaking, AClosingMarkNeverStartsALine) {
    // Five ideographs fit a line; the sixth character, 。, must not begin the next one.
    const std::string sentence = "一二三四五。六七";
    const TextStyle style = Style("Noto Sans CJK SC:style=Regular", 20.0f);
    const LaidOutText text = texttest::Layouts().Build(style, sentence, {100.5f, 400.0f});
    const int fullStop = static_cast<int>(sentence.find("。"));
    for (const auto& line : QuadsByLine(text, style)) {
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front().sourceByte, fullStop);
    }
    EXPECT_EQ(text.lineCount, 2);
}

TEST(TextLineBreaking, AWordWiderThanTheBoxIsSplitBetweenClustersOnly) {
    // x with a circumflex has no precomposed form: two glyphs, one cluster.
    std::string word;
    for (int i = 0; i < 12; ++i) word += "x\u0302";
    const TextStyle style = Style("DejaVu Sans:style=Book", 24.0f);
    const glm::vec2 box{60.0f, 400.0f};
    const LaidOutText text = texttest::Layouts().Build(style, word, box);
    EXPECT_GE(text.lineCount, 3);
    EXPECT_LE(text.extent.x, box.x);
    for (const auto& line : QuadsByLine(text, style)) {
        int bases = 0;
        int marks = 0;
        for (const GlyphQuad& quad : line) (quad.max.y - quad.min.y > 10.0f ? bases : marks)++;
        EXPECT_EQ(bases, marks);
    }
}

// Where lines may start, marked '|' in the text: each character its own cluster.
struct BreakCase {
    const char* name;
    std::u32string_view marked;
};

TEST(TextLineBreaker, BreaksWhereTheUnicodeRulesAllow) {
    const BreakCase cases[] = {
        {"spaces", U"Run |along |the |roof"},
        {"hyphen between words", U"Mehr-|Spieler |e-|mail |α-|β"},
        {"a minus sign stays with its number", U"x |-5 |+33"},
        {"currency and percent stay with the number", U"$100 |100% |€5"},
        {"French space before ? and !", U"Prêt ? |Partez !"},
        {"brackets and quotes", U"x |(y) |z |“go |now” |ok"},
        {"zero width space", U"ab​|cd"},
        {"ideographs and closing marks", U"一|二。|三，|四"},
        {"corner brackets", U"文|「引|用」|で|す"},
        {"small kana and the long vowel mark never start a line", U"ちょっ|と|待っ|てー"},
        {"full-width prefix and suffix stay with the number", U"￥１|０|０|と|５％|で|す"},
        {"Hangul between syllables", U"한|국|어 |문|장"},
        {"Arabic at spaces, its question mark kept", U"كيف |حالك؟ |١٢٪ |نعم"},
    };
    for (const BreakCase& c : cases) {
        std::u32string text;
        std::vector<uint8_t> expected;
        for (char32_t ch : c.marked) {
            if (ch == U'|') {
                expected.back() = 1;
                continue;
            }
            text += ch;
            expected.push_back(0);
        }
        // expected[i] marks a break after character i; LineBreaker answers before it.
        expected.insert(expected.begin(), 0);
        expected.pop_back();
        ShapedParagraph shaped;
        shaped.advances.assign(text.size(), 64);
        shaped.clusterStarts.assign(text.size(), 1);
        std::vector<uint8_t> breaks;
        LineBreaker::Opportunities(text, shaped, breaks);
        EXPECT_EQ(breaks, expected) << c.name;
    }
}

TEST(TextLineBreaker, NeverBreaksInsideACluster) {
    // "ab cd" where the space and 'c' belong to one cluster (as a ligature across them would).
    const std::u32string text = U"ab cd";
    ShapedParagraph shaped;
    shaped.advances = {64, 64, 128, 0, 64};
    shaped.clusterStarts = {1, 1, 1, 0, 1};
    std::vector<uint8_t> breaks;
    LineBreaker::Opportunities(text, shaped, breaks);
    EXPECT_EQ(breaks, (std::vector<uint8_t>{0, 0, 0, 0, 0}));
}

}  // namespace
