#pragma once
// Writes a count into a text of the language tables, in the form the language gives the words
// around it. A text marks what depends on the count with a choice of forms by CLDR plural
// category, `{one=монета|few=монеты|many=монет|other=монеты}`: the form the language's rules pick
// for the count is kept (PluralRules), or "other" when the choice has none for it. A choice may
// place the count itself with `#` in its forms, and then writes no digits in a form without it
// (Arabic says "نقطة واحدة", one point, and "نقطتان", two points, without a digit).
// Every text that takes a count is composed here, so a choice never reaches the screen.
#include <string>
#include <string_view>

class CountedText {
public:
    // `text` with `?` (outside the choices) written as the count and every choice resolved.
    static std::string Fill(std::string_view text, std::string_view languageCode, long long count);
    // One sentence from the two texts told around a count ("I scored", 120, "points, in ..."):
    // the choices of both resolved, the count between them unless a choice places it, spaced
    // as the language writes a number among its words. A `?` here is a question mark.
    static std::string Around(std::string_view start, long long count, std::string_view end,
                              std::string_view languageCode);
};
