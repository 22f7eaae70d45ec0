#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AllLanguages.h"
#include "services/CardTable.h"

namespace {

std::string LastLine(const std::string& card) {
    return card.substr(card.rfind('\n') + 1);
}

// The table's facts written as a language asks: its labels, its units, its decimal mark in
// every number (the board's 0.30 m as well as the runner's 1.74 m).
TEST(CardTableTest, CardsWriteTheFactsWithTheLanguagesLabelsUnitsAndMark) {
    const CardLabels labels{.name = "N=",
                            .from = "F=",
                            .height = "H=",
                            .weight = "W=",
                            .hobby = "J=",
                            .model = "M=",
                            .length = "L=",
                            .width = "B=",
                            .boardWeight = "G=",
                            .metres = "mm",
                            .kilograms = "kk",
                            .decimalMark = ','};
    const std::array<std::string, CardTable::runnerCount> hobbies = {"a", "b", "c", "d",
                                                                     "e", "f", "g"};
    std::vector<std::string> runners = CardTable::RunnerCards(labels, hobbies);
    ASSERT_EQ(runners.size(), CardTable::runnerCount);
    EXPECT_EQ(runners[0], "N=Dashel\nF=Brixhaven\nH=1,74mm\nW=66kk\nJ=a");
    EXPECT_EQ(runners[6], "N=Mimsy Lark\nF=Quillgate\nH=1,59mm\nW=47kk\nJ=g");
    std::vector<std::string> boards = CardTable::BoardCards(labels);
    ASSERT_EQ(boards.size(), CardTable::boardCount);
    EXPECT_EQ(boards[0], "M=Curbstone C1\nL=1,05mm\nB=0,30mm\nG=3,2kk");
    EXPECT_EQ(boards[9], "M=Boulevard Bolt\nL=1,30mm\nB=0,33mm\nG=4,8kk");
}

// Every language gives each runner a hobby of its own: a list one short would leave the last
// runner's hobby line as the bare label, which the other lines all start with.
TEST(CardTableTest, EveryLanguageGivesEveryRunnerAHobby) {
    for (const LanguageTexts& texts : AllLanguages::Editions()) {
        SCOPED_TRACE(texts.listLanguage);
        std::vector<std::string> hobbyLines;
        for (const std::string& card : texts.heroInfoHero) hobbyLines.push_back(LastLine(card));
        ASSERT_EQ(hobbyLines.size(), CardTable::runnerCount);
        std::string label = hobbyLines.front();
        for (const std::string& line : hobbyLines) {
            label.resize(std::mismatch(label.begin(), label.end(), line.begin(), line.end()).first -
                         label.begin());
        }
        EXPECT_GT(label.size(), 0u);
        for (const std::string& line : hobbyLines) EXPECT_GT(line.size(), label.size()) << line;
        EXPECT_EQ(std::set<std::string>(hobbyLines.begin(), hobbyLines.end()).size(),
                  CardTable::runnerCount);
    }
}

// The English edition's cards, word for word.
TEST(CardTableTest, TheEnglishCardsReadAsBefore) {
    const LanguageTexts& english = AllLanguages::Editions().front();
    EXPECT_EQ(english.heroInfoHero[1],
              "Name: Viziz\nFrom: Lumaport\nHeight: 1.68 m\nWeight: 58 kg\nHobby: Painting street "
              "murals");
    EXPECT_EQ(english.heroInfoHoverboard[1],
              "Model: Zododuza ZI\nLength: 1.12 m\nWidth: 0.33 m\nWeight: 3.6 kg");
}

}  // namespace
