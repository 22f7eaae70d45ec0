#pragma once
// The bodies a component keeps while they are parked: its latest two builds, newest first, so
// that a shape switching between two forms (a runner's collider at full height and ducked)
// finds either ready and taking it back allocates nothing.
#include <array>

class PhysicsBody;

using ParkedBuilds = std::array<PhysicsBody*, 2>;
