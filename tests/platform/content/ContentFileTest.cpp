/*
 * Checks the nesting limit of the JSON parser from both sides, with text exactly at the limit and
 * one level past it.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentFile.h"

namespace {

// Lists inside lists, `levels` deep, the innermost empty.
std::string NestedLists(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(ContentFileTest, NestingUpToTheLimitParsesAndOneLevelMoreIsAnError) {
    ContentErrors errors;
    EXPECT_FALSE(ContentFile::ParseDocument(NestedLists(ContentFile::maxNesting), "a.json", errors)
                     .is_discarded());
    EXPECT_TRUE(errors.Empty());

    EXPECT_TRUE(
        ContentFile::ParseDocument(NestedLists(ContentFile::maxNesting + 1), "b.json", errors)
            .is_discarded());
    // Each bracket is one character, so the one that opens level 65 is at column 65.
    EXPECT_EQ(errors.Lines(),
              std::vector<std::string>{"b.json: line 1, column 65: nested deeper than 64 levels "
                                       "of objects and lists"});
}

}  // namespace
