#pragma once
// Which grammatical form a language gives a noun counted by a whole number, by the Unicode CLDR
// cardinal plural rules of the game's languages. Languages are named by the codes the language
// table stores ("EN", "RU", "SA", ...).
#include <optional>
#include <string_view>

enum class PluralCategory { zero, one, two, few, many, other };

class PluralRules {
public:
    // The form `count` takes in that language; a code the game does not know gets English's
    // rules (logged once). Negative counts take the form of their magnitude.
    static PluralCategory Category(std::string_view languageCode, long long count);
    // The category of a CLDR keyword ("zero", "one", ... "other"), or none.
    static std::optional<PluralCategory> FromKeyword(std::string_view keyword);
};
