// Checks that every edition fills the same texts as the English one, keeps its markup
// and quotes the game's title and the invitation reward it is given.
#include "services/LanguageMessages.h"
#include "services/LanguageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Factory = LanguageTexts (*)(const std::string&, int);
using TextField = std::string LanguageTexts::*;
using ListField = std::vector<std::string> LanguageTexts::*;

// Every text of an edition: the chooser's own four, then each message by name.
std::vector<std::pair<std::string, TextField>> AllTexts() {
    // Pointers to members rather than values, so one list can read the same field from any
    // edition.
    std::vector<std::pair<std::string, TextField>> texts = {
        {"listLanguage", &LanguageTexts::listLanguage},
        {"listLangShort", &LanguageTexts::listLangShort},
        {"fontFamilyA", &LanguageTexts::fontFamilyA},
        {"fontFamilyB", &LanguageTexts::fontFamilyB},
    };
    // Whatever the message table holds is added here, so a message entered there is checked in
    // every edition without a change to this test.
    for (const LanguageMessage& message : LanguageMessages::All()) {
        texts.emplace_back(std::string(message.name), message.text);
    }
    return texts;
}
// Made on first use: the message table lives in another file, initialised in its own time.
const std::vector<std::pair<std::string, TextField>>& Texts() {
    static const auto texts = AllTexts();
    return texts;
}

// A list text with the number of entries each edition must supply, as the other editions are
// compared with English entry by entry.
struct ListCase {
    const char* name;
    ListField field;
    size_t size;
};
const ListCase kLists[] = {
    {"heroInfoHero", &LanguageTexts::heroInfoHero, 7},
    {"heroInfoHoverboard", &LanguageTexts::heroInfoHoverboard, 10},
    {"shopPackage", &LanguageTexts::shopPackage, 3},
    {"otherNameItemBonus", &LanguageTexts::otherNameItemBonus, 5},
    {"otherInfoItemBonus", &LanguageTexts::otherInfoItemBonus, 5},
};

// What the chooser expects of an edition. The name is written in the language itself, and fontA is
// compared exactly, while the second font is only checked against the first.
struct Edition {
    Factory make;
    const char* name;
    const char* code;
    const char* fontA;
};

// In the order of the language chooser.
const Edition kEditions[] = {
    {MakeLanguageEnglish, "English", "EN", "DejaVu Sans:style=Bold"},
    {MakeLanguageRussian, "Русский", "RU", "DejaVu Sans:style=Bold"},
    {MakeLanguageFrench, "Français", "FR", "DejaVu Sans:style=Bold"},
    {MakeLanguageGerman, "Deutsche", "DE", "DejaVu Sans:style=Bold"},
    {MakeLanguageSpanish, "Español", "ES", "DejaVu Sans:style=Bold"},
    {MakeLanguagePortuguese, "Português", "PT", "DejaVu Sans:style=Bold"},
    {MakeLanguageArabic, "عربى", "SA", "DejaVu Sans:style=Bold"},
    {MakeLanguageJapanese, "日本語", "JP", "Noto Sans CJK JP:style=Bold"},
    {MakeLanguageKorean, "한국어", "KR", "Noto Sans CJK KR:style=Bold"},
    {MakeLanguageChinese, "中文", "CN", "Noto Sans CJK SC:style=Bold"},
    {MakeLanguageVietnamese, "Tiếng Việt", "VN", "DejaVu Sans:style=Bold"},
};

// Names a failing parameter by its code; without it GoogleTest would dump the raw bytes of the
// struct.
void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.code;
}

