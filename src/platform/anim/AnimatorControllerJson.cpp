/*
 * Turns the JSON description of an animator controller into a controller by driving an
 * AnimatorControllerBuilder. ParseText deals with the syntax and hands the parsed value to Parse,
 * which runs a fresh ControllerReader over it. The reader checks the shape of each value before
 * passing it to the builder, taking parameters first and then each layer with its states, default
 * and transitions. A failing step fills the caller's shared error and returns false or nullptr,
 * which is passed straight up, so the first problem ends the reading. Whether the names used in
 * transitions and conditions exist is left to the builder's BuildChecked.
 */
#include "platform/anim/AnimatorControllerJson.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClipJson.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/FieldType.h"

namespace {

using Json = nlohmann::json;

// Stops at the first member that is not in the list and puts its name in `unknown`, which is
// otherwise left as it was. An absent member is no problem here, so callers test for the required
// ones themselves.
bool OnlyMembers(const Json& object, std::initializer_list<std::string_view> allowed,
                 std::string& unknown) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            unknown = key;
            return false;
        }
    }
    return true;
}

// Joins the names for an error text, with the separator in front of each name but the first: name,
// type and default become "name, type, default".
std::string Listed(std::initializer_list<std::string_view> allowed) {
    std::string text;
    for (std::string_view name : allowed) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

// Reads one controller description into a builder, stopping at the first problem of shape;
// the builder then checks the names.
class ControllerReader {
public:
    // Keeps the context's pointer and a reference to the caller's error, so both must outlive the
    // reader.
    ControllerReader(const TextContext* context, AnimationLoadError& problem)
        : assets(context), error(problem) {}

    AssetRef<AnimatorController> Read(const Json& data);

private:
    // Returns false so that a caller can record a problem and leave in one statement. `entry` is
    // the slash-separated path to the offending value, such as "/layers/0/states/2/name". The
    // controller's name goes in front of the message once Read has accepted one; until then `name`
    // is empty and the message stands alone.
    bool Fail(std::string entry, const std::string& what) {
        error.entry = std::move(entry);
        error.what = name.empty() ? what : "controller \"" + name + "\": " + what;
        return false;
    }
    // Points the error at the unknown member itself: "sped" in the state at "/states/1" is
    // reported at "/states/1/sped", along with the names that are accepted. `where` is joined
    // directly to the message, so it must end in its own colon and space or be empty.
    bool CheckMembers(const Json& object, const std::string& entry, const std::string& where,
                      std::initializer_list<std::string_view> allowed) {
        std::string unknown;
        if (OnlyMembers(object, allowed, unknown)) return true;
        return Fail(entry + "/" + unknown,
                    where + "unknown member \"" + unknown + "\" (" + Listed(allowed) + ")");
    }
    bool ReadParameters(const Json& list, AnimatorControllerBuilder& builder);
    bool ReadParameter(const Json& item, const std::string& entry,
                       AnimatorControllerBuilder& builder);
    bool ReadLayer(const Json& layer, const std::string& entry, AnimatorControllerBuilder& builder);
    bool ReadState(const Json& state, const std::string& entry, AnimatorControllerBuilder& builder);
    bool ReadClip(const Json& clip, const std::string& entry, const std::string& where,
                  AssetRef<AnimationClip>& out);
    bool ReadTransition(const Json& transition, const std::string& entry,
                        AnimatorControllerBuilder& builder);
    bool ReadCondition(const Json& condition, const std::string& entry, const std::string& where,
                       AnimatorControllerBuilder& builder);

    // May be null; ReadClip then fails for a clip given by name but still reads one described in
    // place.
    const TextContext* assets;
    AnimationLoadError& error;
    // Fail for the use of Read, which returns an asset and not a bool.
    AssetRef<AnimatorController> Refuse(std::string entry, const std::string& what) {
        Fail(std::move(entry), what);
        return nullptr;
    }

    std::string name;
};

AssetRef<AnimatorController> ControllerReader::Read(const Json& data) {
    if (!data.is_object()) return Refuse("", "an animator controller is a JSON object");
    // contains() has to come first: operator[] on a const Json must not be given a key that is
    // missing.
    if (!data.contains("name") || !data["name"].is_string() ||
        data["name"].get<std::string>().empty()) {
        return Refuse("/name", "an animator controller needs a \"name\" text");
    }
    // Set before the members are checked, so that messages from here on name the controller.
    name = data["name"].get<std::string>();
    if (!CheckMembers(data, "", "",
                      {"name", "parameters", "layers", "default", "states", "transitions"})) {
        return nullptr;
    }
    AnimatorControllerBuilder builder(name);
    if (data.contains("parameters") && !ReadParameters(data["parameters"], builder)) return nullptr;
    if (data.contains("layers")) {
        // The two forms cannot be mixed, because it would be unclear which layer the top-level
        // members belong to.
        if (data.contains("states") || data.contains("transitions") || data.contains("default")) {
            return Refuse("/layers", "give either \"layers\" or one layer's \"states\", not both");
        }
        const Json& layers = data["layers"];
        if (!layers.is_array()) return Refuse("/layers", "\"layers\" is a list");
        // An empty list passes here without adding a layer; what becomes of such a controller is
        // up to BuildChecked.
        for (size_t i = 0; i < layers.size(); ++i) {
            if (!ReadLayer(layers[i], "/layers/" + std::to_string(i), builder)) return nullptr;
        }
    } else {
        // The one-layer form is repacked as a layer object so that ReadLayer serves both forms.
        // Only members that are present are copied, which lets ReadLayer report a missing "states"
        // itself. "name" is not copied, as it belongs to the controller, so the layer is called
        // "Base". The empty entry makes paths start at the top, as in "/states/0".
        Json single = Json::object();
        for (const char* key : {"default", "states", "transitions"}) {
            if (data.contains(key)) single[key] = data[key];
        }
        if (!ReadLayer(single, "", builder)) return nullptr;
    }
    AssetRef<AnimatorController> made = builder.BuildChecked(error);
    // The builder counts layers; a controller written as one layer has no "/layers/0" in it.
    if (!made && data.contains("states") && error.entry.rfind("/layers/0", 0) == 0) {
        // The prefix is 9 characters long, so "/layers/0/states/2" becomes "/states/2". Having
        // "states" at the top identifies the one-layer form, since it was refused above next to
        // "layers".
        error.entry.erase(0, 9);
    }
    return made;
}

bool ControllerReader::ReadParameters(const Json& list, AnimatorControllerBuilder& builder) {
    if (!list.is_array()) return Fail("/parameters", "\"parameters\" is a list");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!ReadParameter(list[i], "/parameters/" + std::to_string(i), builder)) return false;
    }
    return true;
}

