#pragma once
// What a carried model's MagnetController pulls: every coin around (the magnet power-up), or
// only the coins jumped over (the sneakers, the hoverboard), each while the stronger is off.
#include <array>
#include <string_view>

enum class TypeMagnet { magnet, sneaker, hoverboard };

constexpr auto EnumNames(TypeMagnet) {
    return std::to_array<std::string_view>({"magnet", "sneaker", "hoverboard"});
}
