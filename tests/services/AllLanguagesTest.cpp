/*
 * Spot-checks the language tables, whose columns share one order of languages, so that an index
 * such as 3 for DE picks the same language in each.
 */
#include <gtest/gtest.h>

#include "services/AllLanguages.h"

namespace {

TEST(AllLanguagesTest, ColumnsReadTheMessageOfEachLanguageInChooserOrder) {
    EXPECT_EQ(AllLanguages::listLangShort.Count(), 11);
    EXPECT_EQ(AllLanguages::listLangShort.IndexOf("DE"), 3);
    EXPECT_EQ(AllLanguages::listLangShort.IndexOf("US"), -1);
    EXPECT_EQ(AllLanguages::listLanguage[10], "Tiếng Việt");
    EXPECT_EQ(AllLanguages::menuTapToPlay[0], "Tap to play");
    EXPECT_EQ(AllLanguages::listFontFamilyA[7], "Noto Sans CJK JP:style=Bold");
    EXPECT_EQ(AllLanguages::heroInfoHero.Count(), 7u);
    // Tables of items take the item first and the language second: runner 1, in English.
    EXPECT_NE(AllLanguages::heroInfoHero[1][0].find("Viziz"), std::string::npos);
    EXPECT_EQ(AllLanguages::otherNameItemBonus[4][0], "SCOREBOOSTER");
    EXPECT_EQ(AllLanguages::listSupport.size(), 11u);
    EXPECT_NE(AllLanguages::menuNoteInvite[0].find("300 coins"), std::string::npos);
}

}  // namespace
