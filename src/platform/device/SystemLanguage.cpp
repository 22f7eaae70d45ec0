/*
 * Turns the locale settings of the environment into a SystemLanguage. LanguageOfEnvironment picks
 * which variable to believe, and LanguageOfLocale cuts the language code from its value and looks
 * it up in a table. Chinese alone also depends on what follows the code. Nothing is cached, so
 * each call reads the environment afresh.
 */
#include "platform/device/SystemLanguage.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

// ISO 639 codes of the languages the enumeration names.
constexpr std::pair<std::string_view, SystemLanguage> languageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// `rest` still holds its separators and any encoding, such as "_TW.UTF-8", so the marks are
// searched for inside it rather than compared whole. Case matters here, unlike in the language
// code. A bare "zh" leaves it empty and gives plain Chinese.
SystemLanguage ChineseOfRegion(std::string_view rest) {
    // zh_TW, zh_HK, zh_MO and the Hant script write traditional characters.
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
        if (rest.find(traditional) != std::string_view::npos) {
            return SystemLanguage::ChineseTraditional;
        }
    }
    if (rest.find("CN") != std::string_view::npos || rest.find("SG") != std::string_view::npos ||
        rest.find("Hans") != std::string_view::npos) {
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

// For "pt_BR.UTF-8" the cut falls at 2: the code is "pt", the rest "_BR.UTF-8", and the result
// Portuguese, whatever the region.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    size_t end = locale.find_first_of("_.@-");
    std::string_view code = locale.substr(0, end);
    // With no separator, substr(npos) would throw, so the rest is set empty by hand.
    std::string_view rest = end == std::string_view::npos ? "" : locale.substr(end);
    std::string lower(code);
    // tolower is undefined for negative values, which a plain char can hold; hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "zh") return ChineseOfRegion(rest);
    // The whole code must match, so "C", "POSIX" and an empty name end as Unknown.
    for (auto [name, language] : languageCodes) {
        if (name == lower) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageOfEnvironment() {
    // LANGUAGE may list several ("de:en"); the first one is the user's choice.
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view first(list);
        first = first.substr(0, first.find(':'));
        // An unknown first entry falls through to the locale variables; later entries of the list
        // are not tried.
        if (SystemLanguage language = LanguageOfLocale(first);
            language != SystemLanguage::Unknown) {
            return language;
        }
    }
    // The first variable that is set and not empty decides, even when its language is unknown:
    // LC_ALL=C with LANG=de_DE gives Unknown, not German.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return LanguageOfLocale(value);
        }
    }
    return SystemLanguage::Unknown;
}
