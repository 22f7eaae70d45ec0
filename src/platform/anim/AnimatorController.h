#pragma once
// A state machine for animators: parameters (triggers, flags, numbers), and layers of states that
// each play a clip, linked by transitions that fire on parameter conditions or when a clip has
// played far enough. Shared, read-only; make one with AnimatorControllerBuilder (code),
// AnimatorControllerJson (data) or OpenCloseController (the standard dialog).
//
// States, parameters and transitions refer to each other by index here; the builders resolve
// and check the names.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Asset.h"

enum class AnimatorParameterType { trigger, boolean, floating, integer };

constexpr auto EnumNames(AnimatorParameterType) {
    return std::to_array<std::string_view>({"trigger", "bool", "float", "int"});
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::trigger;
    float defaultNumber = 0.0f;  // floats and ints (whole numbers)
    bool defaultFlag = false;    // bools
};

enum class AnimatorConditionMode { isSet, isNotSet, greater, less, equals, notEquals };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::isSet;
    float threshold = 0.0f;  // for the comparisons
};

struct AnimatorTransition {
    int to = 0;                                 // state index in the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the state it leaves (1 = one pass)
    float duration = 0.0f;             // seconds of blending into the next state
    bool canTransitionToSelf = false;  // any-state transitions only: may restart the state
};

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;  // none: the state animates nothing
    float speed = 1.0f;
    bool loop = false;                            // else plays once and holds its last pose
    std::vector<AnimatorTransition> transitions;  // checked in order
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;  // at least one
    int defaultState = 0;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the state's own
};

class AnimatorController : public Asset {
public:
    AnimatorController(std::string controllerName, std::vector<AnimatorParameter> parameterList,
                       std::vector<AnimatorLayer> layerList);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return layers; }

    // Index by name, or -1.
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

private:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

using AnimatorControllerRef = AssetRef<AnimatorController>;
