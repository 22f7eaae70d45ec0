// The track's segment templates and scenes as content: every template loads, fits its street,
// can be passed from any lane by running, jumping, rolling, changing lanes and climbing onto
// trains, shows each obstacle early enough to react, lays its coins in lines clear of every
// obstacle and above the street, and every scene is complete, has its own look and can draw its
// alternatives.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameContent.h"
#include "track/BarrierInformation.h"
#include "track/CreatePoolTerrains.h"
#include "track/ItemInformation.h"
#include "track/StreetSegmentMeshes.h"
#include "track/TerrainInformation.h"

namespace {

// The track's own figures the content is checked against.
constexpr int lanes = 3;             // at x = -5, 0, 5
constexpr float cell = 0.5f;         // the lane map's resolution along z
constexpr float leadIn = 6.0f;       // the least run-up before an obstacle, at each segment end
constexpr float laneChange = 4.0f;   // the track that a change of lane takes
constexpr float jumpOntoTop = 4.6f;  // a jump of 5 lands on tops up to here
constexpr float lowTop = 1.6f;       // a jump clears obstacles up to here
constexpr float highBottom = 1.8f;   // a roll passes under obstacles from here up
constexpr int shownSegments = 4;     // the track lays out this many segments at once
// Scenes 0 to 2 are the normal scenes the track switches between, scene 3 the bonus road.
const std::vector<int> normalScenes = {0, 1, 2};
const std::vector<int> bonusScenes = {3};

struct Box3 {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{-std::numeric_limits<float>::max()};
    void Add(glm::vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

Box3 WorldBox(const Collider& collider) {
    Box3 box;
    const Transform& place = collider.GetGameObject().GetTransform();
    if (auto* solid = dynamic_cast<const BoxCollider*>(&collider)) {
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f})
                    box.Add(place.TransformPoint(solid->center + glm::vec3(x, y, z) * solid->size));
    }
    if (auto* hull = dynamic_cast<const MeshCollider*>(&collider)) {
        for (glm::vec3 point : hull->points) box.Add(place.TransformPoint(point));
    }
    return box;
}

// The solid shape of a collider as world points whose convex hull it is: a box's corners, a
// hull's own points. Empty for shapes the segments do not use as solids.
std::vector<glm::vec3> SolidPoints(const Collider& collider) {
    std::vector<glm::vec3> points;
    if (auto* hull = dynamic_cast<const MeshCollider*>(&collider)) {
        const Transform& place = collider.GetGameObject().GetTransform();
        for (glm::vec3 point : hull->points) points.push_back(place.TransformPoint(point));
        return points;
    }
    Box3 box = WorldBox(collider);
    if (box.low.x > box.high.x) return points;
    for (float x : {box.low.x, box.high.x})
        for (float y : {box.low.y, box.high.y})
            for (float z : {box.low.z, box.high.z}) points.push_back({x, y, z});
    return points;
}

// The faces of the convex hull of `points`, as planes (outward normal, offset): each plane
// through three of the points that has all the others on its inner side.
std::vector<glm::vec4> HullFaces(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec4> faces;
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            for (size_t c = b + 1; c < points.size(); ++c) {
                glm::vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
                if (glm::length(normal) < 1e-6f) continue;
                normal = glm::normalize(normal);
                float offset = glm::dot(normal, points[a]);
                bool above = false, below = false;
                for (glm::vec3 point : points) {
                    float side = glm::dot(normal, point) - offset;
                    above = above || side > 1e-4f;
                    below = below || side < -1e-4f;
                }
                if (above && below) continue;
                if (above) normal = -normal, offset = -offset;
                faces.push_back(glm::vec4(normal, offset));
            }
    return faces;
}

// Whether a sphere stands clear of a convex shape: wholly outside one of its faces. Beside an
// edge this is cautious, calling a sphere that just misses the shape a touch.
bool SphereClear(glm::vec3 centre, float radius, const std::vector<glm::vec4>& faces) {
    for (glm::vec4 face : faces) {
        if (glm::dot(glm::vec3(face), centre) - face.w >= radius) return true;
    }
    return faces.empty();
}

// What a lane holds at one place along the track, for a runner on the street. Worse wins.
enum class Ground { open, slow, jump, roll, solid };

// A segment seen from the runner: per lane and cell along z, what stands on the street, where
// there is raised ground to run on (a ramp, a roof), where a jump lands on a train's top, and
// where a wall stands between two lanes.
struct LaneMap {
    float z0 = 0, z1 = 0;
    int cells = 0;
    std::array<std::vector<Ground>, lanes> ground;
    std::array<std::vector<bool>, lanes> raised;
    std::array<std::vector<bool>, lanes> landOnTop;
    std::array<std::vector<bool>, lanes - 1> wall;  // 0: between lanes -1 and 0; 1: 0 and 1

