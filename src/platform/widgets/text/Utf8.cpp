#include "platform/widgets/text/Utf8.h"

#include <fmt/format.h>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte announces and the bits it carries; 0 for bytes that
// never start a sequence (continuations, 0xC0/0xC1 which could only start overlong forms, 0xF5+).
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The allowed range of the second byte, which is where overlong forms, surrogates and values
// past U+10FFFF show (the rest are plain continuation bytes).
bool SecondByteValid(unsigned char lead, unsigned char second) {
    if (!IsContinuation(second)) return false;
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second <= 0x8F;
    return true;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& pos, bool& broken) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int length = SequenceLength(lead);
    if (length == 1) {
        ++pos;
        return lead;
    }
    if (length == 0) {
        ++pos;
        broken = true;
        return replacement;
    }
    char32_t codePoint = lead & (0xFF >> (length + 1));
    size_t next = pos + 1;
    for (int i = 1; i < length; ++i, ++next) {
        const bool valid = next < text.size() &&
                           (i == 1 ? SecondByteValid(lead, static_cast<unsigned char>(text[next]))
                                   : IsContinuation(static_cast<unsigned char>(text[next])));
        if (!valid) {
            pos = next;  // the bytes read so far were a truncated sequence: one replacement
            broken = true;
            return replacement;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    pos = next;
    return codePoint;
}

void Utf8::Append(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf8::Excerpt(std::string_view text) {
    constexpr size_t maxBytes = 48;
    std::string out;
    size_t pos = 0;
    while (pos < text.size() && pos < maxBytes) {
        size_t start = pos;
        bool broken = false;
        char32_t codePoint = Next(text, pos, broken);
        if (broken) {
            for (size_t i = start; i < pos; ++i) {
                out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i]));
            }
        } else if (codePoint == '\n') {
            out += "\\n";
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    if (pos < text.size()) out += "...";
    return out;
}
