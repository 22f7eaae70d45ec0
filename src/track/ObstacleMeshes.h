#pragma once
// The obstacles of the track, made in code as vertex-coloured meshes named "Obstacle.<Kind>".
// Each stands on y = 0 centred on its lane (x = 0) and on its middle along the track (z = 0),
// and is shaped and coloured so a runner reads what to do a lane ahead:
//   BarrierLow   1.4 high, red and white stripes over a grey kick plate: jump
//   BarrierHigh  a black and yellow bar from 2 to 3 high on two posts, open below: roll
//   BlockFull    a 5.5 high concrete block with a red face and a white cross: dodge
//   ConesSlow    a row of orange cones: they only slow the runner
//   TrainCar     a teal car 4.5 high, 25 long and 3 wide with red ends: jump on it or dodge
//   TrainRamp    a yellow wedge with red bands rising 4.5 over 12 toward +z: run up it
//   WallLeft     a fence 3 high and 12 long on the lane's left edge (x = -2.5)
//   WallRight    the same on its right edge (x = 2.5)
//   TrainMoving  a red locomotive like a car, its yellow nose toward -z: it drives at the runner
//   TrainMovingLights  the locomotive's headlights, switched on when it honks
//   TrainLong    two blue cars coupled, 39 long, one roof from end to end: run along it
//   Tunnel       a brick tunnel 30 long over all lanes, roof 8 up, portals at both ends
//   Gate         an arch over all lanes on pillars beside the track, 10 up
//   PuddleSlow   a puddle across the lane: it only slows the runner
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

class ObstacleMeshes {
public:
    // The obstacles: each a prefab of that name whose mesh fills its colliders.
    static const std::vector<std::string>& Kinds();
    // The meshes of track structures that are more than what they collide with: the horn
    // lights, the tunnel and the gate.
    static const std::vector<std::string>& Structures();
    // The mesh of that kind or structure, named "Obstacle.<kind>"; an empty mesh for an unknown
    // kind.
    static std::shared_ptr<Mesh> Build(const std::string& kind);
};