    LaneMap(float length) : z0(-length * 0.5f), z1(length * 0.5f) {
        cells = static_cast<int>(length / cell);
        for (auto& lane : ground) lane.assign(cells, Ground::open);
        for (auto& lane : raised) lane.assign(cells, false);
        for (auto& lane : landOnTop) lane.assign(cells, false);
        for (auto& edge : wall) edge.assign(cells, false);
    }
    // The cells that [from, to] overlaps.
    std::pair<int, int> Cells(float from, float to) const {
        int first = std::max(0, static_cast<int>(std::floor((from - z0) / cell + 0.01f)));
        int last = std::min(cells - 1, static_cast<int>(std::ceil((to - z0) / cell - 0.01f)) - 1);
        return {first, last};
    }
    static std::vector<int> LanesUnder(const Box3& box) {
        std::vector<int> covered;
        for (int lane = 0; lane < lanes; ++lane) {
            float x = static_cast<float>(lane - 1) * 5.0f;
            if (box.low.x < x + 0.6f && box.high.x > x - 0.6f) covered.push_back(lane);
        }
        return covered;
    }
    void Mark(const Box3& box, Ground what) {
        auto [first, last] = Cells(box.low.z, box.high.z);
        for (int lane : LanesUnder(box)) {
            for (int i = first; i <= last; ++i) {
                Ground& here = ground[lane][i];
                bool jumpAndRoll = (here == Ground::jump && what == Ground::roll) ||
                                   (here == Ground::roll && what == Ground::jump);
                here = jumpAndRoll ? Ground::solid : std::max(here, what);
            }
            if (what == Ground::solid && box.high.y <= jumpOntoTop && first <= last) {
                landOnTop[lane][first] = true;
            }
        }
    }
    void Raise(const Box3& box) {
        auto [first, last] = Cells(box.low.z, box.high.z);
        for (int lane : LanesUnder(box)) {
            for (int i = first; i <= last; ++i) raised[lane][i] = true;
        }
    }
    void Wall(const Box3& box) {
        float x = (box.low.x + box.high.x) * 0.5f;
        int edge = x < 0 ? 0 : 1;
        if (std::abs(std::abs(x) - 2.5f) > 0.6f) return;  // beside the outer lanes: no edge
        auto [first, last] = Cells(box.low.z, box.high.z);
        for (int i = first; i <= last; ++i) wall[edge][i] = true;
    }
};

bool IsMovingTrain(const BarrierInformation* information) {
    return information && information->parentBarrier &&
           information->parentBarrier->Name() == "TrainMoving";
}

LaneMap MapOf(const GameObject& segment, float length) {
    LaneMap map(length);
    std::vector<Collider*> colliders;
    segment.GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        if (collider->isTrigger) continue;
        GameObject& object = collider->GetGameObject();
        Box3 box = WorldBox(*collider);
        auto* information = object.GetComponent<BarrierInformation>();
        bool terrain = Layers::LayerToName(object.Layer()) == "RQX-Terrain";
        if (IsMovingTrain(information)) {
            // It comes at the runner: its lane is closed from the run-up to its far end.
            if (terrain) continue;  // and its roof is no way through
            box.low.z = map.z0 + leadIn;
            map.Mark(box, Ground::solid);
            continue;
        }
        if (information && (information->isWallLeft || information->isWallRight)) {
            map.Wall(box);
        } else if (terrain) {
            // The street itself lies at 0; a roof high overhead (a tunnel's) is not in the way.
            if (box.high.y > 0.5f && box.low.y < jumpOntoTop) map.Raise(box);
        } else if (information && information->typeBarrier == TypeBarrier::slowSpeed) {
            map.Mark(box, Ground::slow);
        } else if (box.low.y >= highBottom) {
            map.Mark(box, Ground::roll);
        } else if (box.high.y <= lowTop) {
            map.Mark(box, Ground::jump);
        } else {
            map.Mark(box, Ground::solid);
        }
    }
    return map;
}

