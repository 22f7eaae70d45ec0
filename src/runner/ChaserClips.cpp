/*
 * Builds the chaser's animation clips from timed whole-body poses. Each clip function lists key
 * poses for the guard and for the dog and passes both to Clip, which lets RunnerPose::AddTracks
 * and AddDog fill one builder. AddDog turns the dog's poses into one curve per bone, under paths
 * that must match the names and nesting ChaserModel builds. GuardStride(true) and Reach() open
 * Run, Jump ends in them, and Fall, Stan and Attack start from them, so these clips join without a
 * jolt.
 */
#include "runner/ChaserClips.h"

#include <string>
#include <utility>

#include "platform/anim/AnimationClipBuilder.h"
#include "platform/content/AssetLibrary.h"
#include "runner/RunnerPose.h"

namespace ChaserClips {

namespace {

using Builder = AnimationClipBuilder;
using P = RunnerPose;

// One whole-body pose of the dog, Euler degrees per bone (the same directions as a runner's:
// a positive x turn swings a leg backward, tips the torso nose down, raises the tail).
struct DogPose {
    // Equals the offset ChaserModel gives the Torso bone. Leaps and crouches go here because the
    // Dog object itself has no track.
    glm::vec3 torsoAt{0.0f, 0.56f, 0.0f};  // the torso's place: height, a leap forward
    glm::vec3 torso{0.0f};
    glm::vec3 neck{0.0f};
    glm::vec3 head{0.0f};
    glm::vec3 tail{30.0f, 0.0f, 0.0f};
    glm::vec3 legFL{0.0f}, legFR{0.0f}, legBL{0.0f}, legBR{0.0f};
};
using DogKeys = std::vector<std::pair<float, DogPose>>;

// The member pointer picks one bone's angles out of each pose, giving that bone a key at each
// pose's time.
void DogRotation(Builder& builder, const char* path, const DogKeys& keys,
                 glm::vec3 DogPose::*bone) {
    std::vector<Builder::Key<glm::vec3>> curve;
    for (const auto& [time, pose] : keys) curve.push_back({time, pose.*bone});
    builder.Rotation(path, curve);
}

// A field that a pose leaves out is still keyed, at its default. From Reach() to Sitting() the
// neck therefore goes from 0 to -10, although Reach() does not set it.
void AddDog(Builder& builder, const DogKeys& keys) {
    std::vector<Builder::Key<glm::vec3>> at;
    for (const auto& [time, pose] : keys) at.push_back({time, pose.torsoAt});
    builder.Position("Dog/Torso", at);
    DogRotation(builder, "Dog/Torso", keys, &DogPose::torso);
    DogRotation(builder, "Dog/Torso/Neck", keys, &DogPose::neck);
    DogRotation(builder, "Dog/Torso/Neck/Head", keys, &DogPose::head);
    DogRotation(builder, "Dog/Torso/Tail", keys, &DogPose::tail);
    DogRotation(builder, "Dog/Torso/LegFL", keys, &DogPose::legFL);
    DogRotation(builder, "Dog/Torso/LegFR", keys, &DogPose::legFR);
    DogRotation(builder, "Dog/Torso/LegBL", keys, &DogPose::legBL);
    DogRotation(builder, "Dog/Torso/LegBR", keys, &DogPose::legBR);
}

// The two lists need not share times: IdleStart has five guard keys and nine dog keys. In each
// clip here both lists end exactly at `length`; keep that when retiming, so that neither figure is
// cut off or stops early.
AssetRef<AnimationClip> Clip(const char* name, float length, WrapMode wrap, const P::Keys& guard,
                             const DogKeys& dog) {
    Builder builder(name);
    RunnerPose::AddTracks(builder, guard);
    AddDog(builder, dog);
    return builder.Length(length).Wrap(wrap).Build();
}

// The guard's stride with the torch held out ahead in his right hand.
P GuardStride(bool leftForward) {
    P p = P::Stride(leftForward);
    // Replaces the stride's own right arm: it stays forward and swings just 15 degrees, between
    // -70 and -55.
    p.armR = {leftForward ? -70.0f : -55.0f, 0, 10};
    p.foreArmR = {-35, 0, 0};
    return p;
}

// The dog's gallop: reaching (front legs ahead, hind legs behind) and gathered.
DogPose Reach() {
    return {.torsoAt = {0, 0.6f, 0},
            .torso = {-6, 0, 0},
            .head = {8, 0, 0},
            .tail = {20, 0, 0},
            .legFL = {-50, 0, 0},
            .legFR = {-38, 0, 0},
            .legBL = {45, 0, 0},
            .legBR = {35, 0, 0}};
}
// Against Reach(), the torso sinks from 0.6 to 0.52 and tips from -6 to 6. In both poses the two
// legs of a pair stay 10 to 12 degrees apart, so they do not move as one.
DogPose Gathered() {
    return {.torsoAt = {0, 0.52f, 0},
            .torso = {6, 0, 0},
            .head = {-6, 0, 0},
            .tail = {35, 0, 0},
            .legFL = {38, 0, 0},
            .legFR = {48, 0, 0},
            .legBL = {-40, 0, 0},
            .legBR = {-50, 0, 0}};
}
// The legs hang from the tilted torso, so their angles add to its -28: the front legs end at 26 -
// 28 = -2, almost upright, and the hind legs at -70 - 28 = -98, stretched forward along the
// ground. Changing the torso's tilt means correcting all four legs.
DogPose Sitting() {
    return {.torsoAt = {0, 0.42f, -0.08f},
            .torso = {-28, 0, 0},
            .neck = {-10, 0, 0},
            .head = {18, 0, 0},
            .tail = {40, 0, 0},
            .legFL = {26, 0, 0},
            .legFR = {26, 0, 0},
            .legBL = {-70, 0, 0},
            .legBR = {-70, 0, 0}};
}

// The last key repeats the first, so the loop has no seam; the opposite stride falls at the
// midpoint, 0.15 s.
AssetRef<AnimationClip> Run() {
    return Clip("Chaser.Run", 0.3f, WrapMode::loop,
                {{0, GuardStride(true)}, {0.15f, GuardStride(false)}, {0.3f, GuardStride(true)}},
                {{0, Reach()}, {0.15f, Gathered()}, {0.3f, Reach()}});
}

// Crouch at 0, airborne from 0.15 to 0.45 s by keying the same pose twice, then the first pose of
// Run at 0.6 s.
AssetRef<AnimationClip> Jump() {
    const P crouch{.hipsY = 0.74f,
                   .spine = {26, 0, 0},
                   .armL = {30, 0, -12},
                   .armR = {-40, 0, 12},
                   .foreArmL = {-20, 0, 0},
                   .foreArmR = {-40, 0, 0},
                   .legL = {-45, 0, -4},
                   .legR = {-45, 0, 4},
                   .shinL = {70, 0, 0},
                   .shinR = {70, 0, 0}};
    const P air{.hipsY = 1.0f,
                .spine = {10, 0, 0},
                .head = {-10, 0, 0},
                .armL = {-120, 0, -30},
                .armR = {-90, 0, 25},
                .foreArmL = {-40, 0, 0},
                .foreArmR = {-30, 0, 0},
                .legL = {-70, 0, -4},
                .legR = {-20, 0, 4},
                .shinL = {90, 0, 0},
                .shinR = {60, 0, 0}};
    const DogPose leap{.torsoAt = {0, 0.7f, 0},
                       .torso = {-12, 0, 0},
                       .head = {10, 0, 0},
                       .tail = {5, 0, 0},
                       .legFL = {-75, 0, 0},
                       .legFR = {-70, 0, 0},
                       .legBL = {65, 0, 0},
                       .legBR = {60, 0, 0}};
    // Gathered() lowered from 0.52 to 0.46, so the dog's leap to 0.7 starts from a visible dip.
    DogPose coil = Gathered();
    coil.torsoAt.y = 0.46f;
    return Clip("Chaser.Jump", 0.6f, WrapMode::once,
                {{0, crouch}, {0.15f, air}, {0.45f, air}, {0.6f, GuardStride(true)}},
                {{0, coil}, {0.15f, leap}, {0.45f, leap}, {0.6f, Reach()}});
}

// Reaches the flailing pose at 0.2 s and keys it again at the end, so the clip finishes there and
// not in a stride. Opposite z turns on left and right limbs spread them outward.
AssetRef<AnimationClip> Fall() {
    const P flail{.spine = {-4, 0, 0},
                  .head = {-14, 0, 0},
                  .armL = {-140, 0, -35},
                  .armR = {-110, 0, 40},
                  .foreArmL = {-20, 0, 0},
                  .foreArmR = {-30, 0, 0},
                  .legL = {-40, 0, -6},
                  .legR = {20, 0, 6},
                  .shinL = {60, 0, 0},
                  .shinR = {40, 0, 0}};
    const DogPose sprawl{.torsoAt = {0, 0.58f, 0},
                         .torso = {-4, 0, 6},
                         .head = {-12, 0, 0},
                         .tail = {10, 0, 0},
                         .legFL = {-35, 0, -20},
                         .legFR = {-35, 0, 20},
                         .legBL = {30, 0, -15},
                         .legBR = {30, 0, 15}};
    return Clip("Chaser.Fall", 0.45f, WrapMode::once,
                {{0, GuardStride(true)}, {0.2f, flail}, {0.45f, flail}},
                {{0, Reach()}, {0.2f, sprawl}, {0.45f, sprawl}});
}

AssetRef<AnimationClip> Stan() {
    // Pulled up short: a stagger, then hands on the cap and a shake of the head; the dog sits
    // and barks.
    const P halt{.spine = {-10, 0, 0},
                 .head = {-12, 0, 0},
                 .armL = {-40, 0, -30},
                 .armR = {-50, 0, 30},
                 .foreArmL = {-50, 0, 0},
                 .foreArmR = {-40, 0, 0},
                 .legL = {-20, 0, -4},
                 .legR = {15, 0, 4},
                 .shinL = {15, 0, 0},
                 .shinR = {20, 0, 0}};
    P dazed{.spine = {6, 0, 0},
            .head = {8, -16, 6},
            .armL = {-150, 0, -40},
            .armR = {-40, 0, 20},
            .foreArmL = {-110, 0, 0},
            .foreArmR = {-30, 0, 0},
            .legL = {0, 0, -6},
            .legR = {0, 0, 6}};
    // The same pose with the head's turn and roll mirrored; alternating the two at 0.7, 1.0 and
    // 1.3 s makes the shake.
    P dazedOther = dazed;
    dazedOther.head = {8, 16, -6};
    DogPose bark = Sitting();
    // The head goes from Sitting()'s 18 to -4, lifting the nose 22 degrees; the sitting key at
    // 0.85 s separates the two barks.
    bark.head = {-4, 0, 0};
    return Clip("Chaser.Stan", 1.5f, WrapMode::once,
                {{0, GuardStride(true)},
                 {0.3f, halt},
                 {0.7f, dazed},
                 {1.0f, dazedOther},
                 {1.3f, dazed},
                 {1.5f, dazed}},
                {{0, Reach()},
                 {0.3f, Sitting()},
                 {0.7f, bark},
                 {0.85f, Sitting()},
                 {1.0f, bark},
                 {1.5f, Sitting()}});
}

AssetRef<AnimationClip> Attack() {
    // A lunge of nearly two units with both arms out, the dog leaping at the runner's heels,
    // ending in a hold.
    P reach{.bodyAt = {0, 0, 0.9f},
            .spine = {30, 0, 0},
            .head = {-20, 0, 0},
            .armL = {-95, 0, -6},
            .armR = {-95, 0, 6},
            .foreArmL = {-10, 0, 0},
            .foreArmR = {-10, 0, 0},
            .legL = {-50, 0, 0},
            .legR = {35, 0, 0},
            .shinL = {30, 0, 0},
            .shinR = {20, 0, 0}};
    P hold = reach;
    // Twice the first reach: the body is 0.9 ahead at 0.3 s and 1.8 ahead at 0.6 s, then stays.
    hold.bodyAt = {0, 0, 1.8f};
    hold.spine = {18, 0, 0};
    hold.armL = {-80, 0, -2};
    hold.armR = {-80, 0, 2};
    hold.foreArmL = hold.foreArmR = {-35, 0, 0};
    hold.legL = {-20, 0, 0};
    hold.legR = {20, 0, 0};
    DogPose pounce{.torsoAt = {0, 0.8f, 1.0f},
                   .torso = {-20, 0, 0},
                   .head = {12, 0, 0},
                   .tail = {10, 0, 0},
                   .legFL = {-90, 0, 0},
                   .legFR = {-85, 0, 0},
                   .legBL = {60, 0, 0},
                   .legBR = {55, 0, 0}};
    DogPose tug = Gathered();
    // Measured from the Dog object, which ChaserModel places 0.15 ahead, so the torso ends 1.85
    // ahead, level with the guard's 1.8.
    tug.torsoAt = {0, 0.5f, 1.7f};
    tug.torso = {-10, 0, 0};
    tug.head = {30, 0, 0};
    return Clip("Chaser.Attack", 0.9f, WrapMode::once,
                {{0, GuardStride(true)}, {0.3f, reach}, {0.6f, hold}, {0.9f, hold}},
                {{0, Reach()}, {0.3f, pounce}, {0.6f, tug}, {0.9f, tug}});
}

// Both lists begin and end in the same pose, which closes the loop.
AssetRef<AnimationClip> IdleStart() {
    // On the beat: weight on one leg, torch swinging, a look up and down the street; the dog
    // sits, wags and turns its head with him.
    P stand{.spine = {2, 0, 0},
            .armL = {0, 0, -8},
            .armR = {-20, 0, 10},
            .foreArmL = {-15, 0, 0},
            .foreArmR = {-40, 0, 0}};
    P lookLeft = stand;
    lookLeft.head = {0, -30, 0};
    lookLeft.armR = {-35, 0, 12};
    P lookRight = stand;
    lookRight.head = {0, 28, 0};
    lookRight.hipsY = 0.93f;
    DogPose wagLeft = Sitting();
    wagLeft.tail = {40, -30, 0};
    wagLeft.head = {10, -25, 0};
    DogPose wagRight = Sitting();
    wagRight.tail = {40, 30, 0};
    wagRight.head = {10, 25, 0};
    return Clip("Chaser.IdleStart", 2.0f, WrapMode::loop,
                {{0, stand}, {0.6f, lookLeft}, {1.0f, stand}, {1.5f, lookRight}, {2.0f, stand}},
                {{0, Sitting()},
                 {0.25f, wagLeft},
                 {0.5f, wagRight},
                 {0.75f, wagLeft},
                 {1.0f, Sitting()},
                 {1.25f, wagRight},
                 {1.5f, wagLeft},
                 {1.75f, wagRight},
                 {2.0f, Sitting()}});
}

}  // namespace

std::vector<AssetRef<AnimationClip>> All() {
    // Built on the first call; later calls return a copy of this list and build no clips again.
    static const std::vector<AssetRef<AnimationClip>> clips = {Run(),  Jump(),   Fall(),
                                                               Stan(), Attack(), IdleStart()};
    return clips;
}

void Register(AssetLibrary& assets) {
    for (const auto& clip : All()) assets.Add(clip);
}

}  // namespace ChaserClips
