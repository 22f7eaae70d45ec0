#pragma once
// The runners' bodies, made in code: blocky articulated figures about 1.8 tall standing on
// y = 0 and facing +z, with named bones (Hips, Spine, Head, UpperArmL, LowerArmL, UpperLegL,
// LowerLegL, ... and R) that clips animate, and a colour scheme, hat or hair and accessory of
// their own so each reads at a glance.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"

class GameObject;
class World;

struct RunnerLook {
    std::string code;  // "001", "002", ...
    Color skin;
    Color top;
    Color trousers;
    Color shoes;
    Color hair;
    Color accent;  // cap, headphones, backpack
    int hat = 0;   // 0 cap, 1 beanie, 2 headphones, 3 bun, 4 a guard's peaked cap
    bool backpack = true;
};

class RunnerModel {
public:
    // The look of each runner code; unknown codes get the first.
    static const RunnerLook& LookOf(const std::string& code);
    // Builds a figure under `parent` (nullptr: the scene root). Its root is named `name`.
    static GameObject* Build(World& world, const RunnerLook& look, const std::string& name,
                             GameObject* parent = nullptr);
    // A bone or a part: an object at `offset` from its parent, with a box of `size` around
    // `meshOffset` from its pivot, in the figures' vertex-coloured material.
    static GameObject* Bone(World& world, GameObject* parent, const char* name, glm::vec3 offset,
                            glm::vec3 size, glm::vec3 meshOffset, const Color& color);
};
