#pragma once
// Pickups made in code as vertex-coloured meshes named "Item.<Kind>", centred on the origin:
//   Coin  an upright gold disc 1.1 across facing the runner (its face toward -z), with a raised
//         lighter centre and an embossed bar on both faces, so it glints as it spins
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
