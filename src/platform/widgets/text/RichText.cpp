/*
 * Reads a label in passes: Tokenize cuts it into byte ranges, MatchTags turns unpaired tags back
 * into text, and Emit decodes the text ranges into characters with their source byte and colour
 * slot. The order matters, because the passes share the tokens and openStack, which holds token
 * indices while matching and colour slots while emitting. Without tag reading, one token covers
 * the whole text and goes straight to Emit.
 */
#include "platform/widgets/text/RichText.h"

#include <fmt/format.h>

#include "platform/widgets/text/TagColors.h"
#include "platform/widgets/text/TextWarnings.h"
#include "platform/widgets/text/Utf8.h"

namespace {

// A tag is short; looking further for its '>' would read plain text such as "a < b ... c > d"
// as a broken tag.
constexpr size_t maxTagLength = 64;

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Strips one pair of equal quotes; a lone or mismatched quote stays and becomes part of the colour
// name.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

void WarnAbout(std::string_view problem, std::string_view tag, std::string_view text) {
    TextWarnings::Once(fmt::format("{} '{}' shown as text in \"{}\"", problem, Utf8::Excerpt(tag),
                                   Utf8::Excerpt(text)));
}

}  // namespace

void RichText::Parse(std::string_view text, bool readTags) {
    chars.clear();
    sourceBytes.clear();
    colorSlots.clear();
    palette.clear();
    tokens.clear();
    if (readTags) {
        Tokenize(text);
        MatchTags(text);
    } else {
        tokens.push_back({TokenKind::text, 0, text.size()});
    }
    Emit(text);
}

void RichText::Tokenize(std::string_view text) {
    size_t textStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        if (at > textStart) tokens.push_back({TokenKind::text, textStart, at});
        size_t length = ReadTag(text, at);
        if (length == 0) {
            // A '<' that starts no tag becomes a one-byte text token and reading resumes right
            // after it, so in "<<color=red>" the second '<' still gets its chance.
            tokens.push_back({TokenKind::text, at, at + 1});
            length = 1;
        }
        at += length;
        textStart = at;
    }
    if (textStart < text.size()) tokens.push_back({TokenKind::text, textStart, text.size()});
}

size_t RichText::ReadTag(std::string_view text, size_t at) {
    size_t close = at + 1;
    // Stops at another '<' or a line end too. The '>' may be up to 65 bytes after the '<', which
    // leaves at most 64 bytes between them.
    while (close < text.size() && close - at <= maxTagLength && text[close] != '>' &&
           text[close] != '<' && text[close] != '\n') {
        ++close;
    }
    const std::string_view rest = text.substr(at + 1);
    if (close >= text.size() || text[close] != '>') {
        // Only something that begins like a colour tag earns a warning here; a plain "a < b"
        // passes silently.
        if (StartsWithIgnoringCase(rest, "color") || StartsWithIgnoringCase(rest, "/color")) {
            WarnAbout("tag without '>'", text.substr(at, close - at), text);
        }
        return 0;
    }
    const std::string_view tag = text.substr(at, close + 1 - at);
    const std::string_view body = text.substr(at + 1, close - at - 1);
    // The exact size keeps "</colors>" from closing a colour.
    if (StartsWithIgnoringCase(body, "/color") && body.size() == 6) {
        tokens.push_back({TokenKind::close, at, close + 1});
        return tag.size();
    }
    if (StartsWithIgnoringCase(body, "color=")) {
        if (auto color = TagColors::Parse(Unquoted(body.substr(6)))) {
            palette.push_back(*color);
            // The slot is taken after the push, so the first colour gets 1 and 0 stays free for
            // the style's colour.
            tokens.push_back(
                {TokenKind::open, at, close + 1, static_cast<uint16_t>(palette.size())});
            return tag.size();
        }
        WarnAbout("unknown colour in tag", tag, text);
        return 0;
    }
    // "<3>" or "<>" is shown without a warning, as neither looks like a tag.
    if (!body.empty() && (IsLetter(body.front()) || body.front() == '/')) {
        WarnAbout("unknown tag", tag, text);
    }
    return 0;
}

void RichText::MatchTags(std::string_view text) {
    openStack.clear();
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.kind == TokenKind::open) {
            openStack.push_back(i);
        } else if (token.kind == TokenKind::close) {
            if (openStack.empty()) {
                WarnAbout("closing tag without an opening one",
                          text.substr(token.begin, token.end - token.begin), text);
                token.kind = TokenKind::text;
            } else {
                // A closing tag pairs with the nearest open one: in
                // "<color=red>a<color=blue>b</color>" it closes blue, and red is left over for the
                // loop below.
                openStack.pop_back();
            }
        }
    }
    for (size_t i : openStack) {
        Token& token = tokens[i];
        WarnAbout("unclosed tag", text.substr(token.begin, token.end - token.begin), text);
        // The colour stays in the palette although nothing uses it now; removing it would shift
        // the slots of later tags.
        token.kind = TokenKind::text;
    }
}

void RichText::Emit(std::string_view text) {
    openStack.clear();  // now the slots of the colours in force, innermost last
    bool broken = false;
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::open) {
            openStack.push_back(token.colorSlot);
        } else if (token.kind == TokenKind::close) {
            // Never pops an empty stack, because MatchTags left only closing tags that have a
            // partner before them.
            openStack.pop_back();
        } else {
            const auto slot = static_cast<uint16_t>(openStack.empty() ? 0 : openStack.back());
            size_t at = token.begin;
            while (at < token.end) {
                const size_t start = at;
                // Cutting the view at the token's end keeps a broken sequence from swallowing the
                // tag after it, while starting it at 0 keeps `at` an offset into the whole text.
                const char32_t c = Utf8::Next(text.substr(0, token.end), at, broken);
                AddChar(c, start, slot);
            }
        }
    }
    if (broken) TextWarnings::Once(fmt::format("broken UTF-8 in \"{}\"", Utf8::Excerpt(text)));
}

void RichText::AddChar(char32_t c, size_t sourceByte, uint16_t slot) {
    // Line and paragraph separators end a paragraph like '\n'; a tab is a space; other control
    // characters have nothing to draw and only upset shaping.
    if (c == 0x2028 || c == 0x2029) c = '\n';
    // Must come before the control character test, which would drop the tab.
    if (c == '\t') c = ' ';
    // A dropped character is added to none of the three arrays, which keeps them equally long;
    // "\r\n" thus leaves just '\n'.
    if ((c < 0x20 && c != '\n') || c == 0x7F) return;
    chars.push_back(c);
    sourceBytes.push_back(static_cast<int>(sourceByte));
    colorSlots.push_back(slot);
}
