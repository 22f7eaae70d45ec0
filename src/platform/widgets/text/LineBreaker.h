#pragma once
// Splits a shaped paragraph into lines that fit a width. Where a line may break comes from the
// Unicode line breaking algorithm (libunibreak): after spaces, between CJK characters (which have
// no spaces), after hyphens and dashes, never before closing punctuation (。, 」, !, ?, even after
// a space) nor after opening punctuation, never inside a number with its prefix or suffix
// ($100, 100%). Small kana and the prolonged sound mark (ー) never start a line either (strict
// Japanese line breaking). Breaks fall only between clusters. A word wider than the whole width
// is broken where it overflows, between clusters. Spaces at a line's end hang past the width.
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
    // Fills `breakBefore` with one entry per character: 1 where a line may start at it (never at
    // the first character, nor inside a cluster).
    static void Opportunities(std::u32string_view paragraph, const ShapedParagraph& shaped,
                              std::vector<uint8_t>& breakBefore);
    static bool IsSpace(char32_t c);
};
