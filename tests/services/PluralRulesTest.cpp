// The form each language gives a counted noun, by the CLDR cardinal rules, for the counts the
// game shows (scores, coins, wins) and the ones where the rules turn.
#include "services/PluralRules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using enum PluralCategory;

// One language with counts and the form expected for each. The counts are kept at zero or above,
// because a second test negates them.
struct LanguageRules {
    const char* code;
    std::vector<std::pair<long long, PluralCategory>> counts;
};

void PrintTo(const LanguageRules& rules, std::ostream* out) {
    *out << rules.code;
}

// The rows cluster where a rule turns. Russian reads the last digit unless the last two are 11 to
// 14: 21 is one and 22 few, but 11, 111 and 112 are many. Arabic reads the last two digits: 103 is
// few like 3, 111 is many like 11, and 100 to 102 are other. Spanish, French and Portuguese give
// whole millions many, while 1000001 falls back to other.
const LanguageRules kRules[] = {
    {"EN",
     {{0, other},
      {1, one},
      {2, other},
      {3, other},
      {5, other},
      {11, other},
      {21, other},
      {101, other},
      {1000000, other}}},
    {"DE",
     {{0, other},
      {1, one},
      {2, other},
      {3, other},
      {5, other},
      {11, other},
      {21, other},
      {101, other},
      {1000000, other}}},
    {"ES",
     {{0, other},
      {1, one},
      {2, other},
      {3, other},
      {5, other},
      {11, other},
      {21, other},
      {101, other},
      {1000, other},
      {1000000, many},
      {2000000, many},
      {1000001, other}}},
    {"FR",
     {{0, one},
      {1, one},
      {2, other},
      {3, other},
      {5, other},
      {11, other},
      {21, other},
      {101, other},
      {1000, other},
      {1000000, many},
      {3000000, many},
      {1000001, other}}},
    {"PT",
     {{0, one},
      {1, one},
      {2, other},
      {3, other},
      {5, other},
      {11, other},
      {21, other},
      {101, other},
      {1000000, many}}},
    {"RU",
     {{0, many},
      {1, one},
      {2, few},
      {3, few},
      {4, few},
      {5, many},
      {11, many},
      {12, many},
      {14, many},
      {20, many},
      {21, one},
      {22, few},
      {25, many},
      {101, one},
      {102, few},
      {111, many},
      {112, many},
      {1001, one},
      {1000000, many}}},
    {"SA",
     {{0, zero},
      {1, one},
      {2, two},
      {3, few},
      {5, few},
      {10, few},
      {11, many},
      {21, many},
      {99, many},
      {100, other},
      {101, other},
      {102, other},
      {103, few},
      {111, many},
      {200, other},
      {1000, other},
      {1003, few}}},
    {"JP", {{0, other}, {1, other}, {2, other}, {21, other}, {101, other}}},
    {"KR", {{0, other}, {1, other}, {2, other}, {21, other}, {101, other}}},
    {"CN", {{0, other}, {1, other}, {2, other}, {21, other}, {101, other}}},
    {"VN", {{0, other}, {1, other}, {2, other}, {21, other}, {101, other}}},
};

class PluralRulesTest : public testing::TestWithParam<LanguageRules> {};

TEST_P(PluralRulesTest, GivesEachCountItsCldrCategory) {
    for (const auto& [count, category] : GetParam().counts) {
        // The count is added to the message since a single test walks the language's whole row.
        EXPECT_EQ(PluralRules::Category(GetParam().code, count), category) << count;
    }
}

// Reuses the same table with the sign turned: -1 is one in English and -22 is few in Russian. Zero
// stays zero.
TEST_P(PluralRulesTest, CountsANegativeNumberByItsMagnitude) {
    for (const auto& [count, category] : GetParam().counts) {
        EXPECT_EQ(PluralRules::Category(GetParam().code, -count), category) << -count;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PluralRulesTest, testing::ValuesIn(kRules),
                         [](const auto& each) { return std::string(each.param.code); });

TEST(PluralRulesFallbackTest, AnUnknownLanguageCountsAsEnglish) {
    EXPECT_EQ(PluralRules::Category("XX", 1), one);
    EXPECT_EQ(PluralRules::Category("", 2), other);
    // The lowest value has no positive counterpart in long long, so plain negation cannot give its
    // magnitude. The call must still answer, and English gives other to everything but one.
    EXPECT_EQ(PluralRules::Category("XX", std::numeric_limits<long long>::min()), other);
}

TEST(PluralRulesKeywordTest, ReadsTheSixKeywordsAndNothingElse) {
    const std::pair<const char*, PluralCategory> keywords[] = {
        {"zero", zero}, {"one", one}, {"two", two}, {"few", few}, {"many", many}, {"other", other},
    };
    for (const auto& [word, category] : keywords)
        EXPECT_EQ(PluralRules::FromKeyword(word), category);
    // Matching is exact in case and length. A near miss gives an empty optional instead of other,
    // so a caller can tell a misspelt keyword from a real one.
    for (const char* word : {"", "One", "several", "other "})
        EXPECT_FALSE(PluralRules::FromKeyword(word).has_value()) << word;
}

}  // namespace