bool ControllerReader::ReadParameter(const Json& item, const std::string& entry,
                                     AnimatorControllerBuilder& builder) {
    // Until the name is known the parameter goes by its index, the last part of the path:
    // "/parameters/2" gives "parameter 2".
    std::string where = "parameter " + entry.substr(entry.rfind('/') + 1);
    if (!item.is_object()) return Fail(entry, where + " is not a JSON object");
    if (!CheckMembers(item, entry, where + ": ", {"name", "type", "default"})) return false;
    if (!item.contains("name") || !item["name"].is_string()) {
        return Fail(entry + "/name", where + " needs a \"name\" text");
    }
    std::string parameter = item["name"].get<std::string>();
    where += " (\"" + parameter + "\")";
    // The codec turns the text into the enumerator; a missing or unconvertible "type" gets the
    // same message.
    AnimatorParameterType type{};
    if (!item.contains("type") ||
        !FieldCodec<AnimatorParameterType>::FromJson(type, item["type"], nullptr)) {
        return Fail(entry + "/type",
                    where + ": \"type\" is \"trigger\", \"bool\", \"float\" or \"int\"");
    }
    // A missing default and an explicit null both end up as a null value here, which fits any type
    // and leads to false or zero below.
    const Json initial = item.contains("default") ? item["default"] : Json();
    // A float takes any number, so 1 will do, but an int takes only a number written as an
    // integer: 1.5 and 1.0 are both refused. A trigger has no line of its own, so any default
    // other than null is an error for it.
    bool fits = initial.is_null() ||
                (type == AnimatorParameterType::boolean && initial.is_boolean()) ||
                (type == AnimatorParameterType::floating && initial.is_number()) ||
                (type == AnimatorParameterType::integer && initial.is_number_integer());
    if (!fits) return Fail(entry + "/default", where + ": the default does not fit its type");
    switch (type) {
        case AnimatorParameterType::trigger:
            builder.Trigger(parameter);
            break;
        case AnimatorParameterType::boolean:
            // The type test comes before get, which would throw on the null that stands for a
            // missing default.
            builder.Bool(parameter, initial.is_boolean() && initial.get<bool>());
            break;
        case AnimatorParameterType::floating:
            builder.Float(parameter, initial.is_number() ? initial.get<float>() : 0.0f);
            break;
        case AnimatorParameterType::integer:
            builder.Int(parameter, initial.is_number() ? initial.get<int>() : 0);
            break;
    }
    return true;
}

