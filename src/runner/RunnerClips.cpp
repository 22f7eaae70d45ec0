#include "runner/RunnerClips.h"

#include "platform/anim/AnimationClipBuilder.h"
#include "platform/content/AssetLibrary.h"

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
            .Length(0.5f)
            .Loop()
            .Build();
    return clip;
}

void Register(AssetLibrary& assets) {
    assets.Add(Idle());
    assets.Add(Run());
}

}  // namespace RunnerClips
