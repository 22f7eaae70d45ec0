#include "track/StreetBuildings.h"

#include <algorithm>

#include "track/CityPalette.h"

namespace StreetBuildings {

using MeshParts::AddBox;
using MeshParts::AddCylinder;
using MeshParts::AddGable;
using MeshParts::AddNearEndPanel;
using MeshParts::AddPanel;
namespace P = CityPalette;

namespace {

constexpr float gap = wallGap;

glm::vec3 Middle(const Lot& lot, float y) {
    return {lot.faceX + lot.side * lot.depth * 0.5f, y, lot.zStart + lot.width * 0.5f};
}

// The street face sits a hair in front of the wall, so panels never fight with it.
float FaceX(const Lot& lot) {
    return lot.faceX - lot.side * 0.03f;
}

// How far into the narrow gap between two neighbours a look can reach: from the street, in at
// its side; from a flight over the roofs, down from its top.
constexpr float gapSightDepth = walledSlotDepth;
constexpr float gapSightDrop = 2.5f;

// Where the lot before it stands close in front, the near end wall is built only where it can be
// seen: a strip along the street face and a band under the neighbour's roof (into the gap between
// them), whatever rises above that neighbour and whatever reaches out past its back. The rest is
// covered on every frame, yet it is the biggest face of the building: the rasteriser would cover
// its pixels each time only to throw them away.
void Body(Mesh& mesh, const Lot& lot, float height, const Color& wall) {
    bool sheltered = lot.shelter > 0.0f && lot.shelterDepth > 0.0f;
    AddBox(mesh, Middle(lot, height * 0.5f), {lot.depth, height, lot.width - gap}, wall,
           /*bottom=*/false, /*nearEnd=*/!sheltered);
    if (!sheltered) return;
    // A part of the wall from `from` to `to` away from the street, `low` to `high` above it.
    auto part = [&](float from, float to, float low, float high) {
        if (to <= from || high <= low) return;
        AddNearEndPanel(mesh,
                        {lot.faceX + lot.side * (from + to) * 0.5f, (low + high) * 0.5f,
                         lot.zStart + gap * 0.5f},
                        to - from, high - low, wall);
    };
    float coveredDepth = std::min(lot.shelterDepth, lot.depth);
    float hidden = std::min(lot.shelter, height) - gapSightDrop;  // the top of what is hidden
    float strip = std::min(gapSightDepth, coveredDepth);
    part(0.0f, strip, 0.0f, hidden);
    part(0.0f, lot.depth, std::max(hidden, 0.0f), height);
    part(coveredDepth, lot.depth, 0.0f, hidden);
}

constexpr float roofCap = 0.4f;  // thick, over the whole roof and a little past its edges

// Closed underneath too: seen from the street, its edge hides what lies behind it.
void RoofCap(Mesh& mesh, const Lot& lot, float height, const Color& color) {
    AddBox(mesh, Middle(lot, height + roofCap * 0.5f),
           {lot.depth + 0.2f, roofCap, lot.width - gap + 0.2f}, color);
}

// Rows of windows on the street face from `fromY` up, one panel each.
void Windows(Mesh& mesh, const Lot& lot, float fromY, float height, float floor, float litChance,
             MeshParts::Dice& dice) {
    float x = FaceX(lot);
    int columns = std::max(1, static_cast<int>((lot.width - 1.0f) / 2.4f));
    float step = (lot.width - gap) / static_cast<float>(columns);
    for (float y = fromY; y + 1.6f < height; y += floor) {
        for (int c = 0; c < columns; ++c) {
            float z = lot.zStart + step * (static_cast<float>(c) + 0.5f);
            const Color& pane = dice.Chance(litChance) ? P::glassLit : P::glass;
            AddPanel(mesh, {x, y + 0.7f, z}, std::min(1.2f, step - 0.6f), 1.4f, -lot.side, pane);
        }
    }
}

}  // namespace

MeshBox SolidBox(const Lot& lot, float height) {
    float back = lot.faceX + lot.side * lot.depth;
    return {{std::min(lot.faceX, back), 0.0f, lot.zStart + gap * 0.5f},
            {std::max(lot.faceX, back), height + roofCap, lot.zStart + lot.width - gap * 0.5f}};
}

void Shops(Mesh& mesh, const Lot& lot, float height, const Color& wall, const Color& awning,
           MeshParts::Dice& dice) {
    Body(mesh, lot, height, wall);
    RoofCap(mesh, lot, height, P::slate);
    float x = FaceX(lot);
    float middleZ = lot.zStart + lot.width * 0.5f;
    float shop = lot.width - gap - 0.8f;
    // The shopfront: a dark frame, wide windows and a door, under an awning sloping to the street.
    AddPanel(mesh, {x, 1.6f, middleZ}, shop, 3.2f, -lot.side, P::soot);
    AddPanel(mesh, {x - lot.side * 0.01f, 1.5f, middleZ - 0.6f}, shop - 2.2f, 2.2f, -lot.side,
             dice.Chance(0.5f) ? P::glassLit : P::glass);
    AddPanel(mesh, {x - lot.side * 0.01f, 1.2f, middleZ + shop * 0.5f - 0.7f}, 0.9f, 2.4f,
             -lot.side, P::bark);
    MeshParts::AddTurnedBox(mesh, {lot.faceX - lot.side * 0.6f, 3.4f, middleZ}, {1.3f, 0.08f, shop},
                            {0, 0, 1}, lot.side * 20.0f, awning);
    Windows(mesh, lot, 4.2f, height, 3.0f, 0.2f, dice);
}

void Offices(Mesh& mesh, const Lot& lot, float height, const Color& wall, MeshParts::Dice& dice) {
    Body(mesh, lot, height, wall);
    RoofCap(mesh, lot, height, P::roofTar);
    float x = FaceX(lot);
    float middleZ = lot.zStart + lot.width * 0.5f;
    // A glass lobby, then a band of glass on every floor: cheap, and it reads as a tower.
    AddPanel(mesh, {x, 1.8f, middleZ}, lot.width - gap - 1.0f, 3.0f, -lot.side, P::glassLit);
    for (float y = 5.0f; y + 1.5f < height; y += 3.2f) {
        AddPanel(mesh, {x, y, middleZ}, lot.width - gap - 0.8f, 1.5f, -lot.side,
                 dice.Chance(0.15f) ? P::glassLit : P::glass);
    }
    // A small plant room on the roof.
    AddBox(mesh, Middle(lot, height + 1.2f), {lot.depth * 0.4f, 2.0f, lot.width * 0.35f}, P::slate,
           false);
}

void Block(Mesh& mesh, const Lot& lot, float height, const Color& wall, MeshParts::Dice& dice) {
    Body(mesh, lot, height, wall);
    RoofCap(mesh, lot, height, P::roofTar);
    float x = FaceX(lot);
    float middleZ = lot.zStart + lot.width * 0.5f;
    for (float y = 4.0f; y + 2.0f < height; y += 6.0f) {
        AddPanel(mesh, {x, y, middleZ}, lot.width - gap - 1.5f, 1.2f, -lot.side,
                 dice.Chance(0.3f) ? P::glassLit : MeshParts::Shade(P::glass, 0.85f));
    }
}

void Warehouse(Mesh& mesh, const Lot& lot, float height, const Color& wall, MeshParts::Dice& dice) {
    Body(mesh, lot, height, wall);
    glm::vec3 top = Middle(lot, height);
    AddGable(mesh, top, {lot.depth, 2.2f, lot.width - gap}, P::rust, true);
    float x = FaceX(lot);
    // Ribs of the cladding, a roller door, a loading dock and a sign board.
    for (float z = lot.zStart + 1.0f; z < lot.zStart + lot.width - 0.8f; z += 2.0f) {
        AddPanel(mesh, {x, height * 0.5f, z}, 0.25f, height, -lot.side,
                 MeshParts::Shade(wall, 0.85f));
    }
    float doorZ = lot.zStart + lot.width * dice.Between(0.3f, 0.7f);
    AddPanel(mesh, {x - lot.side * 0.01f, 2.2f, doorZ}, 4.0f, 4.4f, -lot.side, P::slate);
    AddBox(mesh, {lot.faceX - lot.side * 0.8f, 0.5f, doorZ}, {1.6f, 1.0f, 5.0f}, P::concrete,
           false);
    AddPanel(mesh, {x - lot.side * 0.01f, height - 1.2f, lot.zStart + lot.width * 0.5f},
             std::min(8.0f, lot.width - 2.0f), 1.2f, -lot.side, P::mustard);
}

void Chimney(Mesh& mesh, glm::vec3 base, float height) {
    AddCylinder(mesh, base, 1.2f, height, 8, P::brick);
    AddCylinder(mesh, base + glm::vec3(0, height * 0.8f, 0), 1.25f, 1.2f, 8, P::white);
    AddCylinder(mesh, base + glm::vec3(0, height - 0.8f, 0), 1.3f, 0.8f, 8, P::soot);
}

void Silos(Mesh& mesh, glm::vec3 base, float height) {
    for (float z : {-3.2f, 0.0f, 3.2f}) {
        AddCylinder(mesh, base + glm::vec3(0, 0, z), 1.5f, height, 8, P::concrete);
        MeshParts::AddCone(mesh, base + glm::vec3(0, height, z), 1.5f, 1.0f, 8, P::corrugated);
    }
}

void House(Mesh& mesh, const Lot& lot, const Color& wall, const Color& roof,
           MeshParts::Dice& dice) {
    float height = dice.Between(3.2f, 5.5f);
    Lot body = lot;
    body.depth = std::min(lot.depth, 7.0f);
    Body(mesh, body, height, wall);
    AddGable(mesh, Middle(body, height), {body.depth + 0.6f, 2.4f, body.width - gap + 0.6f}, roof,
             dice.Chance(0.5f));
    float x = FaceX(body);
    float middleZ = body.zStart + body.width * 0.5f;
    AddPanel(mesh, {x, 1.1f, middleZ}, 1.0f, 2.2f, -lot.side, P::bark);
    for (float dz : {-2.0f, 2.0f}) {
        if (std::abs(dz) + 0.8f > body.width * 0.5f) continue;
        AddPanel(mesh, {x, 1.6f, middleZ + dz}, 1.2f, 1.1f, -lot.side,
                 dice.Chance(0.3f) ? P::glassLit : P::glass);
    }
    if (height > 4.5f) {
        AddPanel(mesh, {x, height - 1.0f, middleZ}, 1.2f, 1.0f, -lot.side, P::glass);
    }
}

void Church(Mesh& mesh, glm::vec3 base, float side) {
    AddBox(mesh, base + glm::vec3(side * 6.0f, 4.0f, 0), {12.0f, 8.0f, 7.0f}, P::cream, false);
    AddGable(mesh, base + glm::vec3(side * 6.0f, 8.0f, 0), {12.6f, 4.0f, 7.4f}, P::slate, false);
    AddBox(mesh, base + glm::vec3(0, 7.0f, 0), {4.0f, 14.0f, 4.0f}, P::cream, false);
    MeshParts::AddCone(mesh, base + glm::vec3(0, 14.0f, 0), 2.6f, 9.0f, 4, P::teal);
}

}  // namespace StreetBuildings
