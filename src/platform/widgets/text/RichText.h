#pragma once
// A label's text read into characters with a colour each. Tags: <color=NAME> or <color=#rrggbb>
// / <color=#rrggbbaa> up to the matching </color>; they nest. A tag that is not one of these, an
// opening tag never closed and a closing tag never opened are shown as the text they are, with a
// warning (once). Broken UTF-8 reads as U+FFFD, also with a warning.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

class RichText {
public:
    // Reads `text`, replacing what an earlier call read; with readTags false no tag is read.
    void Parse(std::string_view text, bool readTags);

    std::u32string chars;              // what is shown, tags removed; '\n' ends a paragraph
    std::vector<int> sourceBytes;      // where each character starts in the text given
    std::vector<uint16_t> colorSlots;  // per character: 0 the style's colour, n palette[n - 1]
    std::vector<Color> palette;        // the colours the tags named, in order of appearance

private:
    enum class TokenKind { text, open, close };
    struct Token {
        TokenKind kind;
        size_t begin;
        size_t end;
        uint16_t colorSlot = 0;
    };

    void Tokenize(std::string_view text);
    // The length of a tag starting at text[at] == '<', adding its token; 0 when it is no tag.
    size_t ReadTag(std::string_view text, size_t at);
    void MatchTags(std::string_view text);
    void Emit(std::string_view text);
    void AddChar(char32_t c, size_t sourceByte, uint16_t slot);

    std::vector<Token> tokens;
    std::vector<size_t> openStack;
};
