/*
 * Turns rows of whole-body poses into animation curves. Clip passes its keys to AddTracks, which
 * splits every pose into a position track for the body, a height track for the hips and a rotation
 * track per bone, then Clip sets length and wrap mode. Mirroring happens on the poses, before any
 * curve exists.
 */
#include "runner/RunnerPose.h"

#include "platform/anim/AnimationClipBuilder.h"

namespace {

using Builder = AnimationClipBuilder;
using Axis = AnimationClipBuilder::Axis;

// Paths from the object holding the player (see RunnerModel).
constexpr const char* bodyPath = "Body";
// A path spells out every parent, so moving or renaming a bone in RunnerModel changes the paths of
// all bones below it.
constexpr const char* hipsPath = "Body/Hips";
constexpr const char* spinePath = "Body/Hips/Spine";
constexpr const char* headPath = "Body/Hips/Spine/Head";
constexpr const char* armLPath = "Body/Hips/Spine/UpperArmL";
constexpr const char* armRPath = "Body/Hips/Spine/UpperArmR";
constexpr const char* foreArmLPath = "Body/Hips/Spine/UpperArmL/LowerArmL";
constexpr const char* foreArmRPath = "Body/Hips/Spine/UpperArmR/LowerArmR";
constexpr const char* legLPath = "Body/Hips/UpperLegL";
constexpr const char* legRPath = "Body/Hips/UpperLegR";
constexpr const char* shinLPath = "Body/Hips/UpperLegL/LowerLegL";
constexpr const char* shinRPath = "Body/Hips/UpperLegR/LowerLegR";

// Reflection across the x = 0 plane keeps turns about x and reverses those about y and z: {40, 0,
// -8} becomes {40, 0, 8}.
glm::vec3 Reflect(glm::vec3 euler) {
    return {euler.x, -euler.y, -euler.z};
}

// The member pointer selects the bone, so one function serves all the rotation tracks.
void Rotation(Builder& builder, const char* path, const RunnerPose::Keys& keys,
              glm::vec3 RunnerPose::*bone) {
    std::vector<Builder::Key<glm::vec3>> curve;
    curve.reserve(keys.size());
    for (const auto& [time, pose] : keys) curve.push_back({time, pose.*bone});
    builder.Rotation(path, curve);
}

}  // namespace

// Trunk bones are reflected in place, while limbs also change sides. The values are read from this
// pose, not from m, so the swap never picks up a limb already overwritten. hipsY has no side and
// arrives with the copy; a new field with a side needs its own line here.
RunnerPose RunnerPose::Mirrored() const {
    RunnerPose m = *this;
    m.body = Reflect(body);
    m.bodyAt = {-bodyAt.x, bodyAt.y, bodyAt.z};
    m.hips = Reflect(hips);
    m.spine = Reflect(spine);
    m.head = Reflect(head);
    m.armL = Reflect(armR);
    m.armR = Reflect(armL);
    m.foreArmL = Reflect(foreArmR);
    m.foreArmR = Reflect(foreArmL);
    m.legL = Reflect(legR);
    m.legR = Reflect(legL);
    m.shinL = Reflect(shinR);
    m.shinR = Reflect(shinL);
    return m;
}

// Written for the left leg forward: that leg is at -38 while the left arm swings back to 40 and
// the right arm forward to -45. The other contact is its reflection.
RunnerPose RunnerPose::Stride(bool leftForward) {
    RunnerPose p;
    p.spine = {12, -6, 0};
    p.head = {-8, 4, 0};
    p.legL = {-38, 0, 0};
    p.legR = {30, 0, 0};
    p.shinL = {20, 0, 0};
    p.shinR = {35, 0, 0};
    p.armL = {40, 0, -8};
    p.armR = {-45, 0, 8};
    p.foreArmL = p.foreArmR = {-70, 0, 0};
    return leftForward ? p : p.Mirrored();
}

RunnerPose::Keys RunnerPose::Mirrored(const Keys& keys) {
    Keys mirrored;
    mirrored.reserve(keys.size());
    for (const auto& [time, pose] : keys) mirrored.emplace_back(time, pose.Mirrored());
    return mirrored;
}

void RunnerPose::AddTracks(AnimationClipBuilder& builder, const Keys& keys) {
    std::vector<Builder::Key<glm::vec3>> at;
    std::vector<Builder::Key<float>> hipsY;
    for (const auto& [time, pose] : keys) {
        at.push_back({time, pose.bodyAt});
        hipsY.push_back({time, pose.hipsY});
    }
    builder.Position(bodyPath, at);
    // Only the height is keyed; the hips' x and z get no curve here.
    builder.PositionAxis(hipsPath, Axis::y, hipsY);
    Rotation(builder, bodyPath, keys, &RunnerPose::body);
    Rotation(builder, hipsPath, keys, &RunnerPose::hips);
    Rotation(builder, spinePath, keys, &RunnerPose::spine);
    Rotation(builder, headPath, keys, &RunnerPose::head);
    Rotation(builder, armLPath, keys, &RunnerPose::armL);
    Rotation(builder, armRPath, keys, &RunnerPose::armR);
    Rotation(builder, foreArmLPath, keys, &RunnerPose::foreArmL);
    Rotation(builder, foreArmRPath, keys, &RunnerPose::foreArmR);
    Rotation(builder, legLPath, keys, &RunnerPose::legL);
    Rotation(builder, legRPath, keys, &RunnerPose::legR);
    Rotation(builder, shinLPath, keys, &RunnerPose::shinL);
    Rotation(builder, shinRPath, keys, &RunnerPose::shinR);
}

AssetRef<AnimationClip> RunnerPose::Clip(std::string name, float length, WrapMode wrap,
                                         const Keys& keys) {
    Builder builder(std::move(name));
    AddTracks(builder, keys);
    return builder.Length(length).Wrap(wrap).Build();
}