// Whether a runner starting on the street in `startLane` at the segment's near end reaches its
// far end: it runs on, jumps and rolls where the lane asks, climbs ramps and jumps onto train
// tops, drops off their far ends, and changes lanes where both lanes are clear long enough and
// no wall stands between them.
bool Passable(const LaneMap& map, int startLane) {
    int change = static_cast<int>(laneChange / cell);
    // reached[raised][lane][cell]
    std::array<std::array<std::vector<bool>, lanes>, 2> reached;
    for (auto& height : reached)
        for (auto& lane : height) lane.assign(map.cells, false);
    auto stands = [&](int lane, int i, bool up) {
        return up ? map.raised[lane][i] : map.ground[lane][i] != Ground::solid;
    };
    // The height a runner at `up` has on entering cell i of a lane.
    auto enter = [&](int lane, int i, bool up, bool& upAfter) {
        upAfter = map.raised[lane][i];
        if (up && map.raised[lane][i]) return true;             // on along a roof
        if (map.ground[lane][i] != Ground::solid) return true;  // on the street, or a ramp
        return map.raised[lane][i] && map.landOnTop[lane][i];   // a jump onto a train
    };
    std::vector<std::array<int, 3>> open;  // raised, lane, cell
    bool startUp = false;
    if (!enter(startLane, 0, false, startUp)) return false;
    reached[startUp][startLane][0] = true;
    open.push_back({startUp, startLane, 0});
    while (!open.empty()) {
        auto [up, lane, i] = open.back();
        open.pop_back();
        if (i == map.cells - 1) return true;
        auto visit = [&](bool toUp, int toLane, int toCell) {
            if (!reached[toUp][toLane][toCell]) {
                reached[toUp][toLane][toCell] = true;
                open.push_back({toUp, toLane, toCell});
            }
        };
        bool next = false;
        if (enter(lane, i + 1, up, next)) visit(next, lane, i + 1);
        for (int side : {-1, 1}) {
            int target = lane + side;
            if (target < 0 || target >= lanes || i + change >= map.cells) continue;
            int edge = std::min(lane, target);
            bool clear = true, targetUp = up;
            for (int j = 1; j <= change && clear; ++j) {
                clear = !map.wall[edge][i + j];
                // The lane left must hold for the first half of the move, the lane taken for
                // all of it, on the street without a jump or roll on the way.
                if (j <= change / 2) clear = clear && stands(lane, i + j, up);
                bool after = false;
                clear = clear && enter(target, i + j, targetUp, after);
                if (clear && !after) {
                    Ground g = map.ground[target][i + j];
                    clear = g == Ground::open || g == Ground::slow;
                }
                targetUp = after;
            }
            if (clear) visit(targetUp, target, i + change);
        }
    }
    return false;
}

// The lane map as three lines of text, left lane first, near end on the left: . open, s slow,
// j jump, r roll, X solid, / a ramp, R raised ground, T a top a jump lands on.
std::string Picture(const LaneMap& map) {
    std::string picture;
    for (int lane = 0; lane < lanes; ++lane) {
        for (int i = 0; i < map.cells; ++i) {
            char shown = ".sjrX"[static_cast<int>(map.ground[lane][i])];
            if (map.raised[lane][i]) shown = map.ground[lane][i] == Ground::solid ? 'R' : '/';
            if (map.raised[lane][i] && map.landOnTop[lane][i]) shown = 'T';
            picture += shown;
        }
        picture += '\n';
    }
    return picture;
}

class SegmentTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadGameContent(content);
        const GameObject* holder = content.Prefab("PoolTerrains");
        ASSERT_NE(holder, nullptr);
        pool = holder->GetComponent<CreatePoolTerrains>();
        ASSERT_NE(pool, nullptr);
    }
    std::vector<const GameObject*> Templates() const {
        std::vector<const GameObject*> all;
        for (const Ref<GameObject>& segment : pool->listTypeTerrain) all.push_back(segment.Get());
        return all;
    }
    static const TerrainInformation& Information(const GameObject& segment) {
        return *segment.GetComponent<TerrainInformation>();
    }
    // The street mesh's key: "Downtown1" for "Street.Downtown1".
    static std::string StreetOf(const GameObject& segment) {
        auto* renderer = segment.GetComponent<MeshRenderer>();
        if (!renderer || !renderer->mesh.get()) return "";
        return renderer->mesh->Name().substr(std::string("Street.").size());
    }
    static std::string LookOf(const GameObject& segment) {
        std::string street = StreetOf(segment);
        return street.substr(0, street.find_first_of("0123456789L"));
    }
    const GameObject* TemplateOf(const std::string& code) const {
        for (const GameObject* segment : Templates()) {
            if (segment && Information(*segment).codeTerrain == code) return segment;
        }
        return nullptr;
    }

    World world;
    ContentLibrary content{world};
    const CreatePoolTerrains* pool = nullptr;
};

TEST_F(SegmentTemplatesTest, EveryTemplateFitsItsStreetAndCarriesItsContentParents) {
    std::set<std::string> codes;
    ASSERT_GE(Templates().size(), 30u);
    for (const GameObject* segment : Templates()) {
        ASSERT_NE(segment, nullptr);
        const TerrainInformation& information = Information(*segment);
        SCOPED_TRACE(information.codeTerrain);
        EXPECT_TRUE(codes.insert(information.codeTerrain).second) << "a second template";
        float length = information.lengthTerrain;
        EXPECT_GT(length, 0.0f);
        EXPECT_FLOAT_EQ(std::fmod(length, 5.0f), 0.0f) << "templates are multiples of 5";
        EXPECT_FLOAT_EQ(StreetSegmentMeshes::Length(StreetOf(*segment)), length);
        EXPECT_TRUE(information.containDisplays);
        EXPECT_TRUE(information.coinDisplays);
        EXPECT_TRUE(information.coinInsteads);
        EXPECT_GE(information.percentRan, 0);
        EXPECT_LE(information.percentRan, 100);
        // Nothing reaches into the neighbouring segments.
        GameObject* copy = world.Instantiate(*segment);
        std::vector<Collider*> colliders;
        copy->GetComponentsInChildren(colliders, true);
        for (Collider* collider : colliders) {
            Box3 box = WorldBox(*collider);
            EXPECT_GE(box.low.z, -length * 0.5f - 0.01f) << collider->GetGameObject().Name();
            EXPECT_LE(box.high.z, length * 0.5f + 0.01f) << collider->GetGameObject().Name();
        }
        world.Destroy(copy);
    }
}

TEST_F(SegmentTemplatesTest, EveryTemplateCanBePassedFromEveryLane) {
    for (const GameObject* segment : Templates()) {
        const TerrainInformation& information = Information(*segment);
        SCOPED_TRACE(information.codeTerrain);
        GameObject* copy = world.Instantiate(*segment);
        LaneMap map = MapOf(*copy, information.lengthTerrain);
        for (int lane = 0; lane < lanes; ++lane) {
            EXPECT_TRUE(Passable(map, lane)) << "starting in lane " << lane - 1 << "\n"
                                             << Picture(map);
        }
        // No place along the track closes all three lanes at street level.
        for (int i = 0; i < map.cells; ++i) {
            bool someWay = false;
            for (int lane = 0; lane < lanes; ++lane) {
                someWay |= map.ground[lane][i] != Ground::solid || map.raised[lane][i];
            }
            EXPECT_TRUE(someWay) << "at z " << map.z0 + cell * (static_cast<float>(i) + 0.5f);
        }
        world.Destroy(copy);
    }
}

