/*
 * Plays one controller on one object. The object's own layer and parameter state is kept in lists
 * ordered like the controller's, so one index serves both. Setters and queries first go through
 * EnsureRuntime, which rebuilds these lists when the controller has changed. AnimationUpdate binds
 * clips if needed, then steps the layers in index order: playheads advance, a blend progresses or
 * transitions are checked, and the layer's pose is written. Events queued by the layers are sent
 * once, after the last of them.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

void Animator::Reflect(FieldVisitor& visitor) {
    visitor.Field("controller", controller);
    visitor.Field("speed", speed);
    visitor.Field("unscaledTime", unscaledTime);
    visitor.Field("keepStateOnDisable", keepStateOnDisable);
}

void Animator::DeclareMethods(MethodTable<Animator>& table) {
    table.Add("SetTrigger", &Animator::SetTriggerNamed);
    table.Add("ResetTrigger", &Animator::ResetTriggerNamed);
    table.Add("SetBool", &Animator::SetBoolNamed);
    table.Add("SetFloat", &Animator::SetFloatNamed);
    table.Add("SetInteger", &Animator::SetIntegerNamed);
    table.Add("Play", &Animator::PlayNamed);
    table.Add("CurrentState", &Animator::CurrentState);
}

// ---- runtime ----------------------------------------------------------------------------------

void Animator::EnsureRuntime() const {
    // Comparing references catches a controller assigned straight to the public field, at the next
    // call that needs the runtime. Assigning none empties both lists.
    if (built == controller) return;
    built = controller;
    layers.assign(controller ? controller->Layers().size() : 0, LayerRuntime{});
    values.assign(controller ? controller->Parameters().size() : 0, ParameterValue{});
    ResetState();
    bindingsDirty = true;  // made in the animation step, against the object's tree as it is then
}

// Both number fields are filled from the single default: an int declared as 3 is stored as 3.0 and
// gives integer 3. Bindings are kept, as they do not depend on the current state.
void Animator::ResetState() const {
    if (!built) return;
    const auto& parameters = built->Parameters();
    for (size_t i = 0; i < values.size(); ++i) {
        values[i].number = parameters[i].defaultNumber;
        values[i].integer = static_cast<int>(parameters[i].defaultNumber);
        values[i].flag = parameters[i].defaultFlag;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerRuntime& layer = layers[i];
        layer.current = built->Layers()[i].defaultState;
        layer.currentHead.Restart();
        // Drops a blend under way. Its playhead may keep old values, because Fire restarts it
        // before the next blend.
        layer.next = -1;
    }
}

// Stores one binding index per state, in state order, so WriteLayer can look it up by state. It
// must run before the layers are stepped.
void Animator::BindIfNeeded() {
    if (!bindingsDirty || !built) return;
    bindingsDirty = false;
    poseBindings.Reset(GetGameObject());
    const auto& definitions = built->Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& states = definitions[i].states;
        layers[i].bindings.resize(states.size());
        for (size_t s = 0; s < states.size(); ++s) {
            layers[i].bindings[s] = states[s].clip ? poseBindings.BindClip(*states[s].clip) : -1;
        }
    }
}

// EnsureRuntime resets only when the controller changed, so the reset is repeated for the usual
// case. The objects are bound again in the next animation step, not here.
void Animator::Rebind() {
    EnsureRuntime();
    ResetState();
    bindingsDirty = true;
}

const Animator::LayerRuntime* Animator::RuntimeLayer(int layer, const char* asking) const {
    EnsureRuntime();
    if (layer >= 0 && static_cast<size_t>(layer) < layers.size()) return &layers[layer];
    spdlog::error("{}: {}: the animator has no layer {} (it has {})", GetGameObject().Name(),
                  asking, layer, layers.size());
    return nullptr;
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
    return built->Layers()[layer].states[state].clip.get();
}

// ---- parameters -------------------------------------------------------------------------------

Animator::ParameterValue* Animator::FindValue(std::string_view name, AnimatorParameterType wanted,
                                              const char* asking, bool triggerAsBool) const {
    // Returns null after logging, which makes the setters do nothing and the getters answer false
    // or 0.
    EnsureRuntime();
    if (!built) {
        spdlog::error("{}: {}(\"{}\"): the animator has no controller", GetGameObject().Name(),
                      asking, name);
        return nullptr;
    }
    int index = built->FindParameter(name);
    if (index < 0) {
        spdlog::error("{}: {}(\"{}\"): controller \"{}\" has no such parameter",
                      GetGameObject().Name(), asking, name, built->Name());
        return nullptr;
    }
    AnimatorParameterType type = built->Parameters()[index].type;
    bool fits = type == wanted || (triggerAsBool && type == AnimatorParameterType::trigger);
    if (!fits) {
        std::string typeName;
        FieldCodec<AnimatorParameterType>::ToText(type, typeName);
        spdlog::error("{}: {}(\"{}\"): that parameter is a {}", GetGameObject().Name(), asking,
                      name, typeName);
        return nullptr;
    }
    return &values[index];
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* value = FindValue(name, AnimatorParameterType::trigger, "SetTrigger"))
        value->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* value = FindValue(name, AnimatorParameterType::trigger, "ResetTrigger")) {
        value->flag = false;
    }
}

void Animator::SetBool(std::string_view name, bool flag) {
    if (auto* value = FindValue(name, AnimatorParameterType::boolean, "SetBool"))
        value->flag = flag;
}

void Animator::SetFloat(std::string_view name, float number) {
    if (auto* value = FindValue(name, AnimatorParameterType::floating, "SetFloat")) {
        value->number = number;
    }
}

void Animator::SetInteger(std::string_view name, int integer) {
    if (auto* value = FindValue(name, AnimatorParameterType::integer, "SetInteger")) {
        value->integer = integer;
    }
}

bool Animator::GetBool(std::string_view name) const {
    // Reading a trigger as a bool tells whether it is set.
    auto* value = FindValue(name, AnimatorParameterType::boolean, "GetBool", true);
    return value && value->flag;
}

float Animator::GetFloat(std::string_view name) const {
    auto* value = FindValue(name, AnimatorParameterType::floating, "GetFloat");
    return value ? value->number : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    auto* value = FindValue(name, AnimatorParameterType::integer, "GetInteger");
    return value ? value->integer : 0;
}

// ---- states -----------------------------------------------------------------------------------

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureRuntime();
    // With two layers, -1 searches 0 to 1, while 1 searches only 1. A layer past the end skips the
    // loop and reaches the error below.
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? static_cast<int>(layers.size()) - 1 : layer;
    for (int i = first; i <= last && built && i < static_cast<int>(layers.size()); ++i) {
        int found = built->FindState(i, state);
        if (found < 0) continue;
        const AnimationClip* clip = ClipOf(i, found);
        layers[i].current = found;
        // A normalized time of 0.5 in a 2 second clip starts at 1 second; a state without a clip
        // starts at 0.
        layers[i].currentHead.Restart(clip ? normalizedTime * clip->Length() : 0.0);
        // Otherwise a blend under way would go on and replace the state just chosen. Parameters,
        // including set triggers, are left alone.
        layers[i].next = -1;
        return true;
    }
    spdlog::error("{}: Play(\"{}\", layer {}): the animator has no such state",
                  GetGameObject().Name(), state, layer);
    return false;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    const LayerRuntime* runtime = RuntimeLayer(layer, "GetCurrentStateName");
    if (!runtime) return {};
    return built->Layers()[layer].states[runtime->current].name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    return GetCurrentStateName(layer) == state;
}

float Animator::GetCurrentNormalizedTime(int layer) const {
    const LayerRuntime* runtime = RuntimeLayer(layer, "GetCurrentNormalizedTime");
    if (!runtime) return 0.0f;
    return static_cast<float>(runtime->currentHead.Normalized(ClipOf(layer, runtime->current)));
}

bool Animator::IsInTransition(int layer) const {
    const LayerRuntime* runtime = RuntimeLayer(layer, "IsInTransition");
    return runtime && runtime->next >= 0;
}

std::string_view Animator::GetNextStateName(int layer) const {
    const LayerRuntime* runtime = RuntimeLayer(layer, "GetNextStateName");
    if (!runtime || runtime->next < 0) return {};
    return built->Layers()[layer].states[runtime->next].name;
}

int Animator::LayerCount() const {
    EnsureRuntime();
    return static_cast<int>(layers.size());
}

// ---- the frame --------------------------------------------------------------------------------

void Animator::OnEnable() {
    // The objects below may have changed while this was disabled, so they are looked up afresh.
    // States and parameters are not touched here.
    bindingsDirty = true;
}

void Animator::OnDisable() {
    if (keepStateOnDisable) return;
    EnsureRuntime();
    ResetState();
}

void Animator::AnimationUpdate() {
    EnsureRuntime();
    if (!built) return;
    BindIfNeeded();
    float frame = unscaledTime ? Time().unscaledDeltaTime : Time().deltaTime;
    // A negative speed counts as 0. A frame of 0.02 s at speed 2 gives 0.04 s, at speed -1 it
    // gives 0.
    double seconds = static_cast<double>(frame) * std::max(0.0f, speed);
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) StepLayer(i, seconds);
    // Kept out of the loop because a handler may call Play or assign another controller, which can
    // change or rebuild `layers`.
    events.SendFrom(*this);
}

void Animator::AdvanceState(int layer, int state, ClipPlayhead& head, double seconds) {
    const AnimatorState& definition = built->Layers()[layer].states[state];
    // The state's speed multiplies time already scaled by the animator's: 0.04 s at state speed
    // 0.5 passes 0.02 s to the playhead.
    head.Advance(seconds * definition.speed, definition.clip, definition.loop, events);
}

void Animator::StepLayer(int layer, double seconds) {
    LayerRuntime& runtime = layers[layer];
    AdvanceState(layer, runtime.current, runtime.currentHead, seconds);
    // Decided once per step, so the step that ends a blend does not check the new state's
    // transitions; they wait for the next one.
    if (runtime.next >= 0) {
        AdvanceState(layer, runtime.next, runtime.nextHead, seconds);
        // Counts the animator's scaled time but neither state's own speed: a 0.2 s blend at
        // animator speed 2 takes 0.1 s of frame time, and at speed 0 it stands still.
        runtime.blendElapsed += static_cast<float>(seconds);
        if (runtime.blendElapsed >= runtime.blendDuration) {
            runtime.current = runtime.next;
            // Taking over the playhead lets the clip go on from where the blend brought it, not
            // from its start.
            runtime.currentHead = runtime.nextHead;
            runtime.next = -1;
        }
    } else {
        CheckTransitions(layer);
    }
    WriteLayer(layer);
}

void Animator::CheckTransitions(int layer) {
    const AnimatorLayer& definition = built->Layers()[layer];
    const LayerRuntime& runtime = layers[layer];
    // Read after this step's advance, so an exit time reached in this frame can fire in this
    // frame.
    double normalized = runtime.currentHead.Normalized(ClipOf(layer, runtime.current));
    for (const AnimatorTransition& transition : definition.anyStateTransitions) {
        // Without this, a bool condition that stays true would enter the same state again in every
        // step and hold its clip at the start.
        if (transition.to == runtime.current && !transition.canTransitionToSelf) continue;
        if (Holds(transition, normalized)) return Fire(layer, transition);
    }
    for (const AnimatorTransition& transition : definition.states[runtime.current].transitions) {
        if (Holds(transition, normalized)) return Fire(layer, transition);
    }
}

bool Animator::Holds(const AnimatorTransition& transition, double normalized) const {
    if (transition.hasExitTime && normalized < transition.exitTime) return false;
    // True for an empty list, so a transition without conditions depends on its exit time alone.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const ParameterValue& value = values[condition.parameter];
    bool integer = built->Parameters()[condition.parameter].type == AnimatorParameterType::integer;
    // Ints come from their own field and widen exactly, so 3 equals a threshold of 3.0. The two
    // flag modes ignore this number.
    double number = integer ? value.integer : value.number;
    switch (condition.mode) {
        case AnimatorConditionMode::isSet:
            return value.flag;
        case AnimatorConditionMode::isNotSet:
            return !value.flag;
        case AnimatorConditionMode::greater:
            return number > condition.threshold;
        case AnimatorConditionMode::less:
            return number < condition.threshold;
        case AnimatorConditionMode::equals:
            return number == condition.threshold;
        case AnimatorConditionMode::notEquals:
            return number != condition.threshold;
    }
    return false;
}

void Animator::Fire(int layer, const AnimatorTransition& transition) {
    // Triggers tested by this transition are used up; bools and numbers keep their values. The
    // layers share these values, so a later layer testing the same trigger in this step finds it
    // cleared.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (built->Parameters()[condition.parameter].type == AnimatorParameterType::trigger) {
            values[condition.parameter].flag = false;
        }
    }
    LayerRuntime& runtime = layers[layer];
    // The state entered starts now: its start events are due this frame.
    if (transition.duration > 0.0f) {
        // The old state stays current and keeps playing. With 0 elapsed, the new state has no
        // weight in this step's pose.
        runtime.next = transition.to;
        runtime.nextHead.Restart();
        runtime.blendElapsed = 0.0f;
        runtime.blendDuration = transition.duration;
        AdvanceState(layer, runtime.next, runtime.nextHead, 0.0);
    } else {
        runtime.current = transition.to;
        runtime.currentHead.Restart();
        AdvanceState(layer, runtime.current, runtime.currentHead, 0.0);
    }
}

void Animator::WriteLayer(int layer) {
    const LayerRuntime& runtime = layers[layer];
    const auto& states = built->Layers()[layer].states;
    // With 0.05 s elapsed of 0.2 s the blend is 0.25: the state being left weighs 0.75, the new
    // one 0.25.
    float blend = runtime.next >= 0 && runtime.blendDuration > 0.0f
                      ? std::clamp(runtime.blendElapsed / runtime.blendDuration, 0.0f, 1.0f)
                      : 0.0f;
    auto add = [&](int state, const ClipPlayhead& head, float weight) {
        const AnimatorState& definition = states[state];
        // Also keeps the -1 binding of a clipless state from reaching Accumulate.
        if (!definition.clip || weight <= 0.0f) return;
        poseBindings.Accumulate(runtime.bindings[state], *definition.clip,
                                head.SampleTime(*definition.clip, definition.loop), weight);
    };
    add(runtime.current, runtime.currentHead, 1.0f - blend);
    if (runtime.next >= 0) add(runtime.next, runtime.nextHead, blend);
    poseBindings.Apply();
}
