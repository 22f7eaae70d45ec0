/*
 * Builds a controller in two phases. The chained calls only record names and options, each
 * applying to the latest layer or the latest transition in it, so a transition may name a state
 * that is added later. Build and BuildChecked then run an Assembly, which checks the records,
 * turns names into indices and collects each problem while leaving out or correcting the part
 * concerned. Build logs the problems and returns what remains; BuildChecked returns a controller
 * only when there were none.
 */
#include "platform/anim/AnimatorControllerBuilder.h"

#include <cmath>

#include <spdlog/spdlog.h>

namespace {

// Entry("states", 2) gives "/states/2"; joined to a layer's entry it becomes "/layers/0/states/2".
std::string Entry(std::string_view list, size_t index) {
    return "/" + std::string(list) + "/" + std::to_string(index);
}

// Triggers can only be tested for being set, bools for set or not set, and numbers only with the
// four comparisons. A mismatch would read a field of the value that its setter does not write.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    bool presence = mode == AnimatorConditionMode::isSet || mode == AnimatorConditionMode::isNotSet;
    switch (type) {
        case AnimatorParameterType::trigger:
            return mode == AnimatorConditionMode::isSet;
        case AnimatorParameterType::boolean:
            return presence;
        case AnimatorParameterType::floating:
        case AnimatorParameterType::integer:
            return !presence;
    }
    return false;
}

}  // namespace

// ---- recording ----------------------------------------------------------------------------

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string controllerName)
    : name(std::move(controllerName)) {}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddParameter(std::string parameter,
                                                                   AnimatorParameterType type,
                                                                   float number, bool flag) {
    parameters.push_back({std::move(parameter), type, number, flag});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string parameter) {
    return AddParameter(std::move(parameter), AnimatorParameterType::trigger, 0.0f, false);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string parameter, bool initial) {
    return AddParameter(std::move(parameter), AnimatorParameterType::boolean, 0.0f, initial);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string parameter, float initial) {
    return AddParameter(std::move(parameter), AnimatorParameterType::floating, initial, false);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string parameter, int initial) {
    // Defaults share one float field, which holds whole numbers exactly up to 16,777,216; larger
    // ones may be rounded.
    return AddParameter(std::move(parameter), AnimatorParameterType::integer,
                        static_cast<float>(initial), false);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string layerName) {
    layers.push_back({std::move(layerName), {}, {}, {}});
    return *this;
}

// Lets a controller with one layer skip the Layer call: the first state or transition creates
// "Base". The reference points into the vector, so it must not be kept across another Layer call.
AnimatorControllerBuilder::PendingLayer& AnimatorControllerBuilder::CurrentLayer() {
    if (layers.empty()) Layer("Base");
    return layers.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string stateName,
                                                            AssetRef<AnimationClip> clip,
                                                            AnimatorStateOptions options) {
    CurrentLayer().states.push_back({std::move(stateName), std::move(clip), options});
    return *this;
}

