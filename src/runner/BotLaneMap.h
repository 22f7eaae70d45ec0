#pragma once
// What the bot player sees: the three lanes from just behind the runner to its horizon, in cells
// of half a unit along z, each cell holding what stands on the street there (open, slowing, a
// low barrier to jump, a high bar to roll under, something solid), whether there is raised
// ground to run on (a ramp, a train's roof), whether a jump from the street lands on a top there,
// and where a wall stands between two lanes. Built each frame from the colliders around the
// runner, in fixed arrays: building it allocates nothing. A moving train is drawn where it will
// be when the runner meets it (its z scaled by the track's speed over the closing speed).
#include <array>
#include <cstdint>
#include <string>

class BarrierInformation;
class Collider;

class BotLaneMap {
public:
    enum class Ground : uint8_t { open, slow, jump, roll, solid };

    static constexpr int lanes = 3;           // at x = -5, 0, 5
    static constexpr float laneWidth = 5.0f;  // lane n is centred at x = (n - 1) * laneWidth
    static constexpr float cell = 0.5f;
    static constexpr float nearZ = -4.0f;  // the map starts a little behind the runner
    static constexpr float farZ = 70.0f;   // and reaches as far as the query sees
    static constexpr int cells = static_cast<int>((farZ - nearZ) / cell);
    static constexpr float lowTop = 1.6f;       // a jump clears obstacles up to here
    static constexpr float highBottom = 1.8f;   // a roll passes under obstacles from here up
    static constexpr float jumpOntoTop = 4.6f;  // a jump from the street lands on tops up to here

    // Empties every lane.
    void Clear();
    // Moves everything `distance` toward the runner (the track's travel since the map was made),
    // by whole cells, carrying the rest; what comes in at the far end is open street.
    void Advance(float distance);
    // Adds one collider seen around the runner. trackSpeed is the street's speed toward the
    // runner (units a second), used to place moving trains where they will be met.
    void Add(const Collider& collider, float trackSpeed);

    Ground GroundAt(int lane, int i) const { return ground[lane][i]; }
    bool Raised(int lane, int i) const { return raised[lane][i]; }
    bool LandOnTop(int lane, int i) const { return landOnTop[lane][i]; }
    // A wall between lane and lane + 1 at cell i.
    bool WallBetween(int lane, int i) const { return wall[lane][i]; }

    // The map as three lines, left lane first, the runner's end on the left: . open, s slow,
    // j jump, r roll, X solid, / raised ground to run on, R a face under raised ground, T a top a
    // jump lands on, | a wall toward the next lane. For the console; allocates.
    std::string Picture() const;

    // The cell of a z (clamped into the map) and the near z of a cell.
    static int CellOf(float z);
    static float ZOf(int i) { return nearZ + static_cast<float>(i) * cell; }

    // The world box of a box or hull collider where it stands now; false for other shapes.
    struct Box {
        float lowX, lowY, lowZ, highX, highY, highZ;
    };
    static bool WorldBox(const Collider& collider, Box& box);

    // The same with its world box and barrier information (may be null) already read.
    void Add(const Collider& collider, Box box, const BarrierInformation* information,
             float trackSpeed);

    // Whether a runner at height `up` (on raised ground or not) goes on into cell i of a lane
    // without a jump; `upAfter` is its height there. A jump onto a top is not counted here.
    bool Enters(int lane, int i, bool up, bool& upAfter) const;

private:
    void Mark(const Box& box, Ground what);
    void Raise(const Box& box);
    void MarkWall(const Box& box);
    // The lanes a box covers, as bits (1 << lane).
    static unsigned LanesUnder(const Box& box);

    float carried = 0.0f;  // travel not yet shifted by, under a cell
    std::array<std::array<Ground, cells>, lanes> ground{};
    std::array<std::array<bool, cells>, lanes> raised{};
    std::array<std::array<bool, cells>, lanes> landOnTop{};
    std::array<std::array<bool, cells>, lanes - 1> wall{};
};