// The colour tags of a text, sorted, so that moving a tag inside the sentence is fine.
std::vector<std::string> ColourTags(const std::string& text) {
    // Matches a closing tag or an opening one with a lower-case colour name.
    // "<color=green>x</color>" yields "</color>" and "<color=green>". Static, so that the pattern
    // is compiled once and not for each text.
    static const std::regex tag("</?color(=[a-z]+)?>");
    std::vector<std::string> tags(std::sregex_token_iterator(text.begin(), text.end(), tag),
                                  std::sregex_token_iterator());
    // Sorting drops the positions but keeps repeats, so a lost, doubled or recoloured tag still
    // shows.
    std::sort(tags.begin(), tags.end());
    return tags;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class LanguageTextsTest : public testing::TestWithParam<Edition> {};

TEST_P(LanguageTextsTest, MatchesTheChooserTableAndFonts) {
    const LanguageTexts texts = GetParam().make("Tarvolo", 300);
    EXPECT_EQ(texts.listLanguage, GetParam().name);
    EXPECT_EQ(texts.listLangShort, GetParam().code);
    EXPECT_EQ(texts.fontFamilyA, GetParam().fontA);
    // Both fonts share a family and differ in what follows the colon: "DejaVu Sans:style=Bold" is
    // cut to "DejaVu Sans" before comparing. Without a colon, find gives npos and substr keeps the
    // whole string.
    EXPECT_NE(texts.fontFamilyB, texts.fontFamilyA);
    EXPECT_EQ(texts.fontFamilyB.substr(0, texts.fontFamilyB.find(':')),
              texts.fontFamilyA.substr(0, texts.fontFamilyA.find(':')));
}

TEST_P(LanguageTextsTest, FillsEveryTextWithTheMarkupOfEnglish) {
    const LanguageTexts texts = GetParam().make("Tarvolo", 300);
    // Made with the same title and reward, so that differences come from the language alone.
    const LanguageTexts english = MakeLanguageEnglish("Tarvolo", 300);
    for (const auto& [name, field] : Texts()) {
        EXPECT_FALSE((texts.*field).empty()) << name;
        EXPECT_EQ(ColourTags(texts.*field), ColourTags(english.*field)) << name;
    }
    for (const ListCase& list : kLists) {
        // Stops the test on a wrong size, because the loop below indexes both lists up to this
        // size and would run past the end of a shorter one.
        ASSERT_EQ((texts.*list.field).size(), list.size) << list.name;
        for (size_t i = 0; i < list.size; ++i) {
            EXPECT_FALSE((texts.*list.field)[i].empty()) << list.name << " " << i;
            EXPECT_EQ(ColourTags((texts.*list.field)[i]), ColourTags((english.*list.field)[i]))
                << list.name << " " << i;
        }
    }
}

TEST_P(LanguageTextsTest, KeepsPlaceholdersAndQuotesWhatItIsGiven) {
    const LanguageTexts texts = GetParam().make("Tarvolo", 300);
    // The question mark holds the place of the count, so a translation must keep exactly one.
    EXPECT_EQ(std::count(texts.playWinXTimes.begin(), texts.playWinXTimes.end(), '?'), 1);
    EXPECT_TRUE(Contains(texts.menuNoteInvite, "300"));
    EXPECT_TRUE(Contains(texts.menuInforDetail, "Tarvolo"));
    EXPECT_TRUE(Contains(texts.menuInforEnd, "Tarvolo"));
    EXPECT_EQ(texts.notifiTitle, "Tarvolo");
    // These names are not handed to the factory. Each edition spells them out itself and must keep
    // the Latin letters whatever its own script.
    EXPECT_TRUE(Contains(texts.menuNoteShare, "Viziz"));
    EXPECT_TRUE(Contains(texts.playBonusContent, "Zododuza ZI"));
    EXPECT_TRUE(Contains(texts.heroInfoHero[1], "Viziz"));
    EXPECT_TRUE(Contains(texts.heroInfoHoverboard[1], "Zododuza ZI"));

    // Another title and reward reach the same texts, and the default title appears nowhere.
    const LanguageTexts other = GetParam().make("Qwixel", 475);
    EXPECT_TRUE(Contains(other.menuNoteInvite, "475"));
    EXPECT_TRUE(Contains(other.menuInforDetail, "Qwixel"));
    EXPECT_TRUE(Contains(other.menuInforEnd, "Qwixel"));
    EXPECT_EQ(other.notifiTitle, "Qwixel");
    for (const auto& [name, field] : Texts()) {
        // A title written into a translation by hand would pass the checks made with "Tarvolo" and
        // shows up only with a different one.
        EXPECT_FALSE(Contains(other.*field, "Tarvolo")) << name;
    }
}

// The message table and the lists name every member exactly once: nothing else takes room in
// the record.
TEST(LanguageTextsTableTest, NamesEveryMemberOfTheRecord) {
    // Compares the record's size with the sum of the members the tables name. A string member
    // added without a table row makes the record larger by sizeof(std::string), and a row listed
    // twice makes the sum larger. It relies on strings and vectors packing without padding, so a
    // member of a smaller type would upset it too.
    EXPECT_EQ(sizeof(LanguageTexts), Texts().size() * sizeof(std::string) +
                                         std::size(kLists) * sizeof(std::vector<std::string>));
}

INSTANTIATE_TEST_SUITE_P(AllEditions, LanguageTextsTest, testing::ValuesIn(kEditions),
                         [](const testing::TestParamInfo<Edition>& edition) {
                             return std::string(edition.param.code);
                         });

TEST(LanguageEnglishTest, ComposesTheQuotedTextsWordForWord) {
    const LanguageTexts english = MakeLanguageEnglish("Tarvolo", 300);
    // Exact wording, with the reward placed inside the colour tags.
    EXPECT_EQ(english.menuNoteInvite,
              "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. "
              "The more friends you invite, the more coins you will get.");
    EXPECT_EQ(english.menuInforDetail, "Tarvolo is a fun, addicting, endless running game.");
    // Starts in lower case because the opening and the score come before it when the sentence is
    // composed.
    EXPECT_EQ(english.menuInforEnd, "points, in Tarvolo, what about you?");
    // Compared as a whole vector, so the order of the names matters as much as their spelling.
    EXPECT_EQ(english.otherNameItemBonus,
              (std::vector<std::string>{"COIN PACKAGE", "KEY PACKAGE", "HOVERBOARD", "HEADSTART",
                                        "SCOREBOOSTER"}));
}

}  // namespace
