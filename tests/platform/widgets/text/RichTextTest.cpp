// Reading colour tags and UTF-8: what is shown, in which colour, and what is reported.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/audio/LogCapture.h"
#include "platform/widgets/text/RichText.h"
#include "platform/widgets/text/TagColors.h"
#include "platform/widgets/text/Utf8.h"

namespace {

std::string Shown(const RichText& rich) {
    std::string out;
    for (char32_t c : rich.chars) Utf8::Append(c, out);
    return out;
}

// One letter per colour slot: '.' for the style's colour, 'a' for the first tag colour, ...
std::string Slots(const RichText& rich) {
    std::string out;
    for (uint16_t slot : rich.colorSlots)
        out += slot == 0 ? '.' : static_cast<char>('a' + slot - 1);
    return out;
}

struct TagCase {
    const char* text;
    const char* shown;
    const char* slots;    // nullptr: all in the style's colour
    const char* warning;  // "" when nothing is to be reported
};

void PrintTo(const TagCase& c, std::ostream* out) {
    *out << c.text;
}

class TextRichTextTags : public testing::TestWithParam<TagCase> {};

TEST_P(TextRichTextTags, ShowsTheTextColoursItAndReportsWhatItCannotRead) {
    const TagCase& c = GetParam();
    LogCapture log;
    RichText rich;
    rich.Parse(c.text, true);
    EXPECT_EQ(Shown(rich), c.shown);
    EXPECT_EQ(Slots(rich), c.slots ? c.slots : std::string(rich.chars.size(), '.'));
    if (std::string(c.warning).empty()) {
        EXPECT_EQ(log.Lines(), 0u);
    } else {
        EXPECT_TRUE(log.Contains(c.warning)) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRichTextTags,
    testing::Values(TagCase{"Get <color=green>KEYS</color> now", "Get KEYS now", "....aaaa....",
                            ""},
                    TagCase{"<COLOR=Orange>x</Color>y", "xy", "a.", ""},
                    TagCase{"<color=red>a<color=#00ff00>b</color>c</color>", "abc", "aba", ""},
                    TagCase{"<color=\"lime\">q</color>", "q", "a", ""},
                    TagCase{"a < b > c", "a < b > c", nullptr, ""},
                    TagCase{"<3 you", "<3 you", nullptr, ""},
                    TagCase{"<b>bold</b>!", "<b>bold</b>!", nullptr, "unknown tag '<b>'"},
                    TagCase{"<color=chartreuse>x</color>", "<color=chartreuse>x</color>", nullptr,
                            "unknown colour in tag"},
                    TagCase{"<color=green>never closed", "<color=green>never closed", nullptr,
                            "unclosed tag '<color=green>'"},
                    TagCase{"stray</color> close", "stray</color> close", nullptr,
                            "closing tag without an opening one"},
                    TagCase{"<color=green>a</color>b</color>", "ab</color>", "a.........",
                            "closing tag without an opening one"},
                    TagCase{"<color=green missing bracket", "<color=green missing bracket", nullptr,
                            "tag without '>'"}));

TEST(TextRichText, WithoutTagsEveryByteIsText) {
    RichText rich;
    rich.Parse("<color=green>x</color>", false);
    EXPECT_EQ(Shown(rich), "<color=green>x</color>");
    EXPECT_EQ(Slots(rich), std::string(22, '.'));
}

TEST(TextRichText, RemembersWhereEachCharacterStartsInTheSource) {
    RichText rich;
    rich.Parse("<color=red>é</color>z\n", true);
    EXPECT_EQ(rich.sourceBytes, (std::vector<int>{11, 21, 22}));
}

TEST(TextRichText, TheSameProblemIsReportedOnce) {
    LogCapture log;
    RichText rich;
    rich.Parse("<i>only once</i> please", true);
    const size_t after = log.Lines();
    rich.Parse("<i>only once</i> please", true);
    EXPECT_GT(after, 0u);
    EXPECT_EQ(log.Lines(), after);
}

TEST(TextRichText, ControlCharactersAreDroppedAndTabsAreSpaces) {
    RichText rich;
    rich.Parse(
        "a\tb\r\nc\x01"
        "d\u2028e",
        true);
    EXPECT_EQ(Shown(rich), "a b\ncd\ne");
}

struct Utf8Case {
    std::string bytes;
    std::u32string chars;
};

void PrintTo(const Utf8Case& c, std::ostream* out) {
    *out << Utf8::Excerpt(c.bytes);
}

class TextUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(TextUtf8, ReadsBrokenSequencesAsReplacementCharacters) {
    const Utf8Case& c = GetParam();
    LogCapture log;
    RichText rich;
    rich.Parse(c.bytes, true);
    EXPECT_EQ(rich.chars, c.chars);
    const bool broken = c.chars.find(Utf8::replacement) != std::u32string::npos;
    EXPECT_EQ(log.Contains("broken UTF-8"), broken);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextUtf8,
                         testing::Values(Utf8Case{"Chạm để chơi 直", U"Chạm để chơi 直"},
                                         Utf8Case{"\xF0\x9F\x8E\xAE!", U"\U0001F3AE!"},
                                         Utf8Case{"ab\xFF"
                                                  "cd",
                                                  U"ab\uFFFDcd"},
                                         Utf8Case{"trunc\xE2\x82", U"trunc\uFFFD"},
                                         Utf8Case{"\xE2\x82"
                                                  "x",
                                                  U"\uFFFDx"},
                                         Utf8Case{"\xC0\xAF over", U"\uFFFD\uFFFD over"},
                                         Utf8Case{"\xED\xA0\x80 sur", U"\uFFFD\uFFFD\uFFFD sur"},
                                         Utf8Case{"\xF4\x90\x80\x80 far",
                                                  U"\uFFFD\uFFFD\uFFFD\uFFFD far"},
                                         Utf8Case{"\x80 lone", U"\uFFFD lone"}));

struct ColorCase {
    const char* value;
    std::optional<Color> color;
};

void PrintTo(const ColorCase& c, std::ostream* out) {
    *out << '"' << c.value << '"';
}

class TextTagColors : public testing::TestWithParam<ColorCase> {};

TEST_P(TextTagColors, NameTheUsualColours) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(TagColors::Parse(c.value), c.color) << c.value;
}

constexpr float half = 128.0f / 255.0f;

INSTANTIATE_TEST_SUITE_P(
    Cases, TextTagColors,
    testing::Values(
        ColorCase{"green", Color{0, half, 0, 1}}, ColorCase{"lime", Color{0, 1, 0, 1}},
        ColorCase{"orange", Color{1, 165.0f / 255.0f, 0, 1}}, ColorCase{"RED", Color{1, 0, 0, 1}},
        ColorCase{"yellow", Color{1, 1, 0, 1}}, ColorCase{"blue", Color{0, 0, 1, 1}},
        ColorCase{"cyan", Color{0, 1, 1, 1}}, ColorCase{"white", Color{1, 1, 1, 1}},
        ColorCase{"black", Color{0, 0, 0, 1}}, ColorCase{"grey", Color{half, half, half, 1}},
        ColorCase{"gray", Color{half, half, half, 1}}, ColorCase{"magenta", Color{1, 0, 1, 1}},
        ColorCase{"purple", Color{half, 0, half, 1}},
        ColorCase{"brown", Color{165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
        ColorCase{"#FF8000", Color{1, half, 0, 1}}, ColorCase{"#ffffff80", Color{1, 1, 1, half}},
        ColorCase{"#fff", std::nullopt}, ColorCase{"#gggggg", std::nullopt},
        ColorCase{"chartreuse", std::nullopt}, ColorCase{"", std::nullopt}));

}  // namespace
