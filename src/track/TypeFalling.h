#pragma once
// The kind of fall a crash into a barrier makes the runner take.
#include <array>
#include <string_view>

enum class TypeFalling {
    front,        // straight into its face
    back,         // knocked back
    backScene,    // thrown beside the track
    policeCatch,  // caught by the chaser
};

constexpr auto EnumNames(TypeFalling) {
    return std::to_array<std::string_view>({"front", "back", "backScene", "policeCatch"});
}
