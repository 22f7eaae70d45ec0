/*
 * Builds the clips for riders from a few held poses, one for each ride. With derives variations
 * from them, Sway and Bank turn a pose into a row of timed keys, and Once, Looping and Pair make
 * those keys into named clips. Rides gathers the results, building them on its first call. Fields
 * a pose does not name keep the RunnerPose defaults, so a held pose lists only what differs from
 * standing.
 */
#include "runner/RunnerClips.h"
#include "runner/RunnerPose.h"

// The clips of the rides: on the hoverboard, the jetpack, the hoverbike, the trampoline's flight
// and the balloon. The boards, packs and balloon are models of their own attached to the bones
// (Modules::SetModelUseItem); these clips pose the rider.
namespace RunnerClips {

namespace {

using P = RunnerPose;

// In the clips here the last key falls exactly at length, so a change to one needs the same change
// to the other.
AssetRef<AnimationClip> Once(const char* name, float length, const P::Keys& keys) {
    return RunnerPose::Clip(name, length, WrapMode::once, keys);
}
// The keys should begin and end in the same pose, as all the loops here do, or the figure jumps at
// the wrap.
AssetRef<AnimationClip> Looping(const char* name, float length, const P::Keys& keys) {
    return RunnerPose::Clip(name, length, WrapMode::loop, keys);
}

// Riding the board: side-on, knees soft, arms out for balance.
const RunnerPose surf{.body = {0, -25, 0},
                      .hipsY = 0.8f,
                      .spine = {15, 10, 0},
                      .head = {-10, 20, 0},
                      .armL = {-20, 0, -55},
                      .armR = {10, 0, 45},
                      .foreArmL = {-25, 0, 0},
                      .foreArmR = {-35, 0, 0},
                      .legL = {-30, 0, -8},
                      .legR = {20, 0, 8},
                      .shinL = {40, 0, 0},
                      .shinR = {45, 0, 0}};

// Flying with the jetpack: leaning into the air, legs together trailing.
const RunnerPose jet{.body = {25, 0, 0},
                     .spine = {10, 0, 0},
                     .head = {-30, 0, 0},
                     .armL = {30, 0, -20},
                     .armR = {30, 0, 20},
                     .foreArmL = {-10, 0, 0},
                     .foreArmR = {-10, 0, 0},
                     .legL = {15, 0, -2},
                     .legR = {8, 0, 2},
                     .shinL = {20, 0, 0},
                     .shinR = {30, 0, 0}};

// Astride the hoverbike: seated, hands forward on the bars.
const RunnerPose bike{.hipsY = 0.75f,
                      .spine = {30, 0, 0},
                      .head = {-25, 0, 0},
                      .armL = {-65, 0, -12},
                      .armR = {-65, 0, 12},
                      .foreArmL = {-25, 0, 0},
                      .foreArmR = {-25, 0, 0},
                      .legL = {-75, 0, -12},
                      .legR = {-75, 0, 12},
                      .shinL = {85, 0, 0},
                      .shinR = {85, 0, 0}};

// Bounced off the trampoline: spread out, arms wide.
const RunnerPose soar{.spine = {-10, 0, 0},
                      .head = {-25, 0, 0},
                      .armL = {-30, 0, -120},
                      .armR = {-30, 0, 120},
                      .foreArmL = {-10, 0, 0},
                      .foreArmR = {-10, 0, 0},
                      .legL = {10, 0, -20},
                      .legR = {25, 0, 20},
                      .shinL = {40, 0, 0},
                      .shinR = {60, 0, 0}};

// Hanging from the balloon's bar, both hands up, the legs dangling.
const RunnerPose hang{.spine = {-4, 0, 0},
                      .head = {-12, 0, 0},
                      .armL = {-172, 0, -10},
                      .armR = {-172, 0, 10},
                      .foreArmL = {-5, 0, 0},
                      .foreArmR = {-5, 0, 0},
                      .legL = {-15, 0, -3},
                      .legR = {5, 0, 3},
                      .shinL = {25, 0, 0},
                      .shinR = {15, 0, 0}};

// The pose is taken by value, so the shared constant stays as it was. The plain function pointer
// accepts only lambdas that capture nothing.
P With(P pose, void (*change)(P&)) {
    change(pose);
    return pose;
}

// A gentle back-and-forth about a held pose: the rider's weight shifting.
P::Keys Sway(const P& pose, float length, glm::vec3 lean) {
    // The two extremes lie at a quarter and three quarters of the length, like a sine wave. For a
    // length of 1.6 and a lean of 4 about z, the keys are 0 at 0 s, +4 at 0.4 s, -4 at 1.2 s and 0
    // at 1.6 s.
    P a = pose;
    a.body += lean;
    P b = pose;
    b.body -= lean;
    return {{0, pose}, {length * 0.25f, a}, {length * 0.75f, b}, {length, pose}};
}

// A lean into a turn, held and let go: a side step of a ride.
P::Keys Bank(const P& pose, glm::vec3 lean, glm::vec3 spine) {
    // Both leans are added to the pose, so a ride keeps its own stance while it tilts. The key
    // times are fixed, so the clip has to be given a length of 1.0.
    P leaning = pose;
    leaning.body += lean;
    leaning.spine += spine;
    return {{0, pose}, {0.35f, leaning}, {0.7f, leaning}, {1.0f, pose}};
}

// Keys are always written for the left; the right-hand clip reflects them. A left bank of 26 about
// z becomes -26 on the right.
AssetRef<AnimationClip> Pair(bool left, const char* leftName, const char* rightName, float length,
                             const P::Keys& leftKeys) {
    return left ? Once(leftName, length, leftKeys) : Once(rightName, length, P::Mirrored(leftKeys));
}

// Both versions share the grab and the landing: the grab is reached at 0.6 s, and the board stance
// is back at 3.6 s and held to 4.2 s. They differ only in what happens between.
AssetRef<AnimationClip> SkisJump(bool power) {
    // A grab of the board in the air; with sneakers also a full turn about the body.
    P grab = With(surf, [](P& p) {
        p.hipsY = 1.0f;
        p.spine = {45, 10, 0};
        p.armR = {-40, 0, 10};
        p.foreArmR = {-10, 0, 0};
        p.legL = {-80, 0, -8};
        p.legR = {-60, 0, 8};
        p.shinL = {110, 0, 0};
        p.shinR = {110, 0, 0};
    });
    P::Keys keys{{0, surf}, {0.6f, grab}};
    if (power) {
        // Splits the full turn into four keys, since a single key at 360 degrees would be the same
        // heading as the start. From surf's yaw of -25 they reach 65, 155, 245 and 335 at 1.2,
        // 1.8, 2.4 and 3.0 s.
        for (int quarter = 1; quarter <= 4; ++quarter) {
            P turned = grab;
            turned.body.y += 90.0f * quarter;
            keys.emplace_back(0.6f + 0.6f * quarter, turned);
        }
    } else {
        keys.emplace_back(2.6f, grab);
    }
    // A yaw of 335 is the same heading as surf's -25, so the turn is complete before the landing.
    keys.emplace_back(3.6f, surf);
    keys.emplace_back(4.2f, surf);
    return Once(power ? "Runner.JumpSkisSpin" : "Runner.JumpSkisGrab", 4.2f, keys);
}

// Written for a wall on the left, where a negative z turn leans the figure to the right, away from
// it. Pair reflects the keys for the other wall.
AssetRef<AnimationClip> SkisWall(bool leftWall) {
    // The board up the wall: the figure tilted away from it, a hand toward it.
    P onWall = With(surf, [](P& p) {
        // Assignment replaces all three angles, so surf's yaw of -25 has to be repeated beside the
        // tilt.
        p.body = {0, -25, -38};
        p.armL = {-10, 0, -80};
        p.foreArmL = {-5, 0, 0};
    });
    return Pair(leftWall, "Runner.WallSkisLeft", "Runner.WallSkisRight", 2.0f,
                {{0, surf}, {0.4f, onWall}, {1.6f, onWall}, {2.0f, surf}});
}

// Starts from the default standing pose and is in the surf stance from 1.0 s on, the pose that the
// riding loop begins with.
AssetRef<AnimationClip> CallSkis() {
    // A hop and a stamp: the board appears under the feet.
    P hop = With(surf, [](P& p) {
        // Lifts the whole figure by 0.45, while the folded legs draw the feet up further.
        p.bodyAt = {0, 0.45f, 0};
        p.legL = {-70, 0, -8};
        p.legR = {-50, 0, 8};
        p.shinL = {100, 0, 0};
        p.shinR = {100, 0, 0};
        p.armL = {-120, 0, -40};
    });
    P stand{};
    return Once("Runner.CallSkis", 1.8f, {{0, stand}, {0.5f, hop}, {1.0f, surf}, {1.8f, surf}});
}

}  // namespace

// The list is built once, on the first call; later calls return a copy of that same list. The
// poses below are needed only during that build.
std::vector<AssetRef<AnimationClip>> Rides() {
    static const std::vector<AssetRef<AnimationClip>> clips = [] {
        // The crouch for the roll. Lowering the hips to 0.45 needs the strongly bent knees, or the
        // legs would reach through the board. The head tilts back by 40 to offset much of the
        // trunk's forward 55.
        P surfLow = With(surf, [](P& p) {
            p.hipsY = 0.45f;
            p.spine = {55, 10, 0};
            p.head = {-40, 20, 0};
            p.armL = {-60, 0, -30};
            p.armR = {-60, 0, 30};
            p.legL = {-90, 0, -10};
            p.legR = {-40, 0, 10};
            p.shinL = {130, 0, 0};
            p.shinR = {120, 0, 0};
        });
        // Only the left leg swings out, toward the turn; Pair makes it the right leg in the
        // right-hand clip.
        P bikeLeanOut = With(bike, [](P& p) { p.legL = {-40, 0, -35}; });
        // The legs move in opposite directions, the left from 15 to 25 and the right from 8 to 0,
        // which gives a small scissor kick.
        P jetKick = With(jet, [](P& p) {
            p.legL = {25, 0, -2};
            p.legR = {0, 0, 2};
        });
        // The legs trade places: the left goes from 10 to 30 as the right goes from 25 to 5.
        P soarKick = With(soar, [](P& p) {
            p.legL = {30, 0, -20};
            p.legR = {5, 0, 20};
        });
        // Both legs swing forward together here, by 20 and 25 degrees, while the hands stay on the
        // bar.
        P hangSwing = With(hang, [](P& p) {
            p.legL = {-35, 0, -3};
            p.legR = {-20, 0, 3};
        });
        P surfArmsUp = With(surf, [](P& p) {
            p.armL = {-30, 0, -95};
            p.armR = {-10, 0, 90};
        });
        // A crouched landing built on the default pose, shared by the falls from flight and the
        // balloon's descent. With thighs at -55 and knees at 80, the legs reach about 0.7 below
        // the hips, which matches hipsY and keeps the feet near the ground.
        P dropToFeet = With(P{}, [](P& p) {
            p.hipsY = 0.7f;
            p.spine = {30, 0, 0};
            p.armL = {-40, 0, -40};
            p.armR = {-40, 0, 40};
            p.legL = {-55, 0, -5};
            p.legR = {-55, 0, 5};
            p.shinL = {80, 0, 0};
            p.shinR = {80, 0, 0};
        });
        // The arms are already at the bar as in hang, with the knees drawn up, so the clip that
        // follows it with hang only lets the legs down.
        P reachUp = With(hang, [](P& p) {
            p.legL = {-60, 0, -5};
            p.legR = {-40, 0, 5};
            p.shinL = {70, 0, 0};
            p.shinR = {60, 0, 0};
        });
        // Each side step appears twice with the same left-hand keys, and the first argument alone
        // picks the side. Edit both entries together, or left and right stop matching. The balloon
        // clips chain through hang: BalloonUp ends in it, BalloonDrive loops from it and
        // BalloonDown starts from it and returns to standing.
        return std::vector<AssetRef<AnimationClip>>{
            Looping("Runner.RunSkis", 1.6f, Sway(surf, 1.6f, {0, 0, 4})),
            Looping("Runner.RunRocket", 1.0f, {{0, jet}, {0.5f, jetKick}, {1.0f, jet}}),
            Looping("Runner.RunCable", 1.2f, Sway(bike, 1.2f, {0, 0, 3})),
            Looping("Runner.RunJumper", 1.2f, {{0, soar}, {0.6f, soarKick}, {1.2f, soar}}),
            SkisJump(false),
            SkisJump(true),
            Once("Runner.RollSkis", 2.4f,
                 {{0, surf}, {0.3f, surfLow}, {2.0f, surfLow}, {2.4f, surf}}),
            Pair(true, "Runner.StepSkisLeft", "Runner.StepSkisRight", 1.0f,
                 Bank(surf, {0, 0, 24}, {0, 0, 6})),
            Pair(false, "Runner.StepSkisLeft", "Runner.StepSkisRight", 1.0f,
                 Bank(surf, {0, 0, 24}, {0, 0, 6})),
            Pair(true, "Runner.StepRocketLeft", "Runner.StepRocketRight", 1.0f,
                 Bank(jet, {0, -10, 32}, {0, 0, 0})),
            Pair(false, "Runner.StepRocketLeft", "Runner.StepRocketRight", 1.0f,
                 Bank(jet, {0, -10, 32}, {0, 0, 0})),
            Pair(true, "Runner.StepCableLeft", "Runner.StepCableRight", 1.0f,
                 Bank(bike, {0, 0, 26}, {0, 0, 4})),
            Pair(false, "Runner.StepCableLeft", "Runner.StepCableRight", 1.0f,
                 Bank(bike, {0, 0, 26}, {0, 0, 4})),
            Pair(true, "Runner.StepCableKneeLeft", "Runner.StepCableKneeRight", 1.0f,
                 Bank(bikeLeanOut, {0, 0, 34}, {0, 0, 8})),
            Pair(false, "Runner.StepCableKneeLeft", "Runner.StepCableKneeRight", 1.0f,
                 Bank(bikeLeanOut, {0, 0, 34}, {0, 0, 8})),
            SkisWall(true),
            SkisWall(false),
            Once("Runner.FallSkis", 1.5f,
                 {{0, surf}, {0.5f, surfArmsUp}, {1.0f, surf}, {1.5f, surfArmsUp}}),
            Once("Runner.FallFlight", 1.5f, {{0, jet}, {0.8f, dropToFeet}, {1.5f, dropToFeet}}),
            Once("Runner.FallJumper", 1.5f, {{0, soar}, {0.6f, soarKick}, {1.5f, dropToFeet}}),
            CallSkis(),
            Once("Runner.BalloonUp", 3.0f, {{0, P{}}, {0.6f, reachUp}, {1.6f, hang}, {3.0f, hang}}),
            Once("Runner.BalloonDown", 2.1f,
                 {{0, hang}, {0.5f, dropToFeet}, {1.5f, dropToFeet}, {2.1f, P{}}}),
            Looping("Runner.BalloonDrive", 2.0f, {{0, hang}, {1.0f, hangSwing}, {2.0f, hang}}),
        };
    }();
    return clips;
}

}  // namespace RunnerClips
