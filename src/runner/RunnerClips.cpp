#include "runner/RunnerClips.h"

#include "platform/anim/AnimationClipBuilder.h"
#include "platform/content/AssetLibrary.h"
#include "runner/RunnerPose.h"

// Lengths are as authored; the runner plays them faster (HeroAnimation's profiles): running at
// 1.75, side steps at 2.25, jumps at 5.25 (6 with sneakers), other one-shot clips at 3. So a
// jump of 4.2 s lasts 0.8 s in play, a roll of 2.4 s 0.8 s, a side step of 1 s 0.44 s. Clips
// that the runner holds until something else happens (jumps, falls, crashes) end in a pose that
// can be held.
namespace RunnerClips {

namespace {

constexpr const char* hips = "Body/Hips";
constexpr const char* spine = "Body/Hips/Spine";
constexpr const char* head = "Body/Hips/Spine/Head";
constexpr const char* upperArmL = "Body/Hips/Spine/UpperArmL";
constexpr const char* upperArmR = "Body/Hips/Spine/UpperArmR";
constexpr const char* lowerArmL = "Body/Hips/Spine/UpperArmL/LowerArmL";
constexpr const char* lowerArmR = "Body/Hips/Spine/UpperArmR/LowerArmR";
constexpr const char* upperLegL = "Body/Hips/UpperLegL";
constexpr const char* upperLegR = "Body/Hips/UpperLegR";
constexpr const char* lowerLegL = "Body/Hips/UpperLegL/LowerLegL";
constexpr const char* lowerLegR = "Body/Hips/UpperLegR/LowerLegR";

using Axis = AnimationClipBuilder::Axis;
using P = RunnerPose;

const RunnerPose stand{};
const RunnerPose strideL = RunnerPose::Stride(true);
const RunnerPose strideR = RunnerPose::Stride(false);

// Knees bent and arms down and back: the moment before a take-off or after a landing.
const RunnerPose crouch{.hipsY = 0.72f,
                        .spine = {28, 0, 0},
                        .head = {-18, 0, 0},
                        .armL = {35, 0, -12},
                        .armR = {35, 0, 12},
                        .foreArmL = {-20, 0, 0},
                        .foreArmR = {-20, 0, 0},
                        .legL = {-50, 0, -4},
                        .legR = {-50, 0, 4},
                        .shinL = {75, 0, 0},
                        .shinR = {75, 0, 0}};

// Knees pulled up to the chest in the air.
const RunnerPose tuck{.hipsY = 1.05f,
                      .spine = {18, 0, 0},
                      .head = {-10, 0, 0},
                      .armL = {-50, 0, -30},
                      .armR = {-50, 0, 30},
                      .foreArmL = {-60, 0, 0},
                      .foreArmR = {-60, 0, 0},
                      .legL = {-95, 0, -6},
                      .legR = {-95, 0, 6},
                      .shinL = {120, 0, 0},
                      .shinR = {120, 0, 0}};

// Legs reaching down and a little forward, arms out: ready to land.
const RunnerPose reachDown{.hipsY = 0.95f,
                           .spine = {8, 0, 0},
                           .armL = {-20, 0, -45},
                           .armR = {-20, 0, 45},
                           .foreArmL = {-30, 0, 0},
                           .foreArmR = {-30, 0, 0},
                           .legL = {-25, 0, -5},
                           .legR = {-10, 0, 5},
                           .shinL = {35, 0, 0},
                           .shinR = {20, 0, 0}};

// Arms up and legs kicking: nothing under the feet.
const RunnerPose flail{.spine = {-6, 0, 0},
                       .head = {-15, 0, 0},
                       .armL = {-150, 0, -30},
                       .armR = {-120, 0, 40},
                       .foreArmL = {-20, 0, 0},
                       .foreArmR = {-30, 0, 0},
                       .legL = {-40, 0, -6},
                       .legR = {20, 0, 6},
                       .shinL = {60, 0, 0},
                       .shinR = {40, 0, 0}};

AssetRef<AnimationClip> Once(const char* name, float length, const P::Keys& keys) {
    return RunnerPose::Clip(name, length, WrapMode::once, keys);
}
AssetRef<AnimationClip> Looping(const char* name, float length, const P::Keys& keys) {
    return RunnerPose::Clip(name, length, WrapMode::loop, keys);
}

// A pose with the upper body of `upper` and the legs and hips of `lower`.
P Legs(P upper, const P& lower) {
    upper.hipsY = lower.hipsY;
    upper.legL = lower.legL;
    upper.legR = lower.legR;
    upper.shinL = lower.shinL;
    upper.shinR = lower.shinR;
    return upper;
}

AssetRef<AnimationClip> JumpTuck() {
    return Once("Runner.JumpTuck", 4.2f,
                {{0, crouch},
                 {0.5f,
                  {.hipsY = 1.0f,
                   .spine = {-5, 0, 0},
                   .armL = {-160, 0, -20},
                   .armR = {-160, 0, 20},
                   .legL = {10, 0, 0},
                   .legR = {25, 0, 0},
                   .shinL = {30, 0, 0},
                   .shinR = {45, 0, 0}}},
                 {1.4f, tuck},
                 {2.6f, tuck},
                 {3.6f, reachDown},
                 {4.2f, reachDown}});
}

AssetRef<AnimationClip> JumpStride() {
    // A long-jumper's scissor kick: the legs change over in the air.
    P split{.spine = {10, 0, 0},
            .armL = {-120, 0, -25},
            .armR = {40, 0, 30},
            .foreArmL = {-20, 0, 0},
            .foreArmR = {-40, 0, 0},
            .legL = {-70, 0, 0},
            .legR = {40, 0, 0},
            .shinL = {20, 0, 0},
            .shinR = {80, 0, 0}};
    return Once("Runner.JumpStride", 4.2f,
                {{0, crouch},
                 {0.7f, split},
                 {1.8f, split.Mirrored()},
                 {2.9f, split},
                 {3.7f, reachDown},
                 {4.2f, reachDown}});
}

AssetRef<AnimationClip> JumpFlip() {
    // A forward somersault from the sneakers' spring, tucked, opening to land.
    auto turned = [](float degrees) {
        P p = tuck;
        p.hips = {degrees, 0, 0};
        return p;
    };
    return Once("Runner.JumpFlip", 4.2f,
                {{0, crouch},
                 {0.5f, turned(0)},
                 {1.1f, turned(90)},
                 {1.7f, turned(180)},
                 {2.3f, turned(270)},
                 {2.9f, turned(360)},
                 {3.6f, reachDown},
                 {4.2f, reachDown}});
}

AssetRef<AnimationClip> JumpStar() {
    P star{.spine = {-8, 0, 0},
           .head = {-20, 0, 0},
           .armL = {-10, 0, -150},
           .armR = {-10, 0, 150},
           .foreArmL = {0, 0, 0},
           .foreArmR = {0, 0, 0},
           .legL = {0, 0, -35},
           .legR = {0, 0, 35}};
    return Once("Runner.JumpStar", 4.2f,
                {{0, crouch},
                 {0.8f, star},
                 {2.0f, star},
                 {2.8f, tuck},
                 {3.6f, reachDown},
                 {4.2f, reachDown}});
}

AssetRef<AnimationClip> RollTuck() {
    // Down low and once over forward, then back on the feet still low (the collider is half
    // height for as long as this plays).
    auto over = [](float degrees) {
        P p = tuck;
        p.hipsY = 0.45f;
        p.hips = {degrees, 0, 0};
        return p;
    };
    P low = crouch;
    low.hipsY = 0.55f;
    return Once("Runner.RollTuck", 2.4f,
                {{0, crouch},
                 {0.3f, over(0)},
                 {0.7f, over(90)},
                 {1.1f, over(180)},
                 {1.5f, over(270)},
                 {1.9f, over(360)},
                 {2.4f, low}});
}

AssetRef<AnimationClip> RollSlide() {
    // A slide on the hip, leaning back, the front leg straight.
    P slide{.hipsY = 0.4f,
            .spine = {-45, 0, 8},
            .head = {30, 0, 0},
            .armL = {-100, 0, -40},
            .armR = {30, 0, 60},
            .foreArmL = {-10, 0, 0},
            .foreArmR = {-20, 0, 0},
            .legL = {-85, 0, 0},
            .legR = {-60, 0, 10},
            .shinL = {5, 0, 0},
            .shinR = {90, 0, 0}};
    return Once("Runner.RollSlide", 2.4f,
                {{0, crouch}, {0.35f, slide}, {1.9f, slide}, {2.4f, crouch}});
}

AssetRef<AnimationClip> Step(bool left) {
    // The whole figure leans into the step from the feet, the outside leg pushing off.
    P lean = Legs({.body = {0, 0, 14},
                   .spine = {12, -8, 6},
                   .head = {-8, 0, -10},
                   .armL = {-30, 0, -35},
                   .armR = {30, 0, 20},
                   .foreArmL = {-50, 0, 0},
                   .foreArmR = {-60, 0, 0}},
                  strideR);
    lean.legR = {20, 0, 15};
    P::Keys keys = {{0, strideL}, {0.35f, lean}, {0.7f, lean}, {1.0f, strideL}};
    return left ? Once("Runner.StepLeft", 1.0f, keys)
                : Once("Runner.StepRight", 1.0f, P::Mirrored(keys));
}

AssetRef<AnimationClip> LookBack(bool left) {
    // Running on while looking back over the shoulder at what was hit.
    P::Keys keys;
    for (int i = 0; i <= 8; ++i) {
        float time = i * 0.3f;
        P p = (i % 2 == 0) ? strideL : strideR;
        float turn = (i == 0 || i == 8) ? 0.0f : 1.0f;
        p.spine = {10, -35 * turn, 0};
        p.head = {-5, -55 * turn, 0};
        keys.emplace_back(time, p);
    }
    return Once(left ? "Runner.LookBackLeft" : "Runner.LookBackRight", 2.4f,
                left ? keys : P::Mirrored(keys));
}

AssetRef<AnimationClip> Fall() {
    return Once(
        "Runner.Fall", 1.5f,
        {{0, strideL}, {0.4f, flail}, {0.8f, flail.Mirrored()}, {1.2f, flail}, {1.5f, reachDown}});
}

AssetRef<AnimationClip> DieFront() {
    // Face into the obstacle: thrown back, arms up, down on the back.
    P recoil{.spine = {-25, 0, 0},
             .head = {-35, 0, 0},
             .armL = {-150, 0, -40},
             .armR = {-150, 0, 40},
             .legL = {-30, 0, 0},
             .legR = {-10, 0, 0},
             .shinL = {40, 0, 0}};
    P onBack{.hipsY = 0.2f,
             .hips = {-88, 0, 0},
             .spine = {-4, 0, 0},
             .head = {20, 15, 0},
             .armL = {-160, 0, -60},
             .armR = {-170, 0, 55},
             .foreArmL = {-10, 0, 0},
             .foreArmR = {-10, 0, 0},
             .legL = {-20, 0, -8},
             .legR = {5, 0, 8},
             .shinL = {30, 0, 0}};
    return Once("Runner.DieFront", 3.0f,
                {{0, strideL}, {0.25f, recoil}, {1.1f, onBack}, {1.4f, onBack}, {3.0f, onBack}});
}

AssetRef<AnimationClip> DieBack() {
    // Tripped from behind: pitched forward onto the front, arms out to break the fall.
    P pitch{.spine = {45, 0, 0},
            .head = {-30, 0, 0},
            .armL = {-90, 0, -30},
            .armR = {-90, 0, 30},
            .legL = {30, 0, 0},
            .legR = {50, 0, 0},
            .shinL = {50, 0, 0},
            .shinR = {60, 0, 0}};
    P onFront{.hipsY = 0.22f,
              .hips = {88, 0, 0},
              .head = {-40, -20, 0},
              .armL = {-140, 0, -50},
              .armR = {-150, 0, 45},
              .foreArmL = {-40, 0, 0},
              .foreArmR = {-30, 0, 0},
              .legL = {5, 0, -6},
              .legR = {15, 0, 8},
              .shinR = {50, 0, 0}};
    return Once("Runner.DieBack", 3.0f,
                {{0, strideL}, {0.35f, pitch}, {1.1f, onFront}, {3.0f, onFront}});
}

AssetRef<AnimationClip> DieBackScene() {
    // Knocked off the track: spun round and down on the side.
    P spun = flail;
    spun.body = {0, 90, 20};
    P spunMore = flail.Mirrored();
    spunMore.body = {0, 180, 40};
    P onSide{.body = {0, 200, 0},
             .hipsY = 0.25f,
             .hips = {0, 0, -85},
             .head = {0, 0, 20},
             .armL = {-40, 0, -30},
             .armR = {-90, 0, 100},
             .legL = {-30, 0, 0},
             .legR = {10, 0, 0},
             .shinL = {70, 0, 0},
             .shinR = {30, 0, 0}};
    return Once("Runner.DieBackScene", 3.0f,
                {{0, strideL}, {0.3f, spun}, {0.6f, spunMore}, {1.2f, onSide}, {3.0f, onSide}});
}

AssetRef<AnimationClip> DieCatch() {
    // Caught by the chaser: a jolt, then hands up and the head down in defeat.
    P jolt{.spine = {-10, 0, 0},
           .head = {-25, 0, 0},
           .armL = {-60, 0, -70},
           .armR = {-60, 0, 70},
           .legL = {-20, 0, 0},
           .legR = {20, 0, 0}};
    P giveUp{.hipsY = 0.85f,
             .spine = {15, 0, 0},
             .head = {35, 0, 0},
             .armL = {-10, 0, -150},
             .armR = {-10, 0, 150},
             .foreArmL = {-25, 0, 0},
             .foreArmR = {-25, 0, 0},
             .legL = {-15, 0, -4},
             .legR = {-15, 0, 4},
             .shinL = {25, 0, 0},
             .shinR = {25, 0, 0}};
    P sag = giveUp;
    sag.head = {40, 10, 0};
    return Once("Runner.DieCatch", 3.0f,
                {{0, strideL}, {0.2f, jolt}, {0.9f, giveUp}, {2.0f, sag}, {3.0f, giveUp}});
}

AssetRef<AnimationClip> RunBonus() {
    // A dash on the bonus road with both arms raised.
    P::Keys keys;
    for (int i = 0; i <= 12; ++i) {
        P p = (i % 2 == 0) ? strideL : strideR;
        p.armL = {-160, 0, -25 - 10.0f * (i % 2)};
        p.armR = {-160, 0, 25 + 10.0f * ((i + 1) % 2)};
        p.foreArmL = p.foreArmR = {-15, 0, 0};
        keys.emplace_back(i * 0.25f, p);
    }
    return Once("Runner.RunBonus", 3.0f, keys);
}

AssetRef<AnimationClip> MenuAction() {
    // A wave at the player, then a fist pump.
    P waveOut{
        .spine = {0, 10, 0}, .head = {0, 10, 5}, .armR = {-10, 0, 150}, .foreArmR = {0, 0, 0}};
    P waveIn = waveOut;
    waveIn.armR = {-10, 0, 120};
    waveIn.foreArmR = {-30, 0, 0};
    P pump{.hipsY = 0.9f,
           .spine = {10, 0, 0},
           .armL = {20, 0, -10},
           .armR = {-60, 0, 20},
           .foreArmR = {-130, 0, 0},
           .shinL = {15, 0, 0},
           .shinR = {15, 0, 0}};
    return Once("Runner.MenuAction", 2.0f,
                {{0, stand},
                 {0.3f, waveOut},
                 {0.55f, waveIn},
                 {0.8f, waveOut},
                 {1.05f, waveIn},
                 {1.4f, pump},
                 {1.7f, pump},
                 {2.0f, stand}});
}

AssetRef<AnimationClip> MenuOhNo() {
    // Hands on the head and a shake of it.
    P handsUp{.spine = {8, 0, 0},
              .head = {10, 0, 0},
              .armL = {-150, 0, -50},
              .armR = {-150, 0, 50},
              .foreArmL = {-120, 0, 0},
              .foreArmR = {-120, 0, 0}};
    P shakeL = handsUp;
    shakeL.head = {10, -20, 0};
    P shakeR = handsUp;
    shakeR.head = {10, 20, 0};
    return Once("Runner.MenuOhNo", 2.0f,
                {{0, stand},
                 {0.3f, handsUp},
                 {0.6f, shakeL},
                 {0.9f, shakeR},
                 {1.2f, shakeL},
                 {1.5f, handsUp},
                 {2.0f, stand}});
}

}  // namespace

AssetRef<AnimationClip> Idle() {
    static const AssetRef<AnimationClip> clip =
        AnimationClipBuilder("Runner.Idle")
            .PositionAxis(hips, Axis::y, {{0, 0.95f}, {1.0f, 0.93f}, {2.0f, 0.95f}})
            .Rotation(spine, {{0, {2, 0, 0}}, {1.0f, {4, 0, 0}}, {2.0f, {2, 0, 0}}})
            .Rotation(head,
                      {{0, {0, 0, 0}}, {0.8f, {0, 18, 0}}, {1.2f, {0, 18, 0}}, {2.0f, {0, 0, 0}}})
            .Rotation(upperArmL, {{0, {0, 0, -6}}, {1.0f, {3, 0, -8}}, {2.0f, {0, 0, -6}}})
            .Rotation(upperArmR, {{0, {0, 0, 6}}, {1.0f, {3, 0, 8}}, {2.0f, {0, 0, 6}}})
            .Rotation(lowerArmL, {{0, {-12, 0, 0}}, {2.0f, {-12, 0, 0}}})
            .Rotation(lowerArmR, {{0, {-12, 0, 0}}, {2.0f, {-12, 0, 0}}})
            // Everything else stands straight, whatever the clip before left it.
            .Rotation("Body", {{0, {0, 0, 0}}})
            .Position("Body", {{0, {0, 0, 0}}})
            .Rotation(hips, {{0, {0, 0, 0}}})
            .Rotation(upperLegL, {{0, {0, 0, 0}}})
            .Rotation(upperLegR, {{0, {0, 0, 0}}})
            .Rotation(lowerLegL, {{0, {0, 0, 0}}})
            .Rotation(lowerLegR, {{0, {0, 0, 0}}})
            .Length(2.0f)
            .Loop()
            .Build();
    return clip;
}

AssetRef<AnimationClip> Run() {
    // One stride of 0.5 s: the left leg forward at 0, the right leg forward at 0.25.
    static const AssetRef<AnimationClip> clip =
        AnimationClipBuilder("Runner.Run")
            .PositionAxis(
                hips, Axis::y,
                {{0, 0.95f}, {0.125f, 1.03f}, {0.25f, 0.95f}, {0.375f, 1.03f}, {0.5f, 0.95f}})
            .Rotation(spine, {{0, {12, -6, 0}}, {0.25f, {12, 6, 0}}, {0.5f, {12, -6, 0}}})
            .Rotation(head, {{0, {-8, 4, 0}}, {0.25f, {-8, -4, 0}}, {0.5f, {-8, 4, 0}}})
            .Rotation(upperLegL, {{0, {-38, 0, 0}}, {0.25f, {30, 0, 0}}, {0.5f, {-38, 0, 0}}})
            .Rotation(upperLegR, {{0, {30, 0, 0}}, {0.25f, {-38, 0, 0}}, {0.5f, {30, 0, 0}}})
            .Rotation(lowerLegL, {{0, {20, 0, 0}},
                                  {0.125f, {70, 0, 0}},
                                  {0.25f, {35, 0, 0}},
                                  {0.375f, {10, 0, 0}},
                                  {0.5f, {20, 0, 0}}})
            .Rotation(lowerLegR, {{0, {35, 0, 0}},
                                  {0.125f, {10, 0, 0}},
                                  {0.25f, {20, 0, 0}},
                                  {0.375f, {70, 0, 0}},
                                  {0.5f, {35, 0, 0}}})
            .Rotation(upperArmL, {{0, {40, 0, -8}}, {0.25f, {-45, 0, -8}}, {0.5f, {40, 0, -8}}})
            .Rotation(upperArmR, {{0, {-45, 0, 8}}, {0.25f, {40, 0, 8}}, {0.5f, {-45, 0, 8}}})
            .Rotation(lowerArmL, {{0, {-70, 0, 0}}, {0.5f, {-70, 0, 0}}})
            .Rotation(lowerArmR, {{0, {-70, 0, 0}}, {0.5f, {-70, 0, 0}}})
            // The body's own turn and offset are driven too, so a run after a lean, a spin or a
            // hop stands the figure straight again.
            .Rotation("Body", {{0, {0, 0, 0}}})
            .Position("Body", {{0, {0, 0, 0}}})
            .Rotation(hips, {{0, {0, 0, 0}}})
            .Length(0.5f)
            .Loop()
            .Build();
    return clip;
}

std::vector<AssetRef<AnimationClip>> OnFoot() {
    static const std::vector<AssetRef<AnimationClip>> clips = [] {
        std::vector<AssetRef<AnimationClip>> made = {
            Idle(),         Run(),           JumpTuck(),  JumpStride(), JumpFlip(),
            JumpStar(),     RollTuck(),      RollSlide(), Step(true),   Step(false),
            LookBack(true), LookBack(false), Fall(),      DieFront(),   DieBack(),
            DieBackScene(), DieCatch(),      RunBonus(),  MenuAction(), MenuOhNo(),
        };
        return made;
    }();
    return clips;
}

void Register(AssetLibrary& assets) {
    for (const auto& clip : OnFoot()) assets.Add(clip);
    for (const auto& clip : Rides()) assets.Add(clip);
}

}  // namespace RunnerClips
