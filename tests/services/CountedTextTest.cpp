// Counts written into the texts of the language tables read right in each language.
#include "services/CountedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One call of Fill: the text, the language whose plural rules apply, the count and the exact
// result.
struct FillCase {
    const char* code;
    const char* text;
    long long count;
    const char* expected;
};

// A ? in the text becomes the count, and a choice in braces gives way to the form for the count's
// plural category. Inside a form # is the count, so a form without it can leave the number out, as
// Arabic does for 1 and 2.
TEST(CountedTextTest, FillWritesTheCountAndTheFormItTakes) {
    // Russian goes by the last two digits, not just the last: 1 and 21 take "one", 2 and 22 take
    // "few", but 11 takes "many", as 5 does.
    const char* russian = "ПОБЕДИ ? {one=РАЗ|few=РАЗА|many=РАЗ|other=РАЗА}";
    // Arabic has a form for each of the six categories. Those for 0, 11 and 300 share one wording,
    // while 3 takes the plural of "few".
    const char* arabic =
        "({zero=# عملة|one=عملة واحدة|two=عملتان|few=# عملات|many=# عملة|other=# عملة} لكل صديق)";
    const FillCase cases[] = {
        {"EN", "WIN ? TIMES", 3, "WIN 3 TIMES"},
        {"RU", russian, 1, "ПОБЕДИ 1 РАЗ"},
        {"RU", russian, 2, "ПОБЕДИ 2 РАЗА"},
        {"RU", russian, 5, "ПОБЕДИ 5 РАЗ"},
        {"RU", russian, 11, "ПОБЕДИ 11 РАЗ"},
        {"RU", russian, 21, "ПОБЕДИ 21 РАЗ"},
        {"RU", russian, 22, "ПОБЕДИ 22 РАЗА"},
        {"SA", arabic, 0, "(0 عملة لكل صديق)"},
        {"SA", arabic, 1, "(عملة واحدة لكل صديق)"},
        {"SA", arabic, 2, "(عملتان لكل صديق)"},
        {"SA", arabic, 3, "(3 عملات لكل صديق)"},
        {"SA", arabic, 11, "(11 عملة لكل صديق)"},
        {"SA", arabic, 300, "(300 عملة لكل صديق)"},
        // A category the choice leaves out takes "other".
        {"FR", "{one=pièce|other=pièces}", 1000000, "pièces"},
        {"FR", "{one=pièce|other=pièces}", 0, "pièce"},
        {"ES", "GANA ? {one=VEZ|other=VECES}", 1, "GANA 1 VEZ"},
        {"JP", "?回勝利しよう", 4, "4回勝利しよう"},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(CountedText::Fill(c.text, c.code, c.count), c.expected)
            << c.code << " " << c.count;
    }
}

// The spaces round the number depend on the language: Japanese and Chinese have none, Korean has
// one before it only, the others one on each side. An empty first half adds no leading space.
// Where the Arabic choice writes the number itself with #, it is not written a second time.
TEST(CountedTextTest, AroundJoinsTheTwoHalvesAsTheLanguageSpacesNumbers) {
    struct AroundCase {
        const char* code;
        const char* start;
        long long count;
        const char* end;
        const char* expected;
    };
    const AroundCase cases[] = {
        // English's question mark stays a question mark.
        {"EN", "I scored", 120, "points, in Tarvolo, what about you?",
         "I scored 120 points, in Tarvolo, what about you?"},
        {"RU", "Спасибо! Получено:", 21, "{one=монета|few=монеты|many=монет|other=монеты}.",
         "Спасибо! Получено: 21 монета."},
        {"RU", "Спасибо! Получено:", 3, "{one=монета|few=монеты|many=монет|other=монеты}.",
         "Спасибо! Получено: 3 монеты."},
        {"SA", "لقد أحرزت", 1, "{one=نقطة واحدة|other=# نقطة}", "لقد أحرزت نقطة واحدة"},
        {"SA", "لقد أحرزت", 120, "{one=نقطة واحدة|other=# نقطة}", "لقد أحرزت 120 نقطة"},
        {"JP", "スコア", 120, "点を獲得！", "スコア120点を獲得！"},
        {"CN", "我得了", 7, "分！", "我得了7分！"},
        {"KR", "나는", 120, "점을 기록했어요.", "나는 120점을 기록했어요."},
        {"DE", "Danke! Du hast", 1, "{one=Münze|other=Münzen} erhalten.",
         "Danke! Du hast 1 Münze erhalten."},
        {"EN", "", 5, "keys.", "5 keys."},
    };
    for (const AroundCase& c : cases) {
        // Around takes the language code last, after both halves, where Fill takes it second.
        EXPECT_EQ(CountedText::Around(c.start, c.count, c.end, c.code), c.expected)
            << c.code << " " << c.count;
    }
}

// A malformed choice comes back unchanged, braces included, so no words of the text are lost.
TEST(CountedTextTest, AChoiceThatCannotBeReadIsShownAsWritten) {
    const char* broken[] = {
        "{one=coin|other=coins",  // never closed
        "{one=coin|lots=coins}",  // not a category
        "{one=coin|coins}",       // a form without its category
        "{one=coin|few=coins}",   // nothing for the other counts
        "{}",
    };
    for (const char* text : broken) {
        EXPECT_EQ(CountedText::Fill(text, "EN", 2), text) << text;
    }
    // The rest of the text is still composed.
    EXPECT_EQ(CountedText::Fill("? {x} {one=coin|other=coins}", "EN", 2), "2 {x} coins");
}

}  // namespace
