#pragma once
// Reading UTF-8 a code point at a time, tolerating broken input.
#include <string>
#include <string_view>

class Utf8 {
public:
    static constexpr char32_t replacement = 0xFFFD;

    // The code point starting at `pos`, moving `pos` past it. A malformed sequence (a stray
    // continuation byte, a truncated or overlong sequence, a surrogate, a value past U+10FFFF)
    // reads as U+FFFD, consumes its longest valid-looking prefix (at least one byte) and sets
    // `broken`.
    static char32_t Next(std::string_view text, size_t& pos, bool& broken);
    // Appends `codePoint` encoded as UTF-8.
    static void Append(char32_t codePoint, std::string& out);
    // A short, printable excerpt of `text` for log lines (broken bytes shown as \xNN).
    static std::string Excerpt(std::string_view text);
};
