#pragma once
// What a clip does when its playhead reaches the end.
#include <array>
#include <string_view>

enum class WrapMode {
    once,          // plays to the end, leaves the last pose and stops
    loop,          // starts over from the beginning, forever
    clampForever,  // plays to the end and keeps holding the last pose, still "playing"
};

constexpr auto EnumNames(WrapMode) {
    return std::to_array<std::string_view>({"once", "loop", "clampForever"});
}
