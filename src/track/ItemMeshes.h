#pragma once
// Pickups made in code as vertex-coloured meshes named "Item.<Kind>", centred on the origin and
// facing the runner (toward -z), each with a shape and colour of its own so it reads at speed:
//   Coin          an upright gold disc 1.1 across with a raised lighter face and an embossed bar
//   Key           a blue key, bow up, with a white gem in the bow
//   Sneaker       a green trainer side on, white sole, laces and a little heel wing
//   Magnet        a red horseshoe, open end down, with steel poles
//   Jetpack       two orange tanks on a back plate, nozzles and flames below
//   Trampoline    a blue round pad on legs, lying on the street (its base at y = 0), 2.9 across
//   XPoint        a purple round "x2" badge (the score multiplier)
//   Hoverboard    a teal board stood on its tail, cream stripes and glowing pads
//   ScoreBooster  a lime arrow pointing up on a dark foot
//   HeadStart     a small white rocket with a red nose and fins
//   MysteryBox    a violet gift box with gold ribbons
//   Hoverbike     a pink hoverbike side on with two rotor pads
//   MissionToken  a cyan hexagonal medal with a white star
//   ChallengeBase a cream tile in a brick frame, the stand of a challenge letter
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

class ItemMeshes {
public:
    static const std::vector<std::string>& Kinds();
    // The mesh of that kind, named "Item.<kind>"; an empty mesh for an unknown kind.
    static std::shared_ptr<Mesh> Build(const std::string& kind);
};
