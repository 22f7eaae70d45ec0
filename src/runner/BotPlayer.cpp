#include "runner/BotPlayer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/TerrainController.h"
#include "track/TestTrack.h"
#include "track/TrackSpeed.h"

namespace {

using Ground = BotLaneMap::Ground;

// The one query: a sphere over the three lanes from just behind the runner to the horizon.
constexpr glm::vec3 lookCentre{0.0f, 2.0f, (BotLaneMap::nearZ + BotLaneMap::farZ) * 0.5f};
constexpr float lookRadius = 38.0f;
constexpr size_t expectedColliders = 512;

constexpr float upHeight = 2.0f;     // the runner above this stands on raised ground
constexpr float laneBedEdge = 7.5f;  // the three lanes span x = -7.5 .. 7.5
constexpr float fallSeconds = 1.1f;  // from a flight's height to the street
constexpr float overAllHeight =
    12.0f;  // only a flight climbs above this (a roof and a sneaker jump: 11.5)
constexpr float onTopHeight = 3.5f;          // ... and above this on a roof, not low on its ramp
constexpr float laneChangeSeconds = 0.21f;   // 5 across at 24 a second
constexpr float laneChangeMargin = 2.5f;     // track the body needs on top of that
constexpr float behindRunner = -1.0f;        // a change needs the target lane clear from here
constexpr float airborneRollSeconds = 0.8f;  // no bar this soon in a lane changed to in the air
constexpr float reactSeconds = 0.2f;  // a jump or roll in a lane changed to, no sooner than this
constexpr float airborneChangeSeconds = 1.0f;  // in the air, a lane changes for nearer blocks
constexpr float mustLeaveSeconds = 0.6f;       // a block nearer than this: leave at any cost
constexpr int preferMargin = 4;                // cells a new lane must lead by to be taken
constexpr int lookupPause = 30;                // frames between lookups by name that found nothing

bool Carries(const GameObject& root, const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

bool Crashed(const HeroController& hero) {
    return hero.statusHero == StatusHero::fallA || hero.statusHero == StatusHero::fallB ||
           hero.statusHero == StatusHero::fallC;
}

}  // namespace

BotPlayer::BotPlayer(World& owner) : world(owner) {
    seen.reserve(expectedColliders);
    map.Clear();
    registration = world.AddSystem(*this);
}

BotPlayer& BotPlayer::Of(World& world) {
    if (BotPlayer* found = Find(world)) return *found;
    return world.Services().Emplace<BotPlayer>(world);
}

BotPlayer* BotPlayer::Find(World& world) {
    return world.Services().Find<BotPlayer>();
}

HeroController* BotPlayer::Runner() {
    if (HeroController* hero = runner.Get(); hero && hero->onlyShowMenu <= 0) return hero;
    runner.Reset();
    GameObject* object = Modules::mainCharacter.Get();
    if (!object && framesToLookup <= 0) {
        object = world.FindObject("Hero");
        if (!object) framesToLookup = lookupPause;
    }
    HeroController* hero = object ? object->GetComponent<HeroController>() : nullptr;
    if (hero && hero->onlyShowMenu <= 0) runner.Reset(hero);
    return runner.Get();
}

void BotPlayer::FindTracks() {
    if (framesToLookup > 0) return;
    TerrainController* endless = terrain.Get();
    if (!endless) {
        if (GameObject* object = world.FindObject("MainCamera")) {
            endless = object->GetComponent<TerrainController>();
            terrain.Reset(endless);
        }
    }
    // A test track is looked for while the endless track does not run: laying one out stops
    // it (a course laid out after the bot drove the street is found the next frame), and one
    // switched off on its way out gives way to the next.
    TestTrack* course = testTrack.Get();
    const bool courseShown = course && course->GetGameObject().ActiveInHierarchy();
    if (!courseShown && !(endless && endless->IsActiveAndEnabled())) {
        testTrack.Reset();
        if (GameObject* object = world.FindObject("TestTrack")) {
            testTrack.Reset(object->GetComponent<TestTrack>());
        }
    }
    // Nothing to drive on: the names are looked up again after a pause.
    if (!testTrack.Get() && !(endless && endless->IsActiveAndEnabled()))
        framesToLookup = lookupPause;
}

float BotPlayer::TrackSpeed() {
    FindTracks();
    // A test track laid out in front of the runner is what it meets; else the endless track.
    GameObject* driven = nullptr;
    float speed = 0.0f;
    if (TestTrack* track = testTrack.Get(); track && track->GetGameObject().ActiveInHierarchy()) {
        driven = &track->GetGameObject();
        speed = TrackSpeed::UnitsPerSecond(track->speed);
    } else if (TerrainController* street = terrain.Get(); street && street->IsActiveAndEnabled()) {
        driven = &street->GetGameObject();
        speed = TrackSpeed::UnitsPerSecond(street->numEditSpeed);
    }
    // Another track under the runner: what the map holds stood on the last one, so it is
    // dropped and the new one looked at at once.
    if (driven != drivenTrack.Get()) {
        drivenTrack.Reset(driven);
        map.Clear();
        countedCount = 0;
        sinceLook = 0.0f;
        framesSinceLook = lookEvery;
    }
    return speed;
}

void BotPlayer::AfterFixedSteps(World& stepping) {
    (void)stepping;
    if (framesToLookup > 0) --framesToLookup;
    if (!enabled || Modules::statusGame != StatusGame::play) return;
    HeroController* hero = Runner();
    if (!hero || Crashed(*hero)) return;
    float speed = TrackSpeed();
    if (!(speed > 0.0f)) return;
    // The query is the bot's dearest part: every other frame it moves last frame's map along.
    const float moved = speed * world.Time().deltaTime;
    sinceLook += moved;
    if (++framesSinceLook >= lookEvery) {
        Look(speed);
        framesSinceLook = 0;
        sinceLook = 0.0f;
    } else {
        map.Advance(moved);
    }
    Decide(*hero, speed);
}

void BotPlayer::Look(float speed) {
    static const uint32_t mask = Layers::Mask({"RQX-Barrier", "RQX-Terrain"});
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    physics.OverlapSphere(lookCentre, lookRadius, seen, mask);
    map.Clear();
    countedCount = 0;
    // On a test track only what it carries comes closer; the street under it stands still.
    const TestTrack* track = testTrack.Get();
    const GameObject* carrier =
        track && track->GetGameObject().ActiveInHierarchy() ? &track->GetGameObject() : nullptr;
    for (const Collider* collider : seen) {
        if (collider->isTrigger) continue;
        if (carrier && !Carries(*carrier, collider->GetGameObject())) continue;
        BotLaneMap::Box box;
        if (!BotLaneMap::WorldBox(*collider, box)) continue;
        // Past the lanes' outer edges (the kerbs): nothing the runner runs into or passes.
        if (box.highX <= -laneBedEdge || box.lowX >= laneBedEdge) continue;
        const auto* information = collider->GetGameObject().GetComponent<BarrierInformation>();
        map.Add(*collider, box, information, speed);
        if (information) CountPassed(*collider, box, *information, speed);
    }
}

void BotPlayer::CountPassed(const Collider& collider, const BotLaneMap::Box& box,
                            const BarrierInformation& information, float speed) {
    // Its far end went behind the runner this frame (a moving train comes faster).
    const GameObject* root = information.parentBarrier.Get();
    if (!root) root = &collider.GetGameObject();
    float moved = sinceLook;
    if (const auto* controller = root->GetComponent<BarrierController>()) {
        if (controller->speedMove < 0.0f) {
            moved += -controller->speedMove * Modules::speedGame / GameTime::fixedDeltaTime *
                     sinceLook / speed;
        }
    }
    if (!(box.highZ < 0.0f && box.highZ >= -moved)) return;
    for (int i = 0; i < countedCount; ++i) {
        if (countedThisFrame[i] == root) return;
    }
    if (countedCount < static_cast<int>(countedThisFrame.size()))
        countedThisFrame[countedCount++] = root;
    ++obstaclesPassed;
}

int BotPlayer::FreeCells(int lane, int start, bool up) const {
    for (int i = start; i < BotLaneMap::cells; ++i) {
        bool next = up;
        if (!map.Enters(lane, i, up, next)) return i - start;
        if (!next && map.GroundAt(lane, i) == Ground::slow) return i - start;
        up = next;
    }
    return BotLaneMap::cells - start;
}

bool BotPlayer::ChangeClear(int from, int to, bool up, bool airborne, bool urgent,
                            float speed) const {
    const int first = BotLaneMap::CellOf(behindRunner);
    const int last = BotLaneMap::CellOf(speed * laneChangeSeconds + laneChangeMargin);
    const int half = (first + last) / 2;
    const int react = urgent ? first : BotLaneMap::CellOf(speed * reactSeconds);
    const int edge = std::min(from, to);
    bool fromUp = up, toUp = up && map.Raised(to, first);
    for (int i = first; i <= last; ++i) {
        if (map.WallBetween(edge, i)) return false;
        // The lane left holds the body for the first half of the move...
        if (i <= half) {
            bool next = fromUp;
            if (!map.Enters(from, i, fromUp, next)) return false;
            Ground g = map.GroundAt(from, i);
            if (!next && g != Ground::open && g != Ground::slow) return false;
            fromUp = next;
        }
        // ... the lane taken all of it, with no raised ground from the street: stepping onto a
        // ramp from its side is running into its side.
        if (!up && map.Raised(to, i)) return false;
        bool next = toUp;
        if (!map.Enters(to, i, toUp, next)) return false;
        // A jump or roll there can be made on the way across, once there is time to react.
        const Ground g = map.GroundAt(to, i);
        const bool move = g == Ground::jump || g == Ground::roll;
        if (!next && g != Ground::open && !(move && i >= react)) return false;
        toUp = next;
    }
    // In the air, a bar soon after comes before a roll can bring the runner down under it.
    if (airborne) {
        const int farther = BotLaneMap::CellOf(speed * airborneRollSeconds);
        for (int i = first; i <= farther; ++i) {
            if (map.GroundAt(to, i) == Ground::roll) return false;
        }
    }
    return true;
}

int BotPlayer::ChooseLane(const HeroController& hero, int lane, bool up, float speed) const {
    const int start = BotLaneMap::CellOf(0.0f);
    const int full = BotLaneMap::cells - start;
    const int ahead = FreeCells(lane, start, up);
    if (ahead >= full) return lane;
    const bool airborne = !hero.doneJumpHero || hero.mesStartJump || hero.checkFalling;
    // In the air only for what is near: the landing may need the lane as it is.
    const float blockedAt = BotLaneMap::ZOf(start + ahead);
    if (airborne && blockedAt > speed * airborneChangeSeconds) return lane;
    // A block this near leaves no choice: a bar in the lane taken is rolled under as it comes.
    const bool mustLeave = blockedAt <= speed * mustLeaveSeconds;
    const bool barsMatter = airborne && !mustLeave;
    const int change = BotLaneMap::CellOf(speed * laneChangeSeconds + laneChangeMargin) - start;
    int best = lane, bestCells = ahead + preferMargin;
    // The middle lane is looked at first from either side, so ties go the same way every time.
    for (int side : {lane < 1 ? 1 : -1, lane < 1 ? -1 : 1}) {
        int to = lane + side;
        if (to < 0 || to >= BotLaneMap::lanes ||
            !ChangeClear(lane, to, up, barsMatter, mustLeave, speed)) {
            continue;
        }
        bool toUp = up && map.Raised(to, start);
        int cells = FreeCells(to, start, toUp);
        // A lane two over, through this one, when this one holds for the second change to start.
        int beyond = to + side;
        if (beyond >= 0 && beyond < BotLaneMap::lanes && cells > change) {
            cells = std::max(cells, FreeCells(beyond, start, false) - change);
        }
        if (cells > bestCells) {
            best = to;
            bestCells = cells;
        }
    }
    return best;
}

void BotPlayer::ActInLane(HeroController& hero, int lane, bool up, float speed, bool laneFree) {
    // The first thing in the lane that asks for a move, following ramps and roofs.
    const int start = BotLaneMap::CellOf(-0.5f);
    int i = start;
    Ground what = Ground::open;
    const float height = hero.GetTransform().Position().y;
    bool climb = false;  // a ramp's train face, with the runner still low on the ramp
    for (; i < BotLaneMap::cells; ++i) {
        if (up && map.Raised(lane, i)) {
            if (map.GroundAt(lane, i) == Ground::solid && height < onTopHeight) {
                climb = true;
                break;
            }
            continue;
        }
        what = map.GroundAt(lane, i);
        if (what == Ground::open) {
            up = map.Raised(lane, i);
            continue;
        }
        break;
    }
    if (i >= BotLaneMap::cells) return;
    const float seconds = std::max(BotLaneMap::ZOf(i), 0.0f) / speed;
    const bool canJump = hero.doneJumpHero && !hero.mesStartJump && !hero.checkFalling;
    if (climb) {
        // The ramp lifts the runner late at speed: a jump from it lands on the roof.
        if (seconds <= climbLead && canJump) hero.MoveUp(false);
        return;
    }
    switch (what) {
        case Ground::jump:
        case Ground::slow:
            if (seconds <= jumpLead && canJump) hero.MoveUp(false);
            // Still in the air from the last jump, which would come down on this one: down at
            // once (a roll in the air lands at once), to jump it from the street.
            if (!canJump && !hero.isDown && seconds > jumpLead + 0.02f && seconds <= slamLead) {
                hero.MoveDown(false);
            }
            return;
        case Ground::roll:
            if (seconds <= rollLead && !hero.isDown) hero.MoveDown(false);
            return;
        case Ground::solid:
            // No free lane: a top a jump reaches is the way on.
            if (!laneFree && map.LandOnTop(lane, i) && seconds <= climbLead && canJump) {
                hero.MoveUp(false);
            }
            return;
        case Ground::open:
            return;
    }
}

int BotPlayer::LandingLane(int lane, float speed) const {
    // Where the street will be under the runner when it comes down: the fall from a flight's
    // height takes about a second.
    const int start = BotLaneMap::CellOf(std::min(speed * fallSeconds, BotLaneMap::farZ * 0.5f));
    int best = lane, bestCells = FreeCells(lane, start, false);
    for (int to : {1, 0, 2}) {
        int cells = FreeCells(to, start, false);
        if (cells > bestCells) {
            best = to;
            bestCells = cells;
        }
    }
    return best;
}

void BotPlayer::Decide(HeroController& hero, float speed) {
    const int lane = std::clamp(hero.numberLaneNew + 1, 0, BotLaneMap::lanes - 1);
    // High in a flight (or falling from one) the lanes below are all open: the one to be in is
    // the one it can land in, with the street clear farthest ahead.
    if (hero.GetTransform().Position().y > overAllHeight) {
        if (hero.doneMoveLeftRight && hero.doneBackHero) {
            int landing = LandingLane(lane, speed);
            if (landing < lane) hero.MoveLeft(false);
            if (landing > lane) hero.MoveRight(false);
        }
        return;
    }
    // Up on a ramp or a roof, not merely in the air: a jump over the street lands on the street.
    const bool up =
        hero.GetTransform().Position().y > upHeight && map.Raised(lane, BotLaneMap::CellOf(0.0f));
    const bool settled = hero.doneMoveLeftRight && hero.doneBackHero;
    int chosen = lane;
    if (settled) {
        chosen = ChooseLane(hero, lane, up, speed);
        if (chosen < lane) hero.MoveLeft(false);
        if (chosen > lane) hero.MoveRight(false);
    }
    const int target = std::clamp(hero.numberLaneNew + 1, 0, BotLaneMap::lanes - 1);
    // A lane with a solid face ahead and no better lane: jump onto it when it has a top.
    const bool laneFree = chosen != lane;
    ActInLane(hero, target, up, speed, laneFree);
}
