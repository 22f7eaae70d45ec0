#pragma once
// The bodies a component keeps while they are parked: its latest four builds, newest first, so
// that a shape switching between a few forms (a runner's collider at full height and ducked,
// and twice as wide in a flight, ducked or not) finds each ready and taking it back allocates
// nothing.
#include <array>

class PhysicsBody;

using ParkedBuilds = std::array<PhysicsBody*, 4>;