// Each obstacle stands where a runner has room to react: none within the run-up at either end of
// a segment (whatever segment comes before or after), and in one lane at least `spacing` of
// clear street between one obstacle and the next, to land from a jump or get up from a roll.
TEST_F(SegmentTemplatesTest, ObstaclesLeaveARunUpAtBothEndsAndRoomBetween) {
    constexpr float spacing = 8.0f;
    auto blocking = [](Ground g) { return g != Ground::open && g != Ground::slow; };
    for (const GameObject* segment : Templates()) {
        const TerrainInformation& information = Information(*segment);
        SCOPED_TRACE(information.codeTerrain);
        GameObject* copy = world.Instantiate(*segment);
        LaneMap map = MapOf(*copy, information.lengthTerrain);
        for (int lane = 0; lane < lanes; ++lane) {
            float lastEnd = -1e9f;
            for (int i = 0; i < map.cells; ++i) {
                Ground here = map.ground[lane][i];
                float z = map.z0 + cell * static_cast<float>(i);
                bool starts = blocking(here) && (i == 0 || map.ground[lane][i - 1] != here);
                bool ends =
                    blocking(here) && (i + 1 == map.cells || map.ground[lane][i + 1] != here);
                // A train met from a ramp is met on high: its face is no obstacle.
                bool fromHigh = i > 0 && map.raised[lane][i - 1];
                if (starts && !fromHigh) {
                    EXPECT_GE(z, map.z0 + leadIn - cell) << "lane " << lane - 1;
                    EXPECT_LE(z, map.z1 - leadIn) << "lane " << lane - 1;
                    EXPECT_GE(z - lastEnd, spacing) << "lane " << lane - 1 << " at z " << z;
                }
                if (ends) lastEnd = z + cell;
            }
        }
        world.Destroy(copy);
    }
}

TEST_F(SegmentTemplatesTest, EverySceneIsCompleteWithALookOfItsOwnAndEveryTemplateIsUsed) {
    ASSERT_EQ(pool->listSceneTerrain.size(), normalScenes.size() + bonusScenes.size());
    EXPECT_EQ(pool->MissingTemplates(), std::vector<std::string>{});
    std::set<std::string> used, normalLooks;
    for (size_t scene = 0; scene < pool->listSceneTerrain.size(); ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        const std::vector<std::string>& codes = pool->listSceneTerrain[scene].listTerrain;
        bool bonus = std::count(bonusScenes.begin(), bonusScenes.end(), scene) > 0;
        // More codes than the track lays out at once: forward, and for the bonus road, laid
        // out backwards one segment more, before it turns round.
        ASSERT_GT(codes.size(), static_cast<size_t>(shownSegments + (bonus ? 1 : 0)));
        std::set<std::string> looks;
        for (const std::string& code : codes) {
            used.insert(code);
            if (const GameObject* segment = TemplateOf(code)) looks.insert(LookOf(*segment));
        }
        EXPECT_EQ(looks.size(), 1u) << "one look a scene";
        if (bonus) {
            EXPECT_EQ(*looks.begin(), "Bonus");
        } else {
            EXPECT_NE(*looks.begin(), "Bonus");
            normalLooks.insert(*looks.begin());
            // The menu stands the runner on a scene's first segment.
            EXPECT_TRUE(Information(*TemplateOf(codes.front())).supportMenu);
        }
    }
    EXPECT_EQ(normalLooks.size(), normalScenes.size()) << "normal scenes look different";
    for (const GameObject* segment : Templates()) {
        EXPECT_TRUE(used.count(Information(*segment).codeTerrain))
            << Information(*segment).codeTerrain << " is in no scene";
    }
}

