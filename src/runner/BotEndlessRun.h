#pragma once
// Starts a run on the endless track for the bot, on the street of the game scene once the loading
// screen has built the track's pool: the camera's TerrainController (added when the scene has
// none yet: the normal scenes 0, 1, 2, the bonus road 3, 40 units a second per unit of speed)
// lays the track out, the street's preview hands its segments over, and the runner starts in the
// middle lane with the run state of a fresh run. A stand-in for the main screen's start of a
// run, for benchmarks, soak runs and demos (the console's `bot run`).
#include <string>

class World;

namespace BotEndlessRun {

constexpr float trackSpeedFactor = 40.0f;

// False, with the reason in `error`, when there is no street, runner or built pool yet.
bool Start(World& world, std::string& error);

}  // namespace BotEndlessRun
