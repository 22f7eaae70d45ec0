#pragma once
// Everything the game adds to the engine at start-up: its component classes, its scenes and
// its console targets.
class World;
class Console;

namespace GameSetup {

// The scene the game opens with.
inline constexpr const char* firstScene = "MainGame";

void Register(World& world, Console& console);

}  // namespace GameSetup
