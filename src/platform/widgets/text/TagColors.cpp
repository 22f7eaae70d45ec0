/*
 * Turns the value of a colour tag into a Color, either from hexadecimal digits or from a fixed
 * table of names. Parse picks the route by the first character; both routes end in one packed
 * number, red in the top byte and alpha in the lowest, which FromRgba unpacks. Nothing is kept
 * between calls.
 */
#include "platform/widgets/text/TagColors.h"

#include <array>
#include <cstdint>

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The names texts use, with the values rich-text tags conventionally give them (green is the
// dark web green, lime the bright one).
constexpr std::array namedColors{
    NamedColor{"aqua", 0x00FFFFFF},    NamedColor{"black", 0x000000FF},
    NamedColor{"blue", 0x0000FFFF},    NamedColor{"brown", 0xA52A2AFF},
    NamedColor{"cyan", 0x00FFFFFF},    NamedColor{"darkblue", 0x0000A0FF},
    NamedColor{"fuchsia", 0xFF00FFFF}, NamedColor{"gold", 0xFFD700FF},
    NamedColor{"gray", 0x808080FF},    NamedColor{"green", 0x008000FF},
    NamedColor{"grey", 0x808080FF},    NamedColor{"lightblue", 0xADD8E6FF},
    NamedColor{"lime", 0x00FF00FF},    NamedColor{"magenta", 0xFF00FFFF},
    NamedColor{"maroon", 0x800000FF},  NamedColor{"navy", 0x000080FF},
    NamedColor{"olive", 0x808000FF},   NamedColor{"orange", 0xFFA500FF},
    NamedColor{"pink", 0xFFC0CBFF},    NamedColor{"purple", 0x800080FF},
    NamedColor{"red", 0xFF0000FF},     NamedColor{"silver", 0xC0C0C0FF},
    NamedColor{"teal", 0x008080FF},    NamedColor{"transparent", 0x00000000},
    NamedColor{"violet", 0xEE82EEFF},  NamedColor{"white", 0xFFFFFFFF},
    NamedColor{"yellow", 0xFFFF00FF},
};

// Each byte becomes a fraction of 255: orange, 0xFFA500FF, gives red 1, green 165 / 255 or about
// 0.647, blue 0 and alpha 1.
Color FromRgba(uint32_t rgba) {
    auto channel = [rgba](int shift) {
        return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    // Six digits leave alpha out, so it is filled in as opaque: ff8000 reads as 0xFF8000 and
    // becomes 0xFF8000FF. Eight digits already fill the 32 bits.
    if (digits.size() == 6) value = (value << 8) | 0xFF;
    return FromRgba(value);
}

}  // namespace

std::optional<Color> TagColors::Parse(std::string_view value) {
    // A leading # settles the route: bad digits after it give nothing and the names are not tried.
    // An empty value matches no name, as lengths must be equal.
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    for (const NamedColor& named : namedColors) {
        if (EqualsIgnoringCase(named.name, value)) return FromRgba(named.rgba);
    }
    return std::nullopt;
}
