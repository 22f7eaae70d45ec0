#pragma once
// Makes animator controllers in code:
//
//     auto camera = AnimatorControllerBuilder("CameraMenu")
//                       .Trigger("TriPlay").Trigger("TriReset")
//                       .State("CameraMenu", menuLoop)
//                       .State("CameraStart", startClip)
//                       .State("CameraMenuRun")
//                       .Transition("CameraMenu", "CameraStart").When("TriPlay").Blend(0.2f)
//                       .Transition("CameraStart", "CameraMenuRun").ExitTime(1.0f)
//                       .AnyStateTransition("CameraMenu").When("TriReset")
//                       .Build();
//
// States and transitions go to the layer begun last with Layer() (a first layer "Base" is begun
// by itself); the first state of a layer is its default unless DefaultState() says otherwise.
// When/WhenNot/ExitTime/Blend/CanRestart refine the transition added last. Build() logs each
// problem (naming the controller, layer, state or transition) and leaves the bad part out;
// BuildChecked() refuses the controller instead.
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationLoadError.h"
#include "platform/anim/AnimatorController.h"

// How a state plays its clip.
struct AnimatorStateOptions {
    float speed = 1.0f;
    std::optional<bool> loop;  // default: whether the clip's own wrap mode loops
};

class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string controllerName);

    AnimatorControllerBuilder& Trigger(std::string name);
    AnimatorControllerBuilder& Bool(std::string name, bool initial = false);
    AnimatorControllerBuilder& Float(std::string name, float initial = 0.0f);
    AnimatorControllerBuilder& Int(std::string name, int initial = 0);

    AnimatorControllerBuilder& Layer(std::string name);
    AnimatorControllerBuilder& State(std::string name, AssetRef<AnimationClip> clip = nullptr,
                                     AnimatorStateOptions options = {});
    AnimatorControllerBuilder& DefaultState(std::string name);

    AnimatorControllerBuilder& Transition(std::string from, std::string to);
    // From whatever state the layer is in (checked before the states' own transitions).
    AnimatorControllerBuilder& AnyStateTransition(std::string to);
    // A trigger has been fired, or a bool is true.
    AnimatorControllerBuilder& When(std::string parameter);
    // A bool is false.
    AnimatorControllerBuilder& WhenNot(std::string parameter);
    // A float or int compares with `threshold`.
    AnimatorControllerBuilder& When(std::string parameter, AnimatorConditionMode mode,
                                    float threshold);
    // Only once the state has played this far (1 = to the end of its clip).
    AnimatorControllerBuilder& ExitTime(float normalized = 1.0f);
    AnimatorControllerBuilder& Blend(float seconds);
    // An any-state transition that may also fire while in its own target, restarting it.
    AnimatorControllerBuilder& CanRestart();

    AssetRef<AnimatorController> Build() const;
    AssetRef<AnimatorController> BuildChecked(AnimationLoadError& error) const;

private:
    struct PendingCondition {
        std::string parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct PendingTransition {
        std::string from;  // "" with fromAnyState
        bool fromAnyState = false;
        std::string to;
        std::vector<PendingCondition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool canRestart = false;
    };
    struct PendingState {
        std::string name;
        AssetRef<AnimationClip> clip;
        AnimatorStateOptions options;
    };
    struct PendingLayer {
        std::string name;
        std::vector<PendingState> states;
        std::string defaultState;
        std::vector<PendingTransition> transitions;
    };
    class Assembly;

    AnimatorControllerBuilder& AddParameter(std::string name, AnimatorParameterType type,
                                            float number, bool flag);
    PendingLayer& CurrentLayer();
    PendingTransition* LastTransition(const char* refinement);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<PendingLayer> layers;
    std::vector<AnimationLoadError> misuse;  // refinements with no transition to refine
};
