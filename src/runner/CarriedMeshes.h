#pragma once
// The models a runner carries while a power-up lasts, made in code as flat-shaded vertex-coloured
// meshes named "Carried.<Kind>", each in the space of the bone it sits on (see the prefabs under
// assets/prefabs/carried for the bones and placements), bright enough to read from behind at
// running speed:
//   ShoeLeft, ShoeRight  chunky neon-green sneakers on thick white soles with a spring under the
//                        heel, a little larger than the foot they cover (bones FootL, FootR)
//   Magnet               a red horseshoe magnet with silver poles, held in the right hand
//   Rocket               a jetpack: two silver-and-red tanks with nose cones and flame plumes,
//                        on the back (bone Spine)
//   Cable                a hoverbike under the rider: a teal body with a windscreen, bars, a
//                        glowing exhaust and blue hover pads (bone Body, the figure's root)
//   Hoverboard           the runner's board: a mustard slab with teal stripes and glowing
//                        hover pads, along the track under the feet (bone Body);
//                        Hoverboard002 (brick and cream) and Hoverboard003 (slate and pink)
//                        are the looks of the other boards
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

class CarriedMeshes {
public:
    static const std::vector<std::string>& Kinds();
    // The mesh of that kind, named "Carried.<kind>"; an empty mesh for an unknown kind.
    static std::shared_ptr<Mesh> Build(const std::string& kind);
};
