#pragma once
// One whole-body pose of a runner figure (see RunnerModel), as Euler degrees per bone, and the
// clips made of a row of them. A clip built from poses drives every bone, so each clip sets the
// whole figure and no pose is left over from the clip before.
//
// Directions (the figure faces +z, its left is -x): a positive x turn leans the spine forward,
// swings a limb backward (an upper leg's negative x lifts it forward) and bends a knee (positive)
// or an elbow (negative); a positive z turn leans toward the left; upper arms spread outward with
// negative z on the left and positive z on the right; a negative y turn looks left.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/WrapMode.h"

class AnimationClipBuilder;

struct RunnerPose {
    glm::vec3 body{0.0f};    // the whole figure, turned about its feet
    glm::vec3 bodyAt{0.0f};  // the whole figure's offset: a hop, a slide to the side
    float hipsY = 0.95f;     // height of the hips: 0.95 standing, lower crouching
    glm::vec3 hips{0.0f};    // the trunk and legs, turned about the hips (rolls, falls)
    glm::vec3 spine{0.0f};
    glm::vec3 head{0.0f};
    glm::vec3 armL{0.0f, 0.0f, -6.0f};
    glm::vec3 armR{0.0f, 0.0f, 6.0f};
    glm::vec3 foreArmL{-12.0f, 0.0f, 0.0f};
    glm::vec3 foreArmR{-12.0f, 0.0f, 0.0f};
    glm::vec3 legL{0.0f};
    glm::vec3 legR{0.0f};
    glm::vec3 shinL{0.0f};
    glm::vec3 shinR{0.0f};

    // The same pose reflected left for right.
    RunnerPose Mirrored() const;
    // A running stride's contact pose, the left (or right) leg reaching forward.
    static RunnerPose Stride(bool leftForward);

    using Keys = std::vector<std::pair<float, RunnerPose>>;  // (seconds, pose)
    // A clip through the poses, in time order, lasting `length` seconds.
    static AssetRef<AnimationClip> Clip(std::string name, float length, WrapMode wrap,
                                        const Keys& keys);
    // The curves of such a clip added to a clip being built, beside curves of other objects.
    static void AddTracks(AnimationClipBuilder& builder, const Keys& keys);
    // The same clip reflected left for right.
    static Keys Mirrored(const Keys& keys);
};
