#pragma once
// The buildings of the code-made city, appended into a segment's merged mesh. Each stands on the
// ground with its street face at x = `faceX` looking toward the track (`side` -1: the building is
// left of the lanes and faces +x; +1: right, faces -x), between z = `zStart` and `zStart` +
// `width`, and reaches `depth` away from the street. Near rows carry windows and shopfronts; the
// rows behind them and the skyline get fewer details, since the fog takes them anyway.
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/render/Mesh.h"
#include "track/MeshParts.h"

namespace StreetBuildings {

// Between neighbouring buildings, so that their walls read apart.
inline constexpr float wallGap = 0.3f;
// How deep from the street face the end walls of two neighbours stand at the least, up to the
// top of the lower: a look into the slot between them from the street ends on one of them.
inline constexpr float walledSlotDepth = 1.5f;

struct Lot {
    float side;    // -1 left of the lanes, +1 right
    float faceX;   // x of the street face
    float zStart;  // the lot along z
    float width;
    float depth;  // away from the street
    // How high and how deep the lot just before it along the row (toward -z, where the camera
    // looks from) stands, when it stands close enough to hide this one's near end wall that far;
    // 0 when nothing does.
    float shelter = 0.0f;
    float shelterDepth = 0.0f;
};

// What stands solid of a block, shops or offices on that lot `height` high: its body and the
// cap on its roof, from the ground up.
MeshBox SolidBox(const Lot& lot, float height);

// A city block of flats over a row of shops with an awning.
void Shops(Mesh& mesh, const Lot& lot, float height, const Color& wall, const Color& awning,
           MeshParts::Dice& dice);
// A taller office tower, glass bands between its floors.
void Offices(Mesh& mesh, const Lot& lot, float height, const Color& wall, MeshParts::Dice& dice);
// A plain block for the rows behind: a roof cap and a few lit windows on its street face.
void Block(Mesh& mesh, const Lot& lot, float height, const Color& wall, MeshParts::Dice& dice);
// A corrugated warehouse with a big roller door and a low gable roof.
void Warehouse(Mesh& mesh, const Lot& lot, float height, const Color& wall, MeshParts::Dice& dice);
// A chimney or silo for the industrial skyline, standing on `base`.
void Chimney(Mesh& mesh, glm::vec3 base, float height);
void Silos(Mesh& mesh, glm::vec3 base, float height);
// A small house with a gable roof in a garden.
void House(Mesh& mesh, const Lot& lot, const Color& wall, const Color& roof, MeshParts::Dice& dice);
// A church with its spire, for the skyline of the suburbs.
void Church(Mesh& mesh, glm::vec3 base, float side);

}  // namespace StreetBuildings
