/*
 * Reduces each collider to an axis-aligned world box and paints it into per-lane rows of cells.
 * Add sorts the box by barrier kind, layer and height and passes it to Mark, Raise or MarkWall,
 * which turn its extent into cell and lane indices. Painting only adds to what is there, so a
 * rebuild needs Clear first, while Advance slides the existing rows nearer. Enters and Picture
 * then read the rows.
 */
#include "runner/BotLaneMap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "state/Modules.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"

namespace {

constexpr float laneHalfReach = 0.6f;   // a box this near a lane's centre line stands in it
constexpr float streetTop = 0.5f;       // terrain no higher than this is the street itself
constexpr float wallEdgeOffset = 2.5f;  // walls between lanes stand this far from the middle

// The moving train a collider belongs to, or nullptr: its barrier's root drives along the track.
const BarrierController* MovingTrainOf(const BarrierInformation* information) {
    if (!information) return nullptr;
    const GameObject* root = information->parentBarrier.Get();
    if (!root) return nullptr;
    const BarrierController* controller = root->GetComponent<BarrierController>();
    // Only a negative speedMove counts as moving; a standing train is mapped like any other
    // obstacle.
    return controller && controller->speedMove < 0.0f ? controller : nullptr;
}

}  // namespace

void BotLaneMap::Advance(float distance) {
    carried += distance;
    // Rounds to the nearest cell, so the remainder can be negative: a travel of 0.3 shifts one
    // cell of 0.5 and carries -0.2. The clamp keeps the shift within the rows.
    const int by = std::clamp(static_cast<int>(std::floor(carried / cell + 0.5f)), 0, cells);
    if (by == 0) return;
    carried -= static_cast<float>(by) * cell;
    auto shift = [by](auto& row, auto fill) {
        std::copy(row.begin() + by, row.end(), row.begin());
        std::fill(row.end() - by, row.end(), fill);
    };
    for (auto& lane : ground) shift(lane, Ground::open);
    for (auto& lane : raised) shift(lane, false);
    for (auto& lane : landOnTop) shift(lane, false);
    for (auto& edge : wall) shift(edge, false);
}

void BotLaneMap::Clear() {
    // Leftover travel belongs to the old contents and must not shift the new ones.
    carried = 0.0f;
    for (auto& lane : ground) lane.fill(Ground::open);
    for (auto& lane : raised) lane.fill(false);
    for (auto& lane : landOnTop) lane.fill(false);
    for (auto& edge : wall) edge.fill(false);
}

// With nearZ -4 and cells of 0.5, z = 0 falls in cell 8. A z outside the map lands in the first or
// last cell, so the marking methods reject boxes wholly outside before calling this.
int BotLaneMap::CellOf(float z) {
    int i = static_cast<int>(std::floor((z - nearZ) / cell));
    return std::clamp(i, 0, cells - 1);
}

bool BotLaneMap::WorldBox(const Collider& collider, Box& box) {
    const Transform& place = collider.GetGameObject().GetTransform();
    // Starts inside out, so the first point sets both corners and a shape that adds no points is
    // still recognisable below.
    glm::vec3 low(1e30f), high(-1e30f);
    auto add = [&](const glm::vec3& local) {
        glm::vec3 at = place.TransformPoint(local);
        low = glm::min(low, at);
        high = glm::max(high, at);
    };
    if (auto* solid = dynamic_cast<const BoxCollider*>(&collider)) {
        // All eight corners are transformed because the object may be turned; the result is the
        // upright box around them.
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) add(solid->center + glm::vec3(x, y, z) * solid->size);
    } else if (auto* hull = dynamic_cast<const MeshCollider*>(&collider)) {
        for (const glm::vec3& point : hull->points) add(hull->center + point);
    }
    if (low.x > high.x) return false;  // a shape the bot does not read (spheres, capsules)
    box = {low.x, low.y, low.z, high.x, high.y, high.z};
    return true;
}

unsigned BotLaneMap::LanesUnder(const Box& box) {
    unsigned covered = 0;
    for (int lane = 0; lane < lanes; ++lane) {
        // Lane centres are -5, 0 and 5. A box from x = -6 to -1 covers only lane 0, while one
        // reaching to 0 also enters lane 1's strip of -0.6 to 0.6 and gives bits 0 and 1.
        float x = static_cast<float>(lane - 1) * laneWidth;
        if (box.lowX < x + laneHalfReach && box.highX > x - laneHalfReach) covered |= 1u << lane;
    }
    return covered;
}

void BotLaneMap::Mark(const Box& box, Ground what) {
    if (box.highZ < nearZ || box.lowZ > farZ) return;
    int first = CellOf(box.lowZ), last = CellOf(box.highZ);
    unsigned covered = LanesUnder(box);
    for (int lane = 0; lane < lanes; ++lane) {
        if (!(covered & (1u << lane))) continue;
        for (int i = first; i <= last; ++i) {
            Ground& here = ground[lane][i];
            // A low barrier under a high bar leaves neither a jump nor a roll.
            bool jumpAndRoll = (here == Ground::jump && what == Ground::roll) ||
                               (here == Ground::roll && what == Ground::jump);
            // Ground is declared from mildest to most blocking, so max keeps the worse obstacle
            // whatever order colliders arrive in.
            here = jumpAndRoll ? Ground::solid : std::max(here, what);
        }
        // Only the box's nearest cell is flagged as a landing, not its whole length.
        if (what == Ground::solid && box.highY <= jumpOntoTop) landOnTop[lane][first] = true;
    }
}

