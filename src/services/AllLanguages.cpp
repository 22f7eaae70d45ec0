/*
 * Composes the one table that every lookup in AllLanguages reads, calling each language's factory
 * with the same title and reward.
 */
#include "services/AllLanguages.h"

#include "state/Modules.h"

const std::vector<LanguageTexts>& AllLanguages::Editions() {
    // Composed once: a later change of the invitation reward leaves the texts as they are.
    static const std::vector<LanguageTexts> editions = [] {
        const int reward = Modules::coinBonusInvite;
        // The position in this list is the language index: 0 is English, 10 is Vietnamese.
        // Reordering changes what every index means, and the length must stay equal to
        // languageCount.
        return std::vector<LanguageTexts>{
            MakeLanguageEnglish(gameName, reward),    MakeLanguageRussian(gameName, reward),
            MakeLanguageFrench(gameName, reward),     MakeLanguageGerman(gameName, reward),
            MakeLanguageSpanish(gameName, reward),    MakeLanguagePortuguese(gameName, reward),
            MakeLanguageArabic(gameName, reward),     MakeLanguageJapanese(gameName, reward),
            MakeLanguageKorean(gameName, reward),     MakeLanguageChinese(gameName, reward),
            MakeLanguageVietnamese(gameName, reward),
        };
    }();
    return editions;
}