bool ControllerReader::ReadLayer(const Json& layer, const std::string& entry,
                                 AnimatorControllerBuilder& builder) {
    // "/layers/1" gives "layer 1: ", while the one-layer form has an empty entry and gets no
    // prefix, as its author wrote no layer.
    std::string where = entry.empty() ? "" : "layer " + entry.substr(entry.rfind('/') + 1) + ": ";
    if (!layer.is_object()) return Fail(entry, where + "a layer is a JSON object");
    if (!CheckMembers(layer, entry, where, {"name", "default", "states", "transitions"}))
        return false;
    if (layer.contains("name") && !layer["name"].is_string()) {
        return Fail(entry + "/name", where + "\"name\" is a text");
    }
    // Must come before the states and transitions, since the builder adds those to the layer begun
    // last. A layer without a name becomes "Base".
    builder.Layer(layer.value("name", std::string("Base")));
    if (!layer.contains("states") || !layer["states"].is_array()) {
        return Fail(entry + "/states", where + "\"states\" is a list of states");
    }
    const Json& states = layer["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        if (!ReadState(states[i], entry + "/states/" + std::to_string(i), builder)) return false;
    }
    // Without this member the builder's own rule holds and the layer starts in its first state.
    if (layer.contains("default")) {
        if (!layer["default"].is_string())
            return Fail(entry + "/default", where + "\"default\" names a state");
        builder.DefaultState(layer["default"].get<std::string>());
    }
    // Transitions are optional, unlike "states", which has to be there even if the list is empty.
    if (!layer.contains("transitions")) return true;
    const Json& transitions = layer["transitions"];
    if (!transitions.is_array())
        return Fail(entry + "/transitions", where + "\"transitions\" is a list");
    for (size_t i = 0; i < transitions.size(); ++i) {
        if (!ReadTransition(transitions[i], entry + "/transitions/" + std::to_string(i), builder)) {
            return false;
        }
    }
    return true;
}

bool ControllerReader::ReadState(const Json& state, const std::string& entry,
                                 AnimatorControllerBuilder& builder) {
    std::string where = "state " + entry.substr(entry.rfind('/') + 1);
    if (!state.is_object()) return Fail(entry, where + " is not a JSON object");
    // The name is checked ahead of the other members so that later messages can quote it instead
    // of the index.
    if (!state.contains("name") || !state["name"].is_string()) {
        return Fail(entry + "/name", where + " needs a \"name\" text");
    }
    std::string stateName = state["name"].get<std::string>();
    where = "state \"" + stateName + "\"";
    if (!CheckMembers(state, entry, where + ": ", {"name", "clip", "speed", "loop"})) return false;
    // Stays null when there is no "clip", which gives a state without one.
    AssetRef<AnimationClip> clip;
    if (state.contains("clip") && !ReadClip(state["clip"], entry + "/clip", where, clip))
        return false;
    // Members left out keep the defaults of AnimatorStateOptions; `loop` then stays empty, which
    // is different from false: false overrides the clip's own wrap mode, empty follows it.
    AnimatorStateOptions options;
    if (state.contains("speed")) {
        if (!state["speed"].is_number())
            return Fail(entry + "/speed", where + ": \"speed\" is a number");
        options.speed = state["speed"].get<float>();
    }
    if (state.contains("loop")) {
        if (!state["loop"].is_boolean())
            return Fail(entry + "/loop", where + ": \"loop\" is true or false");
        options.loop = state["loop"].get<bool>();
    }
    builder.State(stateName, std::move(clip), options);
    return true;
}

// Sets `out` from a clip described in place or from a loaded asset with that name, and returns
// true only when `out` is not null.
bool ControllerReader::ReadClip(const Json& clip, const std::string& entry,
                                const std::string& where, AssetRef<AnimationClip>& out) {
    if (clip.is_object()) {
        // The clip's parser reports paths relative to the clip, so they are collected apart and
        // appended to this entry. A bare "/" means the clip as a whole and is dropped, which
        // avoids a trailing slash.
        AnimationLoadError inner;
        out = AnimationClipJson::Parse(clip, inner);
        if (out) return true;
        return Fail(entry + (inner.entry == "/" ? "" : inner.entry), where + ": " + inner.what);
    }
    if (!clip.is_string()) {
        return Fail(entry, where + ": \"clip\" names a clip or describes one in place");
    }
    std::string clipName = clip.get<std::string>();
    // The cast gives null for an asset that is not an animation clip, so a name belonging to
    // another kind of asset is reported like an unknown one.
    if (assets) out = std::dynamic_pointer_cast<const AnimationClip>(assets->FindAsset(clipName));
    if (!out) return Fail(entry, where + ": there is no animation clip named \"" + clipName + "\"");
    return true;
}

