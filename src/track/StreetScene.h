#pragma once
// The street the game opens on: camera, sun, the segment pool with its templates, the street
// laid from the pool, and the runner standing on it.
class World;

namespace StreetScene {

void Build(World& world);

}  // namespace StreetScene
