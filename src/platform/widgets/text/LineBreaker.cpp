#include "platform/widgets/text/LineBreaker.h"

#include <algorithm>

namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FDF) ||
           (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that close what comes before them, small kana and the prolonged sound mark: a line
// never starts with one (kinsoku), nor with Latin closing punctuation.
bool NeverStartsLine(char32_t c) {
    constexpr std::u32string_view closing =
        U",.!?:;)]}%\u00BB\u2019\u201D\u2026\u2025"
        U"\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301F\u303B"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
        U"\u309B\u309C\u309D\u309E"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
        U"\u30FB\u30FC\u30FD\u30FE"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60";
    return closing.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF);
}

// Marks that open what follows them: a line never ends with one.
bool NeverEndsLine(char32_t c) {
    constexpr std::u32string_view opening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D"
        U"\uFF08\uFF3B\uFF5B\uFF5F";
    return opening.find(c) != std::u32string_view::npos;
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F) ||
           (c >= 0x400 && c <= 0x4FF);
}

int32_t WidthOf(const ShapedParagraph& shaped, int start, int end) {
    int32_t width = 0;
    for (int i = start; i < end; ++i) width += shaped.advances[i];
    return width;
}

}  // namespace

bool LineBreaker::IsSpace(char32_t c) {
    return c == ' ' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

bool LineBreaker::CanBreakBefore(std::u32string_view paragraph, const ShapedParagraph& shaped,
                                 int at) {
    if (!shaped.clusterStarts[at]) return false;
    const char32_t before = paragraph[at - 1];
    const char32_t c = paragraph[at];
    if (IsSpace(c)) return false;  // spaces stay at the end of the line before
    if (IsSpace(before) || before == 0x200B) return true;
    if (NeverStartsLine(c) || NeverEndsLine(before)) return false;
    if (IsCjk(before) || IsCjk(c)) return true;
    // A hyphen between letters ("Mehr-Spieler") is a place to break as well.
    return before == '-' && at >= 2 && IsLetter(paragraph[at - 2]) && IsLetter(c);
}

void LineBreaker::Break(std::u32string_view paragraph, const ShapedParagraph& shaped,
                        int32_t maxWidth, std::vector<TextLine>& lines) {
    const int length = static_cast<int>(paragraph.size());
    int start = 0;
    do {
        TextLine line;
        line.start = start;
        line.end = length;
        int32_t width = 0;
        int lastBreak = -1;
        for (int i = start; i < length; ++i) {
            if (i > start && CanBreakBefore(paragraph, shaped, i)) lastBreak = i;
            const int32_t advance = shaped.advances[i];
            // Only a cluster's start can overflow: its marks come with it.
            if (maxWidth >= 0 && i > start && shaped.clusterStarts[i] && !IsSpace(paragraph[i]) &&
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