bool ControllerReader::ReadTransition(const Json& transition, const std::string& entry,
                                      AnimatorControllerBuilder& builder) {
    std::string where = "transition " + entry.substr(entry.rfind('/') + 1);
    if (!transition.is_object()) return Fail(entry, where + " is not a JSON object");
    if (!CheckMembers(transition, entry, where + ": ",
                      {"from", "to", "when", "exitTime", "blend", "restart"})) {
        return false;
    }
    if (!transition.contains("from") || !transition["from"].is_string() ||
        !transition.contains("to") || !transition["to"].is_string()) {
        return Fail(entry, where + " needs \"from\" (a state or \"*\") and \"to\" (a state)");
    }
    std::string from = transition["from"].get<std::string>();
    std::string to = transition["to"].get<std::string>();
    where += " (" + from + " -> " + to + ")";
    // The transition has to be added before its conditions and timings are read, because the
    // builder applies When, ExitTime, Blend and CanRestart to the one added last. "*" is taken as
    // any state here, so a state with that name cannot be a source.
    if (from == "*")
        builder.AnyStateTransition(to);
    else
        builder.Transition(from, to);
    if (transition.contains("when")) {
        const Json& when = transition["when"];
        if (!when.is_array())
            return Fail(entry + "/when", where + ": \"when\" is a list of conditions");
        for (size_t i = 0; i < when.size(); ++i) {
            if (!ReadCondition(when[i], entry + "/when/" + std::to_string(i), where, builder))
                return false;
        }
    }
    // Both numbers are checked before either is read, as get<float> throws on a value that is not
    // a number.
    for (const char* number : {"exitTime", "blend"}) {
        if (transition.contains(number) && !transition[number].is_number()) {
            return Fail(entry + "/" + number, where + ": \"" + number + "\" is a number");
        }
    }
    // Called only when the member is present, so leaving it out means no exit time at all, which
    // is not the same as an exit time of 0.
    if (transition.contains("exitTime")) builder.ExitTime(transition["exitTime"].get<float>());
    if (transition.contains("blend")) builder.Blend(transition["blend"].get<float>());
    if (transition.contains("restart")) {
        if (!transition["restart"].is_boolean())
            return Fail(entry + "/restart", where + ": \"restart\" is true or false");
        // The builder can only switch restarting on, so false needs no call and equals leaving the
        // member out.
        if (transition["restart"].get<bool>()) builder.CanRestart();
    }
    return true;
}

bool ControllerReader::ReadCondition(const Json& condition, const std::string& entry,
                                     const std::string& where, AnimatorControllerBuilder& builder) {
    if (condition.is_string()) {
        std::string text = condition.get<std::string>();
        // "!visible" becomes WhenNot("visible"). The empty test guards the look at the first
        // character; an empty text goes to When like any other name.
        if (!text.empty() && text[0] == '!')
            builder.WhenNot(text.substr(1));
        else
            builder.When(text);
        return true;
    }
    static constexpr std::pair<std::string_view, AnimatorConditionMode> operators[] = {
        {">", AnimatorConditionMode::greater},
        {"<", AnimatorConditionMode::less},
        {"==", AnimatorConditionMode::equals},
        {"!=", AnimatorConditionMode::notEquals},
    };
    // With exactly three members and all three names found, there is no room for an unknown one,
    // so CheckMembers is not needed.
    if (condition.is_object() && condition.size() == 3 && condition.contains("parameter") &&
        condition["parameter"].is_string() && condition.contains("op") &&
        condition["op"].is_string() && condition.contains("value") &&
        condition["value"].is_number()) {
        std::string op = condition["op"].get<std::string>();
        for (const auto& [text, mode] : operators) {
            // An operator that matches no row leaves the loop without returning and reaches the
            // Fail below, like a condition of the wrong shape.
            if (op != text) continue;
            builder.When(condition["parameter"].get<std::string>(), mode,
                         condition["value"].get<float>());
            return true;
        }
    }
    return Fail(entry,
                where +
                    ": a condition is \"name\", \"!name\" or "
                    "{\"parameter\": name, \"op\": \">\" \"<\" \"==\" \"!=\", \"value\": number}");
}

}  // namespace

// A new reader for each call, so the controller name kept for messages cannot carry over from an
// earlier one.
AssetRef<AnimatorController> AnimatorControllerJson::Parse(const nlohmann::json& data,
                                                           const TextContext* assets,
                                                           AnimationLoadError& error) {
    return ControllerReader(assets, error).Read(data);
}

AssetRef<AnimatorController> AnimatorControllerJson::ParseText(std::string_view text,
                                                               const TextContext* assets,
                                                               AnimationLoadError& error) {
    Json data;
    // Bad syntax is turned into an ordinary error with an empty entry, since there is no parsed
    // value a path could point into.
    try {
        data = Json::parse(text);
    } catch (const Json::parse_error& syntax) {
        // The library's message carries the line and column.
        error = {"", std::string("animator controller: not valid JSON: ") + syntax.what()};
        return nullptr;
    }
    return Parse(data, assets, error);
}