void BotLaneMap::Raise(const Box& box) {
    if (box.highZ < nearZ || box.lowZ > farZ) return;
    int first = CellOf(box.lowZ), last = CellOf(box.highZ);
    unsigned covered = LanesUnder(box);
    for (int lane = 0; lane < lanes; ++lane) {
        if (!(covered & (1u << lane))) continue;
        for (int i = first; i <= last; ++i) raised[lane][i] = true;
    }
}

void BotLaneMap::MarkWall(const Box& box) {
    if (box.highZ < nearZ || box.lowZ > farZ) return;
    float x = (box.lowX + box.highX) * 0.5f;
    // Walls beside the outer lanes (a tunnel's) stand between no two lanes.
    if (std::abs(std::abs(x) - wallEdgeOffset) > laneHalfReach) return;
    int edge = x < 0.0f ? 0 : 1;
    int first = CellOf(box.lowZ), last = CellOf(box.highZ);
    for (int i = first; i <= last; ++i) wall[edge][i] = true;
}

void BotLaneMap::Add(const Collider& collider, float trackSpeed) {
    if (collider.isTrigger) return;
    Box box;
    if (!WorldBox(collider, box)) return;
    Add(collider, box, collider.GetGameObject().GetComponent<BarrierInformation>(), trackSpeed);
}

// This overload does not look at isTrigger, so a caller that uses it directly must leave triggers
// out.
void BotLaneMap::Add(const Collider& collider, Box box, const BarrierInformation* information,
                     float trackSpeed) {
    const GameObject& object = collider.GetGameObject();
    static const int terrainLayer = Layers::NameToLayer("RQX-Terrain");
    const bool terrain = object.Layer() == terrainLayer;
    if (const BarrierController* train = MovingTrainOf(information)) {
        if (terrain) return;  // its roof is no way through: the lane is closed
        // Met where the runner reaches it at the track's speed plus its own.
        float own = -train->speedMove * Modules::speedGame / GameTime::fixedDeltaTime;
        // At track speed 40 and own speed 20 the scale is 2/3, so a train at z 30 to 36 is drawn
        // at 20 to 24. The floor of 1 keeps the divisor from reaching zero.
        float scale = trackSpeed / std::max(trackSpeed + own, 1.0f);
        box.lowZ = std::max(box.lowZ * scale, nearZ);
        box.highZ = std::max(box.highZ * scale, box.lowZ);
        Mark(box, Ground::solid);
        return;
    }
    // Order matters here: walls and terrain are taken out before heights are judged, and a slowing
    // barrier counts as slow at any height. Of the rest, a box from y 2 to 4 is a roll, 0 to 1.2 a
    // jump, and 0 to 3 solid.
    if (information && (information->isWallLeft || information->isWallRight)) {
        MarkWall(box);
    } else if (terrain) {
        // A roof high overhead (a tunnel's) is not in the way; ramps and train roofs are ground.
        if (box.highY > streetTop && box.lowY < jumpOntoTop) Raise(box);
    } else if (information && information->typeBarrier == TypeBarrier::slowSpeed) {
        Mark(box, Ground::slow);
    } else if (box.lowY >= highBottom) {
        Mark(box, Ground::roll);
    } else if (box.highY <= lowTop) {
        Mark(box, Ground::jump);
    } else {
        Mark(box, Ground::solid);
    }
}

// From the street, a raised cell can be entered only if its ground is not solid, which is a ramp;
// a solid one is a train's face. From a roof, a cell that is not raised means coming down to the
// street. upAfter is written even when the answer is false.
bool BotLaneMap::Enters(int lane, int i, bool up, bool& upAfter) const {
    upAfter = raised[lane][i];
    if (up && raised[lane][i]) return true;   // on along a roof
    return ground[lane][i] != Ground::solid;  // on the street, or up a ramp
}

std::string BotLaneMap::Picture() const {
    std::string picture;
    for (int lane = 0; lane < lanes; ++lane) {
        for (int i = 0; i < cells; ++i) {
            // The letters follow the order of Ground's values, so a change to the enum needs the
            // same change here.
            char shown = ".sjrX"[static_cast<int>(ground[lane][i])];
            if (raised[lane][i]) shown = ground[lane][i] == Ground::solid ? 'R' : '/';
            if (raised[lane][i] && landOnTop[lane][i]) shown = 'T';
            // The last lane has no wall row, so the lane test must come before the lookup. A wall
            // is drawn only on an otherwise open cell.
            if (lane < lanes - 1 && wall[lane][i] && shown == '.') shown = '|';
            picture += shown;
        }
        picture += '\n';
    }
    return picture;
}
