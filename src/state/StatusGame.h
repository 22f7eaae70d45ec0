/*
 * Pairs each state with its text by position, so a new state needs the same place in both lists.
 */
#pragma once
// The game's top-level state.
#include <array>
#include <string_view>

enum class StatusGame { menu, start, play, pause, flyScene, over, bonusEffect, stop };

constexpr auto EnumNames(StatusGame) {
    return std::to_array<std::string_view>(
        {"menu", "start", "play", "pause", "flyScene", "over", "bonusEffect", "stop"});
}
