#pragma once
// Runs an AnimatorController on its object: each layer is in one state, playing that state's
// clip on the object and the objects below it, and moves to another state when a transition's
// conditions hold (triggers, bools, floats, ints set by the game) or its clip has played far
// enough. Dialogs and panels open and close this way ("TriOpen", "TriClose"), and the camera
// plays its menu and start animations.
//
// Evaluated in the animation step (after every Update, before any LateUpdate), on game time times
// `speed` (real time with `unscaledTime`, for what must move while the game is paused): the states
// advance, at most one transition a layer fires (consuming the triggers it tested), the pose is
// written (a later layer overrides an earlier one where both drive a property), then clip events
// are sent. While a transition blends, the layer reports the state it leaves as current and checks
// no other transition; a trigger fired meanwhile stays set until a transition uses it or
// ResetTrigger. A disabled animator does nothing; on disable it returns to its default states with
// every parameter at its initial value, unless `keepStateOnDisable`. Bad names are logged and
// ignored.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEventQueue.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayhead.h"
#include "platform/anim/PoseBindings.h"
#include "platform/core/Behaviour.h"

class Animator : public Component<Animator> {
public:
    static constexpr const char* className = "Animator";

    AssetRef<AnimatorController> controller;
    float speed = 1.0f;               // multiplies every state's speed; 0 holds
    bool unscaledTime = false;        // run on real time, also while the game is paused
    bool keepStateOnDisable = false;  // keep states and parameters while disabled

    void Reflect(FieldVisitor& visitor) override;
    static void DeclareMethods(MethodTable<Animator>& table);

    // Parameters. A trigger stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;  // also tells whether a trigger is set
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Jumps to a state at once (no blend) at a normalized time of its clip; layer -1 takes the
    // first layer that has such a state. False (logged) when there is none.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // The state a layer is in ("" without a controller or for a bad layer); while blending, the
    // state it is leaving.
    std::string_view GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // Time in the current state over its clip's length (1 = one pass; clipless states count 1).
    float GetCurrentNormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // The state being blended to, or "".
    std::string_view GetNextStateName(int layer = 0) const;
    int LayerCount() const;

    // Finds the animated objects again and returns every layer to its default state with the
    // parameters at their initial values.
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AnimationUpdate() override;

private:
    struct LayerRuntime {
        int current = 0;
        ClipPlayhead currentHead;
        int next = -1;  // the state being blended to
        ClipPlayhead nextHead;
        float blendElapsed = 0.0f;
        float blendDuration = 0.0f;
        std::vector<int> bindings;  // per state: its clip's binding, or -1
    };
    struct ParameterValue {
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };

    // The runtime follows `controller`, however it was set; queries may build it, hence mutable.
    void EnsureRuntime() const;
    void ResetState() const;
    void BindIfNeeded();
    const LayerRuntime* RuntimeLayer(int layer, const char* asking) const;
    ParameterValue* FindValue(std::string_view name, AnimatorParameterType wanted,
                              const char* asking, bool triggerAsBool = false) const;

    void StepLayer(int layer, double seconds);
    void AdvanceState(int layer, int state, ClipPlayhead& head, double seconds);
    void CheckTransitions(int layer);
    bool Holds(const AnimatorTransition& transition, double normalized) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Fire(int layer, const AnimatorTransition& transition);
    void WriteLayer(int layer);
    const AnimationClip* ClipOf(int layer, int state) const;

    void SetTriggerNamed(std::string name) { SetTrigger(name); }
    void ResetTriggerNamed(std::string name) { ResetTrigger(name); }
    void SetBoolNamed(std::string name, bool value) { SetBool(name, value); }
    void SetFloatNamed(std::string name, float value) { SetFloat(name, value); }
    void SetIntegerNamed(std::string name, int value) { SetInteger(name, value); }
    bool PlayNamed(std::string state) { return Play(state); }
    std::string CurrentState() const { return std::string(GetCurrentStateName()); }

    mutable AssetRef<AnimatorController> built;  // what the runtime was made for
    mutable std::vector<LayerRuntime> layers;
    mutable std::vector<ParameterValue> values;
    PoseBindings poseBindings;
    mutable bool bindingsDirty = true;
    AnimationEventQueue events;
};