// The name is looked up only when building, so the state may be added afterwards. A second call
// for the same layer replaces the first.
AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string stateName) {
    CurrentLayer().defaultState = std::move(stateName);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to) {
    PendingTransition made;
    made.from = std::move(from);
    made.to = std::move(to);
    CurrentLayer().transitions.push_back(std::move(made));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AnyStateTransition(std::string to) {
    PendingTransition made;
    made.fromAnyState = true;
    made.to = std::move(to);
    CurrentLayer().transitions.push_back(std::move(made));
    return *this;
}

// Looks only in the newest layer, so a refinement right after Layer() counts as misuse even if an
// earlier layer has transitions. Misuse is recorded instead of stopping the chain, and it surfaces
// when building. The pointer is for immediate use, since adding a transition may move the list.
AnimatorControllerBuilder::PendingTransition* AnimatorControllerBuilder::LastTransition(
    const char* refinement) {
    if (!layers.empty() && !layers.back().transitions.empty()) {
        return &layers.back().transitions.back();
    }
    misuse.push_back(
        {"", "controller \"" + name + "\": " + refinement + "() comes before any transition"});
    return nullptr;
}

// Conditions add up: calling When for two parameters makes a transition that needs both.
AnimatorControllerBuilder& AnimatorControllerBuilder::When(std::string parameter) {
    if (auto* t = LastTransition("When")) {
        t->conditions.push_back({std::move(parameter), AnimatorConditionMode::isSet, 0.0f});
    }
    return *this;
}

// Fits bools only; on a trigger or a number, building drops the whole transition.
AnimatorControllerBuilder& AnimatorControllerBuilder::WhenNot(std::string parameter) {
    if (auto* t = LastTransition("WhenNot")) {
        t->conditions.push_back({std::move(parameter), AnimatorConditionMode::isNotSet, 0.0f});
    }
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::When(std::string parameter,
                                                           AnimatorConditionMode mode,
                                                           float threshold) {
    if (auto* t = LastTransition("When")) {
        t->conditions.push_back({std::move(parameter), mode, threshold});
    }
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalized) {
    if (auto* t = LastTransition("ExitTime")) {
        t->hasExitTime = true;
        t->exitTime = normalized;
    }
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Blend(float seconds) {
    if (auto* t = LastTransition("Blend")) t->duration = seconds;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::CanRestart() {
    if (auto* t = LastTransition("CanRestart")) t->canRestart = true;
    return *this;
}

// ---- checking and resolving ---------------------------------------------------------------

// Turns the recorded names into a controller, noting every problem on the way.
class AnimatorControllerBuilder::Assembly {
public:
    Assembly(const AnimatorControllerBuilder& recorded, std::vector<AnimationLoadError>& found)
        : builder(recorded), problems(found) {}

    // The order of the checks sets the order of the problems: misuse, the name, parameters, then
    // layers. Parameters must come before layers, because conditions are resolved to positions in
    // the checked list.
    AssetRef<AnimatorController> Make() {
        problems.insert(problems.end(), builder.misuse.begin(), builder.misuse.end());
        if (builder.name.empty()) problems.push_back({"/name", "a controller needs a name"});
        std::vector<AnimatorParameter> parameters = CheckParameters();
        std::vector<AnimatorLayer> layers;
        for (size_t i = 0; i < builder.layers.size(); ++i) {
            AnimatorLayer layer = MakeLayer(i, parameters);
            // An animator reads a layer's current state without checking that there is one, so
            // empty layers are dropped. Later layers move down: if layer 0 is empty, the recorded
            // layer 1 becomes index 0.
            if (!layer.states.empty()) layers.push_back(std::move(layer));
        }
        if (layers.empty()) Problem("/layers", "has no states");
        return std::make_shared<const AnimatorController>(builder.name, std::move(parameters),
                                                          std::move(layers));
    }

private:
    void Problem(std::string entry, const std::string& what) {
        problems.push_back({std::move(entry), "controller \"" + builder.name + "\": " + what});
    }

    // Keeps the first of each name. Dropping entries shifts the rest: from "a", "a", "b" the
    // result is "a", "b", and "b" has index 1. Messages still give the recorded position, 2 for
    // "b".
    std::vector<AnimatorParameter> CheckParameters() {
        std::vector<AnimatorParameter> kept;
        for (size_t i = 0; i < builder.parameters.size(); ++i) {
            const AnimatorParameter& parameter = builder.parameters[i];
            std::string where = "parameter " + std::to_string(i) + " (\"" + parameter.name + "\")";
            bool duplicate = false;
            for (const auto& earlier : kept) duplicate |= earlier.name == parameter.name;
            if (parameter.name.empty() || duplicate) {
                Problem(Entry("parameters", i),
                        where + (duplicate ? " is declared twice" : " has no name"));
                continue;
            }
            kept.push_back(parameter);
        }
        return kept;
    }

    // The two message prefixes are set first, because the Add methods build on them. All states go
    // in before the default and the transitions are resolved, so the order in which they were
    // recorded does not matter.
    AnimatorLayer MakeLayer(size_t index, const std::vector<AnimatorParameter>& parameters) {
        const PendingLayer& pending = builder.layers[index];
        AnimatorLayer layer;
        layer.name = pending.name;
        layerEntry = Entry("layers", index);
        layerWhere = "layer \"" + pending.name + "\"";
        for (size_t s = 0; s < pending.states.size(); ++s) AddState(layer, pending.states[s], s);
        if (layer.states.empty()) {
            Problem(layerEntry + "/states", layerWhere + " has no states");
            return layer;
        }
        layer.defaultState = 0;
        if (!pending.defaultState.empty()) {
            int found = FindState(layer, pending.defaultState);
            if (found < 0) {
                Problem(layerEntry + "/default", layerWhere + ": the default state \"" +
                                                     pending.defaultState + "\" does not exist");
            } else {
                layer.defaultState = found;
            }
        }
        for (size_t t = 0; t < pending.transitions.size(); ++t) {
            AddTransition(layer, pending.transitions[t], t, parameters);
        }
        return layer;
    }

    static int FindState(const AnimatorLayer& layer, const std::string& stateName) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == stateName) return static_cast<int>(i);
        }
        return -1;
    }

    void AddState(AnimatorLayer& layer, const PendingState& pending, size_t index) {
        std::string entry = layerEntry + Entry("states", index);
        std::string where = layerWhere + ", state \"" + pending.name + "\"";
        // The first state of a name stays, and transitions using that name lead to it. Unique
        // names make every lookup unambiguous.
        if (pending.name.empty() || FindState(layer, pending.name) >= 0) {
            Problem(entry, where + (pending.name.empty() ? " has no name" : " is declared twice"));
            return;
        }
        AnimatorState state;
        state.name = pending.name;
        state.clip = pending.clip;
        state.speed = pending.options.speed;
        // Written as a negation so that NaN, which fails every comparison, is caught too. The
        // state is kept at normal speed.
        if (!(state.speed >= 0.0f)) {
            Problem(entry + "/speed", where + ": the speed must be 0 or more");
            state.speed = 1.0f;
        }
        bool clipLoops = pending.clip && pending.clip->DefaultWrapMode() == WrapMode::loop;
        // An explicit option wins either way: false stops a looping clip from looping. Unset, the
        // clip's wrap mode decides, and a state without a clip does not loop.
        state.loop = pending.options.loop.value_or(clipLoops);
        layer.states.push_back(std::move(state));
    }

    // Any problem leaves out the whole transition, since nothing is added to the layer until the
    // last line.
    void AddTransition(AnimatorLayer& layer, const PendingTransition& pending, size_t index,
                       const std::vector<AnimatorParameter>& parameters) {
        std::string entry = layerEntry + Entry("transitions", index);
        std::string where = layerWhere + ", transition " + std::to_string(index) + " (" +
                            (pending.fromAnyState ? std::string("any state") : pending.from) +
                            " -> " + pending.to + ")";
        int from = pending.fromAnyState ? -1 : FindState(layer, pending.from);
        int to = FindState(layer, pending.to);
        if (!pending.fromAnyState && from < 0) {
            return Problem(entry + "/from", where + ": no state \"" + pending.from + "\"");
        }
        if (to < 0) return Problem(entry + "/to", where + ": no state \"" + pending.to + "\"");
        AnimatorTransition made;
        made.to = to;
        made.hasExitTime = pending.hasExitTime;
        made.exitTime = pending.exitTime;
        made.duration = pending.duration;
        made.canTransitionToSelf = pending.canRestart;
        if (!(made.duration >= 0.0f)) {
            return Problem(entry + "/blend", where + ": the blend must be 0 seconds or more");
        }
        // Checked only when an exit time is in use; otherwise the value is never compared.
        if (made.hasExitTime && !(made.exitTime >= 0.0f)) {
            return Problem(entry + "/exitTime", where + ": the exit time must be 0 or more");
        }
        // The animator treats an empty condition list as fulfilled, so such a transition would
        // fire at its first check.
        if (pending.conditions.empty() && !made.hasExitTime) {
            return Problem(entry, where + " has neither a condition nor an exit time");
        }
        for (size_t c = 0; c < pending.conditions.size(); ++c) {
            // Going on without the bad condition would leave a transition that fires more easily
            // than intended, so all of it is dropped.
            if (!AddCondition(made, pending.conditions[c], entry + Entry("when", c), where,
                              parameters)) {
                return;
            }
        }
        // `from` is -1 for an any-state transition, but it is used as an index only in the other
        // branch. Appending keeps the recorded order, which is the order of checking.
        auto& list =
            pending.fromAnyState ? layer.anyStateTransitions : layer.states[from].transitions;
        list.push_back(std::move(made));
    }

    bool AddCondition(AnimatorTransition& transition, const PendingCondition& pending,
                      const std::string& entry, const std::string& where,
                      const std::vector<AnimatorParameter>& parameters) {
        int found = -1;
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].name == pending.parameter) found = static_cast<int>(i);
        }
        if (found < 0) {
            Problem(entry, where + ": no parameter \"" + pending.parameter + "\"");
            return false;
        }
        if (!ModeFits(parameters[found].type, pending.mode)) {
            std::string type;
            FieldCodec<AnimatorParameterType>::ToText(parameters[found].type, type);
            Problem(entry, where + ": parameter \"" + pending.parameter + "\" is a " + type +
                               ", which this condition cannot test");
            return false;
        }
        // The index refers to the checked parameter list, the one the controller receives and the
        // animator's values follow.
        transition.conditions.push_back({found, pending.mode, pending.threshold});
        return true;
    }

    const AnimatorControllerBuilder& builder;
    std::vector<AnimationLoadError>& problems;
    // Both describe the layer being assembled and are overwritten by each MakeLayer call.
    std::string layerEntry;
    std::string layerWhere;
};

// The result is never null, even with problems: a builder without usable states gives a controller
// with no layers, on which an animator has nothing to step.
AssetRef<AnimatorController> AnimatorControllerBuilder::Build() const {
    std::vector<AnimationLoadError> problems;
    AssetRef<AnimatorController> made = Assembly(*this, problems).Make();
    for (const AnimationLoadError& problem : problems) {
        spdlog::error("animator {} (left out)", problem.ToString());
    }
    return made;
}

// All or nothing: one problem is enough to return null, and only the first found is reported. On
// success `error` is not written, so callers should test the returned reference.
AssetRef<AnimatorController> AnimatorControllerBuilder::BuildChecked(
    AnimationLoadError& error) const {
    std::vector<AnimationLoadError> problems;
    AssetRef<AnimatorController> made = Assembly(*this, problems).Make();
    if (problems.empty()) return made;
    error = problems.front();
    return nullptr;
}
