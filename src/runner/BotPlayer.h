#pragma once
// A simple player that drives the runner in play, for benchmarks, soak runs and demos: it looks
// at the lanes ahead (every other frame one sphere overlap of the physics world on the barrier
// and terrain layers, read into a BotLaneMap that moves along with the track in between) and,
// each frame, swipes through the runner's own four moves, the
// calls the swipe handlers make: a low barrier is jumped, a high bar rolled under, a lane closed
// by a block, a train face or a moving train (or slowed by cones) left for a free lane, a ramp
// run up and a train's roof run along; with no free lane it jumps onto a top it can reach.
//
// A per-world frame system (BotPlayer::Of(world)), so it outlives scene loads; switched by the
// console's `bot on|off` and the command line's `--bot`. It decides once a frame, after the
// physics steps and before the Updates, from the world's state alone (no clock, no randomness),
// so a seeded run plays the same way each time; its buffers are fixed, so a frame allocates
// nothing. It counts the obstacles the runner gets past. Main thread only.
#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SystemRegistration.h"
#include "platform/core/World.h"
#include "runner/BotLaneMap.h"

class BarrierInformation;
class Collider;
class GameObject;
class HeroController;
class TerrainController;
class TestTrack;

class BotPlayer : public FrameSystem {
public:
    explicit BotPlayer(World& world);
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;

    // The bot of `world`, made (switched off) and added to its frame on first use.
    static BotPlayer& Of(World& world);
    static BotPlayer* Find(World& world);

    void SetEnabled(bool on) { enabled = on; }
    bool Enabled() const { return enabled; }
    // Obstacles the runner has got past while the bot drove (a train with its roof, a tunnel
    // with its walls: one each), since the bot was made or the count reset.
    long long ObstaclesPassed() const { return obstaclesPassed; }
    void ResetCount() { obstaclesPassed = 0; }
    // What it saw last frame.
    const BotLaneMap& LaneMap() const { return map; }

    void AfterFixedSteps(World& world) override;

    // Decision times, seconds before the runner reaches an obstacle's near face.
    static constexpr float jumpLead = 0.32f;   // a low barrier or cones: jump
    static constexpr float rollLead = 0.30f;   // a high bar: roll
    static constexpr float slamLead = 0.62f;   // the next one while still in the air: land first
    static constexpr float climbLead = 0.42f;  // a train face with no free lane: jump onto it

private:
    HeroController* Runner();
    // Looks up the endless track and a test track laid out in place of it, by name.
    void FindTracks();
    // The track's speed toward the runner now, units a second (0 when it stands); on a change
    // of track the map starts afresh.
    float TrackSpeed();
    void Look(float speed);
    void CountPassed(const Collider& collider, const BotLaneMap::Box& box,
                     const BarrierInformation& information, float speed);
    void Decide(HeroController& hero, float speed);
    // Cells the runner goes on along `lane` from cell `start` at height `up` before something
    // stops it (a solid face, cones, a closed lane); the map's end when nothing does.
    int FreeCells(int lane, int start, bool up) const;
    // Whether a change from lane `from` to lane `to` has room now.
    // In the air (`airborne`) the lane taken must also hold no high bar for a while; `urgent`
    // (the lane is about to close) takes a jump or roll there however soon it comes.
    bool ChangeClear(int from, int to, bool up, bool airborne, bool urgent, float speed) const;
    // The lane to run in: `lane` unless a neighbour leads clearly farther.
    int ChooseLane(const HeroController& hero, int lane, bool up, float speed) const;
    // High above the track: the lane whose street stays clear farthest ahead (`lane` on a tie).
    int LandingLane(int lane, float speed) const;
    // Jump, roll or nothing for the first obstacle in the lane.
    void ActInLane(HeroController& hero, int lane, bool up, float speed, bool laneFree);

    World& world;
    bool enabled = false;
    long long obstaclesPassed = 0;
    BotLaneMap map;
    std::vector<Collider*> seen;  // overlap results, reserved once
    // Obstacles counted this frame (a train's body and roof pass together).
    std::array<const GameObject*, 16> countedThisFrame{};
    int countedCount = 0;
    Ref<HeroController> runner;
    Ref<TestTrack> testTrack;
    Ref<TerrainController> terrain;
    Ref<GameObject> drivenTrack;         // the track the map was made on
    static constexpr int lookEvery = 2;  // frames between queries
    int framesSinceLook = lookEvery;     // so the first frame looks
    float sinceLook = 0.0f;              // track travelled since the last query
    int framesToLookup = 0;  // lookups by name wait this many frames when nothing was found
    SystemRegistration registration;  // last: leaves the frame before the rest goes
};
