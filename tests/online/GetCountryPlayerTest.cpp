/*
 * Compares the text GetCountryPlayer::ToCountryCode returns for a table of languages with the
 * expected code, including values that have no country.
 */
#include <gtest/gtest.h>

#include "online/GetCountryPlayer.h"

namespace {

TEST(GetCountryPlayerTest, LanguagesMapToTheServersCountryCodes) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::German, "DE"},
        {SystemLanguage::Greek, "JR"},
        {SystemLanguage::Czech, "HK"},
        {SystemLanguage::English, "US"},
        {SystemLanguage::Afrikaans, "ZA"},
        {SystemLanguage::ChineseTraditional, "CN"},
        {SystemLanguage::Vietnamese, "VN"},
        {SystemLanguage::Unknown, "Null"},
        {static_cast<SystemLanguage>(99), "Null"},
    };
    // The language's number is added to a failure message, because the loop would otherwise not
    // show which row failed.
    for (auto [language, code] : cases) {
        EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), code) << static_cast<int>(language);
    }
}

}  // namespace