// An alternative is found among the same scene's segments, outside the stretch being laid out
// around its position; one that is not there would never show.
TEST_F(SegmentTemplatesTest, EveryAlternativeCanBeDrawnWhereItIsOffered) {
    int offered = 0;
    for (size_t scene = 0; scene < pool->listSceneTerrain.size(); ++scene) {
        const std::vector<std::string>& codes = pool->listSceneTerrain[scene].listTerrain;
        for (size_t i = 0; i < codes.size(); ++i) {
            const TerrainInformation& information = Information(*TemplateOf(codes[i]));
            if (!information.listTerrainRan.empty()) {
                EXPECT_GT(information.percentRan, 0) << codes[i] << ": offered, never drawn";
            }
            for (const std::string& alternative : information.listTerrainRan) {
                SCOPED_TRACE(codes[i] + " at " + std::to_string(i) + " in scene " +
                             std::to_string(scene) + " offers " + alternative);
                ++offered;
                EXPECT_NE(alternative, codes[i]);
                bool found = false;
                for (size_t j = 0; j < codes.size(); ++j) {
                    bool laidNow = j >= i && j < i + shownSegments;
                    found |= !laidNow && codes[j] == alternative;
                }
                EXPECT_TRUE(found);
            }
        }
    }
    EXPECT_GT(offered, 10);
}

// Coin lines run 5 to 10 coins, 2.5 apart along the track; each coin is a coin item, stands
// above the street and touches no solid shape of its segment (a barrier, a train, a ramp, a
// wall, the street), so every coin of a line can be taken on the way the line shows.
TEST_F(SegmentTemplatesTest, CoinLinesStandClearOfObstaclesAboveTheStreet) {
    for (const GameObject* segment : Templates()) {
        SCOPED_TRACE(Information(*segment).codeTerrain);
        GameObject* copy = world.Instantiate(*segment);
        std::vector<std::pair<std::string, std::vector<glm::vec4>>> solids;
        std::vector<Collider*> colliders;
        copy->GetComponentsInChildren(colliders, true);
        for (Collider* collider : colliders) {
            if (collider->isTrigger) continue;
            solids.emplace_back(collider->GetGameObject().Name(),
                                HullFaces(SolidPoints(*collider)));
        }
        int coins = 0;
        for (const GameObject* parent :
             {Information(*copy).coinDisplays.Get(), Information(*copy).coinInsteads.Get()}) {
            ASSERT_NE(parent, nullptr);
            for (const GameObject* line : parent->Children()) {
                SCOPED_TRACE(line->Name());
                EXPECT_GE(line->Children().size(), 5u);
                EXPECT_LE(line->Children().size(), 10u);
                float lastZ = std::numeric_limits<float>::quiet_NaN();
                for (const GameObject* coin : line->Children()) {
                    ++coins;
                    glm::vec3 at = coin->GetTransform().Position();
                    SCOPED_TRACE(testing::Message()
                                 << "coin at " << at.x << ", " << at.y << ", " << at.z);
                    auto* item = coin->GetComponent<ItemInformation>();
                    ASSERT_NE(item, nullptr);
                    EXPECT_EQ(item->typeItem, TypeItems::coin);
                    auto* sphere = coin->GetComponent<SphereCollider>();
                    ASSERT_NE(sphere, nullptr);
                    if (!std::isnan(lastZ)) {
                        EXPECT_NEAR(at.z - lastZ, 2.5f, 0.01f);
                    }
                    lastZ = at.z;
                    EXPECT_GT(at.y - sphere->radius, 0.0f) << "under the street";
                    for (const auto& [name, faces] : solids) {
                        EXPECT_TRUE(SphereClear(at, sphere->radius, faces)) << "in " << name;
                    }
                }
            }
        }
        EXPECT_GT(coins, 0) << "a segment without coins";
        world.Destroy(copy);
    }
}

