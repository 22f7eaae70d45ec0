#include "track/StreetSegmentMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"
#include "track/CityPalette.h"
#include "track/MeshParts.h"
#include "track/StreetBuildings.h"
#include "track/StreetProps.h"

namespace {

using MeshParts::AddBox;
using MeshParts::AddDecal;
using MeshParts::Dice;
using StreetBuildings::Lot;
namespace P = CityPalette;
namespace Props = StreetProps;

enum class Look { downtown, harbour, park, bonus };

struct StreetKind {
    const char* key;
    Look look;
    float length;
    int variant;
};

constexpr std::array<StreetKind, 12> kinds = {{
    {"Downtown1", Look::downtown, 40, 1},
    {"Downtown2", Look::downtown, 40, 2},
    {"Downtown3", Look::downtown, 40, 3},
    {"DowntownLong", Look::downtown, 60, 4},
    {"Harbour1", Look::harbour, 40, 1},
    {"Harbour2", Look::harbour, 40, 2},
    {"HarbourLong", Look::harbour, 60, 3},
    {"Park1", Look::park, 40, 1},
    {"Park2", Look::park, 40, 2},
    {"ParkLong", Look::park, 60, 3},
    {"Bonus1", Look::bonus, 40, 1},
    {"Bonus2", Look::bonus, 40, 2},
}};

constexpr float laneEdge = 7.5f;     // the lanes' bed spans x = -7.5 .. 7.5
constexpr float streetFace = 12.5f;  // where the first row of buildings begins
constexpr float worldEdge = 140.0f;  // the ground reaches this far to each side, into the fog
// The far meshes' parts, each hidden or not on its own behind the first row: the boxes that
// bound them are about a building each, and the rows just behind come in pieces this long.
constexpr float farPartCell = 12.0f;
constexpr float pieceLength = 12.0f;
constexpr int maxPiecesOfARow = 6;

// What one street is being built into, and where it begins and ends along z.
struct Street {
    Mesh* mesh;  // what is being added to now: the near mesh, or the far one
    Mesh& far;
    const StreetKind& kind;
    Dice dice;
    float z0, z1;
    std::vector<int> farPartOfTriangle = {};  // which part of the far mesh each triangle is in
    float Length() const { return z1 - z0; }
};

// How far out a part of the far mesh stands. The parts are drawn, each on its own when others
// are hidden behind the first row of buildings (StreetOcclusion), in this order, left then
// right: the rows just behind, hidden most often, come first, so that what is left of a far mesh
// is mostly one run of its triangles.
enum class FarRow { behind, skyline, horizon };

// What `add` builds goes into the street's far mesh, as that row's part on that side (`side` 0:
// both): the rows behind the first, skylines, hills and clouds, the decoration a low effects
// level leaves out.
template <typename Add>
void Far(Street& b, FarRow row, float side, Add add) {
    Mesh* near = b.mesh;
    b.mesh = &b.far;
    add();
    b.mesh = near;
    // The rows just behind come in pieces along the street, about a building long each: one
    // that shows over the first row's roofs leaves the others hidden.
    int part = (static_cast<int>(row) * 2 + (side > 0.0f ? 1 : 0)) * maxPiecesOfARow;
    for (size_t first = b.farPartOfTriangle.size() * 3; first + 2 < b.far.indices.size();
         first += 3) {
        int piece = 0;
        if (row == FarRow::behind) {
            float z = 0.0f;
            for (size_t i = 0; i < 3; ++i) z += b.far.vertices[b.far.indices[first + i]].position.z;
            piece = std::clamp(static_cast<int>((z / 3.0f - b.z0) / pieceLength), 0,
                               maxPiecesOfARow - 1);
        }
        b.farPartOfTriangle.push_back(part + piece);
    }
}

// Buildings side by side from z0 to z1 on one side, each made by `place` on its lot. `place`
// returns the height of what it built (0 for nothing, or for a building that hides nothing of
// the next): a lot that follows with no gap of its own is sheltered by it up to that height.
template <typename Place>
void RowOfLots(Street& b, float side, float faceX, float minWidth, float maxWidth, float minDepth,
               float maxDepth, float maxGap, Place place) {
    constexpr float closeGap = 0.2f;  // past the buildings' own gap between walls
    float z = b.z0;
    float shelter = 0.0f, shelterDepth = 0.0f;
    while (z < b.z1 - 2.0f) {
        float width = std::min(b.dice.Between(minWidth, maxWidth), b.z1 - z);
        Lot lot{side, faceX, z, width, b.dice.Between(minDepth, maxDepth), shelter, shelterDepth};
        float built = width > 2.5f ? place(lot) : 0.0f;
        float gap = b.dice.Between(0.0f, maxGap);
        shelter = gap <= closeGap ? built : 0.0f;
        shelterDepth = lot.depth;
        z += width + gap;
    }
}

// Flat ground from the street's edge `fromX` out to the world's edge, on one side.
void FarGround(Street& b, float side, float fromX, float y, const Color& color) {
    float width = worldEdge - fromX;
    AddDecal(*b.mesh, {side * (fromX + width * 0.5f), y, 0}, width, b.Length(), color);
}

// A skyline far out in the haze: few, big, plain towers.
void Skyline(Street& b, float side, float fromX, float toX, float minHeight, float maxHeight,
             const Color& color) {
    float x = fromX;
    while (x < toX) {
        float depth = b.dice.Between(10.0f, 18.0f);
        float width = b.dice.Between(8.0f, 16.0f);
        float z = b.z0 + b.dice.Between(0.0f, std::max(1.0f, b.Length() - width));
        Lot lot{side, side * x, z, width, depth};
        StreetBuildings::Block(*b.mesh, lot, b.dice.Between(minHeight, maxHeight), color, b.dice);
        x += depth + b.dice.Between(6.0f, 20.0f);
    }
}

// --- Track beds -------------------------------------------------------------------------------

// Asphalt with a tram's two rails in every lane, dashed lines between the lanes and solid ones
// at the edges. Dashes repeat every 5, so any street length joins its neighbours seamlessly.
void TramBed(Street& b) {
    AddBox(*b.mesh, {0, -0.1f, 0}, {2 * laneEdge, 0.2f, b.Length()}, P::asphalt, false);
    for (float lane : {-5.0f, 0.0f, 5.0f}) {
        for (float rail : {-0.75f, 0.75f}) {
            AddDecal(*b.mesh, {lane + rail, 0.01f, 0}, 0.16f, b.Length(), P::rail);
            AddDecal(*b.mesh, {lane + rail * 1.12f, 0.008f, 0}, 0.08f, b.Length(), P::soot);
        }
    }
    for (float x : {-2.5f, 2.5f}) {
        for (float z = b.z0 + 1.25f; z < b.z1; z += 5.0f) {
            AddDecal(*b.mesh, {x, 0.012f, z}, 0.22f, 2.5f, P::lineWhite);
        }
    }
    for (float x : {-7.1f, 7.1f})
        AddDecal(*b.mesh, {x, 0.012f, 0}, 0.2f, b.Length(), P::lineYellow);
}

// Ballast with sleepers and rails in every lane, as a railway runs.
void RailBed(Street& b, const Color& ballast) {
    AddBox(*b.mesh, {0, -0.1f, 0}, {2 * laneEdge, 0.2f, b.Length()}, ballast, false);
    for (float lane : {-5.0f, 0.0f, 5.0f}) {
        for (float rail : {-0.75f, 0.75f}) {
            AddBox(*b.mesh, {lane + rail, 0.11f, 0}, {0.14f, 0.14f, b.Length()}, P::rail, false);
        }
        for (float z = b.z0 + 1.0f; z < b.z1; z += 2.0f) {
            AddBox(*b.mesh, {lane, 0.04f, z}, {2.2f, 0.08f, 0.5f}, P::sleeper, false);
        }
    }
}

// A curb at the lanes' edge and a paved sidewalk up to the buildings, with its joints.
void Sidewalk(Street& b, float side, float toX, const Color& paving) {
    AddBox(*b.mesh, {side * 7.75f, 0.1f, 0}, {0.5f, 0.3f, b.Length()}, P::curb, false);
    float width = toX - 8.0f;
    AddBox(*b.mesh, {side * (8.0f + width * 0.5f), 0.1f, 0}, {width, 0.2f, b.Length()}, paving,
           false);
    for (float z = b.z0 + 2.5f; z < b.z1; z += 2.5f) {
        AddDecal(*b.mesh, {side * (8.0f + width * 0.5f), 0.205f, z}, width, 0.06f,
                 MeshParts::Shade(paving, 0.85f));
    }
}

// --- Downtown ---------------------------------------------------------------------------------

void DowntownFurniture(Street& b, float side, float skipFrom, float skipTo) {
    int slot = 0;
    for (float z = b.z0 + 2.5f; z < b.z1; z += 5.0f, ++slot) {
        if (z > skipFrom && z < skipTo) continue;
        if (slot % 4 == 1) {
            Props::Lamp(*b.mesh, {side * 8.5f, 0.2f, z}, side);
            continue;
        }
        switch (b.dice.Pick(7)) {
            case 0:
            case 1:
                Props::TreeRound(*b.mesh, {side * 11.2f, 0.2f, z}, b.dice.Between(0.9f, 1.2f));
                break;
            case 2:
                Props::Bench(*b.mesh, {side * 11.5f, 0.2f, z}, side);
                Props::Bin(*b.mesh, {side * 11.6f, 0.2f, z + 1.6f});
                break;
            case 3:
                Props::Hydrant(*b.mesh, {side * 8.6f, 0.2f, z});
                break;
            case 4:
                Props::StreetSign(*b.mesh, {side * 8.5f, 0.2f, z}, side, P::steelBlue);
                break;
            case 5:
                Props::Planter(*b.mesh, {side * 11.4f, 0.2f, z});
                break;
            default:
                for (float dz : {-1.0f, 0.0f, 1.0f})
                    Props::Bollard(*b.mesh, {side * 8.4f, 0.2f, z + dz});
        }
    }
}

void DowntownBehind(Street& b, float side) {
    static const std::array<Color, 4> back = {P::cream, P::slate, P::sandstone, P::teal};
    Far(b, FarRow::behind, side, [&] {
        RowOfLots(b, side, side * 27.0f, 8.0f, 14.0f, 10.0f, 14.0f, 4.0f, [&](const Lot& lot) {
            StreetBuildings::Block(*b.mesh, lot, b.dice.Between(16.0f, 40.0f),
                                   back[b.dice.Pick(static_cast<int>(back.size()))], b.dice);
            return 0.0f;  // a row with gaps: each near end shows
        });
    });
    Far(b, FarRow::skyline, side, [&] { Skyline(b, side, 48.0f, 75.0f, 28.0f, 60.0f, P::haze); });
    Far(b, FarRow::horizon, side, [&] { Skyline(b, side, 85.0f, 120.0f, 35.0f, 80.0f, P::sky); });
}

void DowntownBuildings(Street& b, float side, float skipFrom, float skipTo) {
    static const std::array<Color, 5> walls = {P::brick, P::teal, P::mustard, P::cream, P::rose};
    static const std::array<Color, 3> awnings = {P::awningRed, P::awningGreen, P::mustard};
    RowOfLots(b, side, side * streetFace, 5.0f, 9.0f, 8.0f, 12.0f, 0.0f, [&](const Lot& lot) {
        if (lot.zStart + lot.width > skipFrom && lot.zStart < skipTo) return 0.0f;
        const Color& wall = walls[b.dice.Pick(static_cast<int>(walls.size()))];
        // The front row stands close: what it hides of the rows behind is left out
        // (StreetOcclusion).
        if (b.dice.Chance(0.25f)) {
            float height = b.dice.Between(18.0f, 30.0f);
            StreetBuildings::Offices(*b.mesh, lot, height, P::slate, b.dice);
            b.mesh->solidBoxes.push_back(StreetBuildings::SolidBox(lot, height));
            return height;
        }
        const Color& awning = awnings[b.dice.Pick(static_cast<int>(awnings.size()))];
        float height = b.dice.Between(8.0f, 20.0f);
        StreetBuildings::Shops(*b.mesh, lot, height, wall, awning, b.dice);
        b.mesh->solidBoxes.push_back(StreetBuildings::SolidBox(lot, height));
        return height;
    });
    // The rows behind: taller, plainer; then the skyline in the haze.
    DowntownBehind(b, side);
}

void Downtown(Street& b) {
    TramBed(b);
    float variant = static_cast<float>(b.kind.variant);
    for (float side : {-1.0f, 1.0f}) {
        Sidewalk(b, side, streetFace, P::sidewalk);
        FarGround(b, side, streetFace, 0.0f, P::paving);
        // The crossing's side street (right) and the square (right) leave a gap in the front row.
        float skipFrom = 1e9f, skipTo = -1e9f;
        if (variant == 2 && side > 0) skipFrom = 9.0f, skipTo = 17.0f;
        if (variant == 4 && side > 0) skipFrom = 4.0f, skipTo = 26.0f;
        DowntownFurniture(b, side, variant == 2 ? 2.0f : skipFrom, variant == 2 ? 17.0f : skipTo);
        DowntownBuildings(b, side, skipFrom, skipTo);
    }
    if (b.kind.variant == 2) {
        // A zebra crossing over all three lanes, its stop line, lights on both sides, and a side
        // street running off to the right.
        for (float x = -6.75f; x < 7.0f; x += 1.5f)
            AddDecal(*b.mesh, {x, 0.02f, 11.0f}, 0.8f, 3.5f, P::lineWhite);
        AddDecal(*b.mesh, {0, 0.02f, 8.2f}, 15.0f, 0.4f, P::lineWhite);
        for (float side : {-1.0f, 1.0f})
            Props::TrafficLight(*b.mesh, {side * 8.4f, 0.2f, 7.0f}, side);
        AddDecal(*b.mesh, {(streetFace + worldEdge) * 0.5f, 0.05f, 13.0f}, worldEdge - streetFace,
                 7.0f, P::asphalt);
        AddDecal(*b.mesh, {(streetFace + worldEdge) * 0.5f, 0.06f, 13.0f}, worldEdge - streetFace,
                 0.2f, P::lineWhite);
    }
    if (b.kind.variant == 3) {
        // An iron footbridge high over the street, well above the tallest train, on two stairs.
        AddBox(*b.mesh, {0, 9.0f, 0}, {24.0f, 0.6f, 2.4f}, P::slate);
        for (float z : {-1.0f, 1.0f})
            AddBox(*b.mesh, {0, 9.8f, z}, {24.0f, 1.0f, 0.15f}, P::mustard);
        for (float side : {-1.0f, 1.0f}) {
            AddBox(*b.mesh, {side * 10.0f, 4.5f, 0}, {1.2f, 9.0f, 2.4f}, P::slate, false);
        }
    }
    if (b.kind.variant == 4) {
        // A bus stop on the left, a little square with a fountain and trees on the right.
        Props::BusStop(*b.mesh, {-10.2f, 0.2f, -12.0f}, -1.0f);
        AddDecal(*b.mesh, {19.0f, 0.03f, 15.0f}, 13.0f, 22.0f, P::path);
        MeshParts::AddCylinder(*b.mesh, {19.0f, 0, 15.0f}, 3.0f, 0.7f, 10, P::concrete);
        MeshParts::AddCylinder(*b.mesh, {19.0f, 0, 15.0f}, 2.7f, 0.75f, 10, P::water);
        MeshParts::AddCylinder(*b.mesh, {19.0f, 0, 15.0f}, 0.4f, 2.2f, 6, P::concrete);
        for (float z : {6.0f, 24.0f}) {
            for (float x : {14.0f, 24.0f}) Props::TreeRound(*b.mesh, {x, 0, z}, 1.3f);
            Props::Bench(*b.mesh, {19.0f, 0, z}, 1.0f);
        }
    }
}

// --- Harbour ----------------------------------------------------------------------------------

// Silos and chimneys behind the warehouses.
void Silos(Street& b, float side) {
    StreetBuildings::Silos(*b.mesh,
                           {side * 38.0f, 0, b.z0 + b.dice.Between(8.0f, b.Length() - 8.0f)},
                           b.dice.Between(16.0f, 24.0f));
    StreetBuildings::Chimney(
        *b.mesh,
        {side * b.dice.Between(48.0f, 60.0f), 0, b.z0 + b.dice.Between(4.0f, b.Length() - 4.0f)},
        b.dice.Between(30.0f, 45.0f));
}

void HarbourLeft(Street& b) {
    constexpr float side = -1.0f;
    Sidewalk(b, side, streetFace, P::concrete);
    FarGround(b, side, streetFace, 0.0f, P::concrete);
    Props::ChainFence(*b.mesh, {-8.4f, 0.2f, 0}, b.Length());
    for (float z = b.z0 + 10.0f; z < b.z1; z += 20.0f) Props::FloodMast(*b.mesh, {-11.5f, 0.2f, z});
    static const std::array<Color, 5> boxes = {P::brick, P::teal, P::mustard, P::steelBlue,
                                               P::rust};
    auto containerColor = [&]() { return boxes[b.dice.Pick(static_cast<int>(boxes.size()))]; };
    if (b.kind.variant == 2) {
        // A container yard: stacks of one to three in rows.
        for (float x = -15.0f; x > -40.0f; x -= 3.0f) {
            for (float z = b.z0 + 4.0f; z < b.z1 - 3.0f; z += 7.0f) {
                if (b.dice.Chance(0.25f)) continue;
                int high = 1 + b.dice.Pick(3);
                for (int level = 0; level < high; ++level) {
                    Props::Container(*b.mesh, {x, 2.6f * static_cast<float>(level), z},
                                     containerColor(), true);
                }
            }
        }
        Props::Crane(*b.mesh, {-27.0f, 0, b.z0 + b.Length() * 0.5f}, side, 20.0f);
    } else {
        RowOfLots(b, side, -streetFace, 12.0f, 20.0f, 14.0f, 18.0f, 5.0f, [&](const Lot& lot) {
            StreetBuildings::Warehouse(*b.mesh, lot, b.dice.Between(7.0f, 11.0f),
                                       b.dice.Chance(0.5f) ? P::corrugated : P::steelBlue, b.dice);
            return 0.0f;  // yards between them: each near end shows
        });
        for (float z = b.z0 + 6.0f; z < b.z1; z += 13.0f) {
            if (b.dice.Chance(0.5f))
                Props::BarrelStack(*b.mesh, {-10.5f, 0.2f, z});
            else
                Props::Pallets(*b.mesh, {-10.8f, 0.2f, z});
        }
    }
    Far(b, FarRow::behind, side, [&] { Silos(b, side); });
    Far(b, FarRow::skyline, side, [&] { Skyline(b, side, 70.0f, 120.0f, 20.0f, 45.0f, P::haze); });
}

void HarbourRight(Street& b) {
    constexpr float side = 1.0f;
    constexpr float quayEdge = 16.0f;
    // The quay: a curb, a concrete apron with its wall dropping into the water, bollards and a
    // yellow line along its edge.
    AddBox(*b.mesh, {7.75f, 0.1f, 0}, {0.5f, 0.3f, b.Length()}, P::curb, false);
    AddBox(*b.mesh, {(8.0f + quayEdge) * 0.5f, -0.9f, 0}, {quayEdge - 8.0f, 2.2f, b.Length()},
           P::concrete, false);
    AddDecal(*b.mesh, {quayEdge - 0.6f, 0.21f, 0}, 0.25f, b.Length(), P::lineYellow);
    for (float z = b.z0 + 5.0f; z < b.z1; z += 10.0f)
        Props::QuayBollard(*b.mesh, {quayEdge - 0.4f, 0.2f, z});
    FarGround(b, side, quayEdge, -1.4f, P::water);
    // Containers waiting on the apron, a crane over the water, a ship at anchor.
    static const std::array<Color, 4> boxes = {P::brick, P::teal, P::mustard, P::steelBlue};
    for (float z = b.z0 + 4.0f; z < b.z1 - 3.0f; z += 7.0f) {
        if (b.dice.Chance(0.4f)) continue;
        int high = b.kind.variant == 2 ? 1 + b.dice.Pick(2) : 1;
        for (int level = 0; level < high; ++level) {
            Props::Container(*b.mesh, {11.5f, 0.2f + 2.6f * static_cast<float>(level), z},
                             boxes[b.dice.Pick(static_cast<int>(boxes.size()))], true);
        }
    }
    Props::Crane(*b.mesh, {13.0f, 0.2f, b.z0 + b.dice.Between(6.0f, b.Length() - 6.0f)}, side,
                 b.dice.Between(16.0f, 22.0f));
    Far(b, FarRow::behind, side, [&] {
        float shipLength = b.Length() - 6.0f;
        Props::Ship(*b.mesh, {b.dice.Between(38.0f, 55.0f), -1.4f, 0}, shipLength,
                    b.dice.Chance(0.5f) ? P::brick : P::steelBlue);
        // The far shore, and a town on it.
        AddDecal(*b.mesh, {115.0f, -1.0f, 0}, 50.0f, b.Length(), P::concrete);
        Skyline(b, side, 95.0f, 125.0f, 18.0f, 40.0f, P::haze);
    });
}

void Harbour(Street& b) {
    RailBed(b, P::gravel);
    HarbourLeft(b);
    HarbourRight(b);
    if (b.kind.variant == 3) {
        for (float side : {-1.0f, 1.0f})
            Props::SignalPost(*b.mesh, {side * 8.0f, 0.2f, -5.0f}, side);
    }
}

// --- Park and suburbs -------------------------------------------------------------------------

void Verge(Street& b, float side) {
    AddBox(*b.mesh, {side * 7.75f, 0.05f, 0}, {0.5f, 0.2f, b.Length()}, P::concrete, false);
    AddBox(*b.mesh, {side * 10.25f, 0.0f, 0}, {4.5f, 0.2f, b.Length()}, P::grass, false);
    Props::PicketFence(*b.mesh, {side * 11.8f, 0.1f, 0}, b.Length());
    for (float z = b.z0 + 10.0f; z < b.z1; z += 20.0f)
        Props::Lamp(*b.mesh, {side * 8.6f, 0.1f, z}, side);
    // Trees between the lamps, bushes between the trees: the verge reads green up close.
    for (float z = b.z0 + 5.0f; z < b.z1; z += 10.0f) {
        if (b.dice.Chance(0.75f)) {
            if (b.dice.Chance(0.3f)) {
                Props::TreePine(*b.mesh, {side * 10.4f, 0.1f, z}, b.dice.Between(0.8f, 1.1f));
            } else {
                Props::TreeRound(*b.mesh, {side * 10.4f, 0.1f, z}, b.dice.Between(0.9f, 1.2f));
            }
        }
        if (b.dice.Chance(0.6f)) {
            Props::Bush(*b.mesh, {side * 10.8f, 0.1f, z + 5.0f}, b.dice.Between(0.7f, 1.1f));
        }
    }
}

void Houses(Street& b, float side, float faceX) {
    static const std::array<Color, 5> walls = {P::cream, P::rose, P::teal, P::mustard, P::white};
    static const std::array<Color, 3> roofs = {P::terracotta, P::slate, P::brick};
    RowOfLots(b, side, side * faceX, 9.0f, 13.0f, 7.0f, 7.0f, 2.0f, [&](const Lot& lot) {
        StreetBuildings::House(*b.mesh, lot, walls[b.dice.Pick(static_cast<int>(walls.size()))],
                               roofs[b.dice.Pick(static_cast<int>(roofs.size()))], b.dice);
        float middle = lot.zStart + lot.width * 0.5f;
        float garden = lot.faceX - side * 0.8f;
        if (b.dice.Chance(0.6f))
            Props::TreeRound(*b.mesh, {garden - side * 0.5f, 0, middle + lot.width * 0.35f},
                             b.dice.Between(0.9f, 1.3f));
        if (b.dice.Chance(0.5f)) Props::Mailbox(*b.mesh, {garden, 0, middle - 1.0f});
        Props::Hedge(*b.mesh, {lot.faceX + side * (lot.depth + 1.5f), 0, middle}, lot.width - 1.0f,
                     true);
        return 0.0f;  // gardens between them: each near end shows
    });
}

void Hills(Street& b, float side) {
    float x = 65.0f;
    while (x < 125.0f) {
        float width = b.dice.Between(25.0f, 40.0f);
        MeshParts::AddGable(*b.mesh, {side * (x + width * 0.5f), 0, b.z0 + b.Length() * 0.5f},
                            {width, b.dice.Between(10.0f, 22.0f), b.Length()},
                            b.dice.Chance(0.5f) ? P::hill : P::grassDark, true);
        x += width * 0.8f;
    }
}

void Woods(Street& b, float side, float fromX, float toX, float density) {
    for (float x = fromX; x < toX; x += 5.0f) {
        for (float z = b.z0 + 2.5f; z < b.z1; z += 6.0f) {
            if (!b.dice.Chance(density)) continue;
            glm::vec3 base{side * (x + b.dice.Between(-1.5f, 1.5f)), 0,
                           z + b.dice.Between(-2.0f, 2.0f)};
            if (b.dice.Chance(0.5f))
                Props::TreePine(*b.mesh, base, b.dice.Between(1.0f, 1.8f));
            else
                Props::TreeRound(*b.mesh, base, b.dice.Between(1.0f, 1.6f));
        }
    }
}

void ParkSide(Street& b, float side) {
    AddDecal(*b.mesh, {side * 20.0f, 0.02f, 0}, 2.2f, b.Length(), P::path);
    Props::Pond(*b.mesh, {side * 30.0f, 0, b.z0 + b.Length() * 0.5f}, 12.0f, b.Length() * 0.45f);
    for (float z = b.z0 + 6.0f; z < b.z1; z += 14.0f)
        Props::Bench(*b.mesh, {side * 21.6f, 0, z}, side);
    Props::Swing(*b.mesh, {side * 16.0f, 0, b.z0 + 8.0f});
    Woods(b, side, 14.0f, 18.0f, 0.35f);
    Far(b, FarRow::behind, side, [&] { Woods(b, side, 40.0f, 60.0f, 0.5f); });
}

void Park(Street& b) {
    RailBed(b, P::gravel);
    for (float side : {-1.0f, 1.0f}) {
        Verge(b, side);
        FarGround(b, side, streetFace, 0.0f, P::grass);
        bool parkSide = side > 0 && b.kind.variant != 1;
        if (parkSide) {
            ParkSide(b, side);
        } else {
            Houses(b, side, 14.0f);
            Far(b, FarRow::behind, side, [&] {
                Houses(b, side, 28.0f);
                Woods(b, side, 44.0f, 58.0f, 0.4f);
            });
        }
        Far(b, FarRow::horizon, side, [&] { Hills(b, side); });
    }
    if (b.kind.variant == 3) {
        Far(b, FarRow::skyline, -1.0f, [&] {
            StreetBuildings::Church(*b.mesh, {-50.0f, 0, 5.0f}, -1.0f);
        });
    }
}

// --- Bonus road -------------------------------------------------------------------------------

void Clouds(Street& b) {
    for (int i = 0; i < 14; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        glm::vec3 size{b.dice.Between(8.0f, 20.0f), b.dice.Between(2.0f, 4.0f),
                       b.dice.Between(6.0f, 14.0f)};
        // Whole inside the segment, so the clouds of two segments never run into each other.
        glm::vec3 at{side * b.dice.Between(14.0f, 110.0f), b.dice.Between(-18.0f, -4.0f),
                     b.z0 + size.z * 0.5f + b.dice.Between(0.0f, b.Length() - size.z)};
        AddBox(*b.mesh, at, size, P::cloud);
        AddBox(*b.mesh, at + glm::vec3(0, size.y * 0.6f, 0), size * glm::vec3(0.6f, 0.8f, 0.6f),
               P::cloud);
    }
}

void Bonus(Street& b) {
    bool second = b.kind.variant == 2;
    const Color& tileA = second ? P::violet : P::gold;
    const Color& tileB = second ? P::teal : P::cream;
    const Color& rim = second ? P::gold : P::candy;
    // The road: a thick slab of checkered tiles, a lane and five units a tile.
    AddBox(*b.mesh, {0, -0.8f, 0}, {2 * laneEdge + 1.0f, 1.6f, b.Length()}, rim);
    int row = 0;
    for (float z = b.z0 + 2.5f; z < b.z1; z += 5.0f, ++row) {
        int lane = 0;
        for (float x : {-5.0f, 0.0f, 5.0f}) {
            AddDecal(*b.mesh, {x, 0.01f, z}, 4.8f, 4.8f, (row + lane++) % 2 ? tileA : tileB);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        AddBox(*b.mesh, {side * 8.0f, 0.4f, 0}, {0.6f, 0.8f, b.Length()}, rim);
        for (float z = b.z0 + 5.0f; z < b.z1; z += 10.0f) {
            AddBox(*b.mesh, {side * 8.0f, 2.0f, z}, {0.15f, 3.2f, 0.15f}, P::white, false);
            auto balloon = Primitives::Sphere("balloon", 0.7f, 4, 6,
                                              b.dice.Chance(0.5f) ? P::danger : P::teal);
            b.mesh->Append(*balloon, glm::translate(glm::mat4(1.0f), {side * 8.0f, 4.2f, z}));
        }
    }
    // A golden arch at the start of every piece of road.
    for (float side : {-1.0f, 1.0f}) {
        AddBox(*b.mesh, {side * 9.0f, 5.0f, b.z0 + 1.0f}, {1.0f, 10.0f, 1.0f}, P::gold);
    }
    AddBox(*b.mesh, {0, 10.3f, b.z0 + 1.0f}, {19.0f, 1.0f, 1.0f}, P::gold);
    // A sea of clouds far below, and clouds drifting nearer.
    for (float side : {-1.0f, 1.0f}) FarGround(b, side, 0.0f, -24.0f, P::haze);
    Far(b, FarRow::behind, 0.0f, [&] { Clouds(b); });
}

const StreetKind* Find(const std::string& key) {
    for (const StreetKind& kind : kinds) {
        if (key == kind.key) return &kind;
    }
    return nullptr;
}

}  // namespace

const std::vector<std::string>& StreetSegmentMeshes::Codes() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const StreetKind& kind : kinds) all.emplace_back(kind.key);
        return all;
    }();
    return keys;
}

