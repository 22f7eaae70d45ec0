#pragma once
// The colours a <color=...> tag may name: a name from the usual list (case does not matter) or
// #rrggbb / #rrggbbaa in hexadecimal.
#include <optional>
#include <string_view>

#include "platform/core/Color.h"

class TagColors {
public:
    // The colour `value` stands for, or nothing when it is neither a known name nor a hex colour.
    static std::optional<Color> Parse(std::string_view value);
};