// The coin check itself: a coin just over a low barrier, beside it, in it, and on a ramp.
TEST_F(SegmentTemplatesTest, TheCoinCheckFindsCoinsInsideShapes) {
    std::vector<glm::vec3> barrier;
    for (float x : {-2.2f, 2.2f})
        for (float y : {0.0f, 1.4f})
            for (float z : {-0.25f, 0.25f}) barrier.push_back({x, y, z});
    // A ramp rising from the street at z -6 to 4.5 up at z 6.
    const std::vector<glm::vec3> ramp = {{-1.5f, 0, -6}, {1.5f, 0, -6},    {-1.5f, 0, 6},
                                         {1.5f, 0, 6},   {-1.5f, 4.5f, 6}, {1.5f, 4.5f, 6}};
    struct Case {
        const char* what;
        const std::vector<glm::vec3>* shape;
        glm::vec3 coin;
        bool clear;
    };
    const Case cases[] = {
        {"over the barrier", &barrier, {0, 2.3f, 0}, true},
        {"grazing the barrier's top", &barrier, {0, 2.1f, 0}, false},
        {"inside the barrier", &barrier, {0, 1, 0}, false},
        {"before the barrier", &barrier, {0, 1, -2.5f}, true},
        {"in the next lane", &barrier, {5, 1, 0}, true},
        {"1 above the ramp", &ramp, {0, 4, 2}, true},
        {"in the ramp", &ramp, {0, 2.5f, 2}, false},
        {"beside the ramp", &ramp, {5, 1, 0}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(SphereClear(test.coin, 0.8f, HullFaces(*test.shape)), test.clear);
    }
}

// Every kind of obstacle the rules know appears on the track.
TEST_F(SegmentTemplatesTest, EveryObstacleKindIsUsed) {
    std::map<std::string, int> uses;
    for (const GameObject* segment : Templates()) {
        const GameObject* displays = Information(*segment).containDisplays.Get();
        ASSERT_NE(displays, nullptr);
        for (const GameObject* child : displays->Children()) ++uses[child->Name()];
    }
    for (const char* kind :
         {"BarrierLow", "BarrierHigh", "BlockFull", "ConesSlow", "PuddleSlow", "TrainCar",
          "TrainRamp", "TrainLong", "TrainMoving", "WallLeft", "WallRight", "Tunnel", "Gate"}) {
        EXPECT_GT(uses[kind], 0) << kind;
    }
}

// The checker itself: a row that closes all lanes, and a wall that stops the only way round.
TEST_F(SegmentTemplatesTest, TheLaneCheckFindsBlockedSegments) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, Ground>> row;  // lane, what stands there at z 0 .. 2
        bool wallBeforeRow;                       // a wall between lanes -1 and 0 before it
        bool passable;
    };
    const Case cases[] = {
        {"three blocks",
         {{0, Ground::solid}, {1, Ground::solid}, {2, Ground::solid}},
         false,
         false},
        {"three low barriers",
         {{0, Ground::jump}, {1, Ground::jump}, {2, Ground::jump}},
         false,
         true},
        {"two blocks and a bar",
         {{0, Ground::solid}, {1, Ground::solid}, {2, Ground::roll}},
         false,
         true},
        {"one way round", {{1, Ground::solid}, {2, Ground::solid}}, false, true},
        {"one way round, walled off", {{1, Ground::solid}, {2, Ground::solid}}, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        LaneMap map(40.0f);
        for (auto [lane, what] : test.row) {
            Box3 box;
            box.Add({static_cast<float>(lane - 1) * 5.0f - 1.5f, 0, 0});
            box.Add({static_cast<float>(lane - 1) * 5.0f + 1.5f, 1, 2});
            map.Mark(box, what);
        }
        if (test.wallBeforeRow) {
            Box3 wall;
            wall.Add({-2.7f, 0, -20});
            wall.Add({-2.3f, 3, 2});
            map.Wall(wall);
        }
        // Started in the middle lane, as a runner that has to choose.
        EXPECT_EQ(Passable(map, 1), test.passable);
    }
}

}  // namespace