const std::vector<std::string>& StreetSegmentMeshes::MeshKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const StreetKind& kind : kinds) {
            all.emplace_back(kind.key);
            all.emplace_back(std::string(kind.key) + ".Far");
        }
        return all;
    }();
    return keys;
}

float StreetSegmentMeshes::Length(const std::string& key) {
    std::string street = key.ends_with(".Far") ? key.substr(0, key.size() - 4) : key;
    const StreetKind* kind = Find(street);
    return kind ? kind->length : 0.0f;
}

std::shared_ptr<Mesh> StreetSegmentMeshes::Build(const std::string& key) {
    // "<street>.Far" is the far part of that street.
    constexpr std::string_view farSuffix = ".Far";
    bool farPart = key.size() > farSuffix.size() && key.ends_with(farSuffix);
    std::string street = farPart ? key.substr(0, key.size() - farSuffix.size()) : key;
    auto near = std::make_shared<Mesh>("Street." + street);
    auto far = std::make_shared<Mesh>("Street." + street + std::string(farSuffix));
    std::vector<int> farPartOfTriangle;
    if (const StreetKind* kind = Find(street)) {
        // Both parts come from one pass of the same dice, so they always fit together.
        Street build{near.get(),         *far, *kind, Dice(street), -kind->length * 0.5f,
                     kind->length * 0.5f};
        switch (kind->look) {
            case Look::downtown:
                Downtown(build);
                break;
            case Look::harbour:
                Harbour(build);
                break;
            case Look::park:
                Park(build);
                break;
            case Look::bonus:
                Bonus(build);
                break;
        }
        farPartOfTriangle = std::move(build.farPartOfTriangle);
    }
    std::shared_ptr<Mesh> built = farPart ? far : near;
    if (farPart && !built->SplitIntoParts(farPartOfTriangle, farPartCell)) {
        // Drawn whole then, and never hidden behind the first row.
        spdlog::warn("Street mesh {}: its far rows cannot be split into parts", built->Name());
    }
    MeshParts::OrderForDepthTest(*built);
    built->UpdateBounds();
    // Nothing reads a street's mesh after it is drawn: the GL's copy is all it needs then.
    built->keepCpuCopy = false;
    return built;
}
