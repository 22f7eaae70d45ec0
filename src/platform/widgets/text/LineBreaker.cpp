#include "platform/widgets/text/LineBreaker.h"

#include <linebreak.h>

static_assert(sizeof(utf32_t) == sizeof(char32_t));

namespace {

// Small kana and the prolonged sound mark: the Unicode class CJ, which the algorithm lets start a
// line (normal Japanese breaking). These labels follow strict breaking, as Japanese typesetting
// expects for short text: a line never starts with one unless a space comes before it.
bool IsSmallKana(char32_t c) {
    constexpr std::u32string_view smallKana =
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FC";
    return smallKana.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF67 && c <= 0xFF70);
}

void LoadBreakTables() {
    // The library's second-level index for large code points (CJK); without it every lookup
    // of such a character is a search.
    static const bool loaded = [] {
        init_linebreak();
        return true;
    }();
    (void)loaded;
}

int32_t WidthOf(const ShapedParagraph& shaped, int start, int end) {
    int32_t width = 0;
    for (int i = start; i < end; ++i) width += shaped.advances[i];
    return width;
}

// Reused by every paragraph (main thread only), so steady layouts allocate nothing.
std::vector<char> libraryBreaks;
std::vector<uint8_t> breakScratch;

}  // namespace

bool LineBreaker::IsSpace(char32_t c) {
    return c == ' ' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

void LineBreaker::Opportunities(std::u32string_view paragraph, const ShapedParagraph& shaped,
                                std::vector<uint8_t>& breakBefore) {
    const size_t length = paragraph.size();
    breakBefore.assign(length, 0);
    if (length < 2) return;
    LoadBreakTables();
    libraryBreaks.resize(length);
    // libunibreak answers per character whether a line may end after it.
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(paragraph.data()), length, nullptr,
                         libraryBreaks.data());
    for (size_t at = 1; at < length; ++at) {
        const char breakAfter = libraryBreaks[at - 1];
        // A mandatory break cannot occur inside a paragraph (they end at '\n' and U+2028/2029);
        // anything the library still calls one (a form feed) is only a place to break.
        const bool allowed =
            breakAfter == LINEBREAK_ALLOWBREAK || breakAfter == LINEBREAK_MUSTBREAK;
        if (!allowed || !shaped.clusterStarts[at]) continue;
        if (IsSmallKana(paragraph[at]) && !IsSpace(paragraph[at - 1])) continue;
        breakBefore[at] = 1;
    }
}

void LineBreaker::Break(std::u32string_view paragraph, const ShapedParagraph& shaped,
                        int32_t maxWidth, std::vector<TextLine>& lines) {
    const int length = static_cast<int>(paragraph.size());
    if (maxWidth >= 0) Opportunities(paragraph, shaped, breakScratch);
    int start = 0;
    do {
        TextLine line;
        line.start = start;
        line.end = length;
        int32_t width = 0;
        int lastBreak = -1;
        // Without a limit the paragraph is one line: nothing to look for.
        for (int i = start; maxWidth >= 0 && i < length; ++i) {
            if (i > start && breakScratch[i]) lastBreak = i;
            const int32_t advance = shaped.advances[i];
            // Only a cluster's start can overflow: its marks come with it.
            if (i > start && shaped.clusterStarts[i] && !IsSpace(paragraph[i]) &&
                width + advance > maxWidth) {
                line.forced = lastBreak < 0;
                line.end = line.forced ? i : lastBreak;
                break;
            }
            width += advance;
        }
        line.visibleEnd = line.end;
        while (line.visibleEnd > line.start && IsSpace(paragraph[line.visibleEnd - 1])) {
            --line.visibleEnd;
        }
        line.width = WidthOf(shaped, line.start, line.visibleEnd);
        lines.push_back(line);
        start = line.end;
    } while (start < length);
}
