#pragma once
// The runner's run state (HeroController::statusHero), read by the chaser and the animation's
// frame check: fallA is a crash to the front or back, fallB a crash beside the track (or a run
// stopped by the online rival), fallC caught by the chaser.
#include <array>
#include <string_view>

enum class StatusHero { idle, run, jump, down, left, right, fall, fallA, fallB, fallC };

constexpr auto EnumNames(StatusHero) {
    return std::to_array<std::string_view>(
        {"idle", "run", "jump", "down", "left", "right", "fall", "fallA", "fallB", "fallC"});
}
