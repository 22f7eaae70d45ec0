#include "services/PluralRules.h"

#include <array>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

namespace {

using Rule = PluralCategory (*)(unsigned long long n);

// English, German: "1 coin", "2 coins", "0 coins".
PluralCategory OneOnly(unsigned long long n) {
    return n == 1 ? PluralCategory::one : PluralCategory::other;
}

// Spanish: one for 1, and "many" for whole millions ("un millón de monedas").
PluralCategory OneAndMillions(unsigned long long n) {
    if (n == 1) return PluralCategory::one;
    if (n != 0 && n % 1000000 == 0) return PluralCategory::many;
    return PluralCategory::other;
}

// French and Brazilian Portuguese count 0 as singular too ("0 pièce"), and whole millions take
// "de" ("1 000 000 de pièces").
PluralCategory ZeroOneAndMillions(unsigned long long n) {
    if (n <= 1) return PluralCategory::one;
    if (n % 1000000 == 0) return PluralCategory::many;
    return PluralCategory::other;
}

// Russian: 1, 21, 101 "монета"; 2-4, 22-24 "монеты"; 0, 5-20, 25-30, 111 "монет".
PluralCategory Russian(unsigned long long n) {
    const unsigned long long last = n % 10;
    const unsigned long long lastTwo = n % 100;
    if (last == 1 && lastTwo != 11) return PluralCategory::one;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralCategory::few;
    return PluralCategory::many;
}

// Arabic: 0, 1 and 2 have their own forms, 3-10 take the plural, 11-99 the singular
// accusative, and hundreds (100-102, 200...) the singular genitive ("other").
PluralCategory Arabic(unsigned long long n) {
    if (n == 0) return PluralCategory::zero;
    if (n == 1) return PluralCategory::one;
    if (n == 2) return PluralCategory::two;
    const unsigned long long lastTwo = n % 100;
    if (lastTwo >= 3 && lastTwo <= 10) return PluralCategory::few;
    if (lastTwo >= 11) return PluralCategory::many;
    return PluralCategory::other;
}

// Japanese, Korean, Chinese and Vietnamese do not inflect a noun for its count.
PluralCategory NoPlural(unsigned long long) {
    return PluralCategory::other;
}

constexpr std::array<std::pair<std::string_view, Rule>, 11> rules = {{
    {"EN", OneOnly},
    {"RU", Russian},
    {"FR", ZeroOneAndMillions},
    {"DE", OneOnly},
    {"ES", OneAndMillions},
    {"PT", ZeroOneAndMillions},
    {"SA", Arabic},
    {"JP", NoPlural},
    {"KR", NoPlural},
    {"CN", NoPlural},
    {"VN", NoPlural},
}};

constexpr std::array<std::pair<std::string_view, PluralCategory>, 6> keywords = {{
    {"zero", PluralCategory::zero},
    {"one", PluralCategory::one},
    {"two", PluralCategory::two},
    {"few", PluralCategory::few},
    {"many", PluralCategory::many},
    {"other", PluralCategory::other},
}};

}  // namespace

PluralCategory PluralRules::Category(std::string_view languageCode, long long count) {
    // The magnitude without overflow for the smallest long long.
    const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count)
                                           : static_cast<unsigned long long>(count);
    for (const auto& [code, rule] : rules) {
        if (code == languageCode) return rule(n);
    }
    static bool logged = false;
    if (!logged) {
        logged = true;
        spdlog::warn("plural: no rules for language \"{}\", counting as in English",
                     std::string(languageCode));
    }
    return OneOnly(n);
}

std::optional<PluralCategory> PluralRules::FromKeyword(std::string_view keyword) {
    for (const auto& [name, category] : keywords) {
        if (name == keyword) return category;
    }
    return std::nullopt;
}
