#pragma once
// How the runner's last contact was classified (HeroController::typeCollider): ground under the
// runner (bottom), an obstacle on its right, left or ahead, or one that only slows it.
#include <array>
#include <string_view>

enum class TypeCollider { top, bottom, right, left, front, slower };

constexpr auto EnumNames(TypeCollider) {
    return std::to_array<std::string_view>({"top", "bottom", "right", "left", "front", "slower"});
}
