#pragma once
// Splits a shaped paragraph into lines that fit a width. Lines break after spaces, between CJK
// characters (which have no spaces; a closing mark such as 。 or 」 never starts a line and an
// opening one never ends it) and never inside a cluster. A word wider than the whole width is
// broken where it overflows, between clusters. Spaces at a line's end hang past the width.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/widgets/text/ShapedParagraph.h"

struct TextLine {
    int start = 0;  // characters of the paragraph, trailing spaces included
    int end = 0;
    int visibleEnd = 0;   // one past the last character drawn (trailing spaces left out)
    int32_t width = 0;    // 1/64 px, of start..visibleEnd
    bool forced = false;  // broken inside a word that alone is wider than the width
};

class LineBreaker {
public:
    // Appends the lines of `paragraph` (at least one, empty for an empty paragraph) no wider than
    // `maxWidth` (1/64 px; negative: no limit) to `lines`.
    static void Break(std::u32string_view paragraph, const ShapedParagraph& shaped,
                      int32_t maxWidth, std::vector<TextLine>& lines);
    // Whether a line may start at character `at` (0 < at < size).
    static bool CanBreakBefore(std::u32string_view paragraph, const ShapedParagraph& shaped,
                               int at);
    static bool IsSpace(char32_t c);
};
