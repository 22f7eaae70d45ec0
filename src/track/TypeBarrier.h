#pragma once
// How a contact with a barrier is classified when the runner hits it.
#include <array>
#include <string_view>

enum class TypeBarrier {
    normal,      // the contact's geometry decides: top, side or front
    alwaysFall,  // every contact is a front crash (or a wall hit, for a wall)
    neverFall,   // ground to land on: the height test that makes a front crash does not apply
    slowSpeed,   // a contact only slows the runner down
};

constexpr auto EnumNames(TypeBarrier) {
    return std::to_array<std::string_view>({"normal", "alwaysFall", "neverFall", "slowSpeed"});
}
