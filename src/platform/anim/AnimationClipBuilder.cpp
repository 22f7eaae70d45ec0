/*
 * Collects curves, events and settings through chained calls and turns them into a shared,
 * read-only clip. The adding methods only store what they get, converting values of different
 * types to four-number keyframes; checks wait until Build or BuildChecked. Both run Assemble,
 * which checks and sorts the entries, works out the length and gathers the problems found. They
 * differ in what they do with those problems: Build logs them and returns what is left,
 * BuildChecked refuses the whole clip. Assembling copies from the builder, so it can be built from
 * again.
 */
#include "platform/anim/AnimationClipBuilder.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/Mathf.h"

namespace {

// Brings typed keys to the one vec4 form that curves hold; `convert` says where a value's parts
// go. Times and order are passed on untouched.
template <class V, class Convert>
std::vector<Keyframe> ToKeyframes(const std::vector<AnimationClipBuilder::Key<V>>& keys,
                                  Convert convert) {
    std::vector<Keyframe> made;
    made.reserve(keys.size());
    for (const auto& key : keys) made.push_back({key.time, convert(key.value)});
    return made;
}

// Shifts the X bit by the axis number, while OnAxis uses the same number as a vector index. The
// Axis values, the channel bits and the vec4 components must therefore keep the same order, or a
// curve would announce one channel and fill another.
uint8_t AxisChannel(AnimationClipBuilder::Axis axis) {
    return static_cast<uint8_t>(AnimationCurve::channelX << static_cast<int>(axis));
}

// A single-axis value sits in its own channel, so curves for different axes mix independently.
glm::vec4 OnAxis(AnimationClipBuilder::Axis axis, float value) {
    glm::vec4 made(0.0f);
    made[static_cast<int>(axis)] = value;
    return made;
}

bool Finite(const glm::vec4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

// Builds one step of the path that tells where a problem is; two joined steps give, for example,
// "/curves/2/keys/0".
std::string Entry(std::string_view list, size_t index) {
    return "/" + std::string(list) + "/" + std::to_string(index);
}

}  // namespace

AnimationClipBuilder::AnimationClipBuilder(std::string clipName) : name(std::move(clipName)) {}

// The order of calls matters for messages: a curve's place in `curves` is the index that problems
// report.
AnimationClipBuilder& AnimationClipBuilder::AddCurve(std::string path, AnimatedProperty property,
                                                     std::string propertyName, uint8_t channels,
                                                     std::vector<Keyframe> keys) {
    curves.push_back(
        {std::move(path), property, std::move(propertyName), channels, std::move(keys)});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Position(std::string path,
                                                     const std::vector<Key<glm::vec3>>& keys) {
    // The fourth number is only padding: the channelsXyz mask leaves it out.
    return AddCurve(std::move(path), AnimatedProperty::localPosition, "",
                    AnimationCurve::channelsXyz,
                    ToKeyframes(keys, [](const glm::vec3& v) { return glm::vec4(v, 0.0f); }));
}

AnimationClipBuilder& AnimationClipBuilder::PositionAxis(std::string path, Axis axis,
                                                         const std::vector<Key<float>>& keys) {
    return AddCurve(std::move(path), AnimatedProperty::localPosition, "", AxisChannel(axis),
                    ToKeyframes(keys, [axis](float v) { return OnAxis(axis, v); }));
}

// Angles become quaternions here, key by key, so the curve knows orientations and not turns. Keys
// at 0 and 360 degrees mean the same orientation; a full turn needs keys in between.
AnimationClipBuilder& AnimationClipBuilder::Rotation(
    std::string path, const std::vector<Key<glm::vec3>>& eulerDegrees) {
    return AddCurve(std::move(path), AnimatedProperty::localRotation, "",
                    AnimationCurve::channelsAll, ToKeyframes(eulerDegrees, [](const glm::vec3& v) {
                        glm::quat q = Mathf::EulerToQuat(v);
                        return glm::vec4(q.x, q.y, q.z, q.w);
                    }));
}

AnimationClipBuilder& AnimationClipBuilder::Scale(std::string path,
                                                  const std::vector<Key<glm::vec3>>& keys) {
    return AddCurve(std::move(path), AnimatedProperty::localScale, "", AnimationCurve::channelsXyz,
                    ToKeyframes(keys, [](const glm::vec3& v) { return glm::vec4(v, 0.0f); }));
}

AnimationClipBuilder& AnimationClipBuilder::ScaleAxis(std::string path, Axis axis,
                                                      const std::vector<Key<float>>& keys) {
    return AddCurve(std::move(path), AnimatedProperty::localScale, "", AxisChannel(axis),
                    ToKeyframes(keys, [axis](float v) { return OnAxis(axis, v); }));
}

AnimationClipBuilder& AnimationClipBuilder::Active(std::string path,
                                                   const std::vector<Key<bool>>& keys) {
    // A curve holds numbers only, so on and off are stored as 1 and 0 in the X channel.
    return AddCurve(std::move(path), AnimatedProperty::active, "", AnimationCurve::channelX,
                    ToKeyframes(keys, [](bool v) { return glm::vec4(v ? 1.0f : 0.0f, 0, 0, 0); }));
}

AnimationClipBuilder& AnimationClipBuilder::ColorProperty(std::string path, std::string property,
                                                          const std::vector<Key<Color>>& keys) {
    return AddCurve(
        std::move(path), AnimatedProperty::color, std::move(property), AnimationCurve::channelsAll,
        ToKeyframes(keys, [](const Color& c) { return glm::vec4(c.r, c.g, c.b, c.a); }));
}

AnimationClipBuilder& AnimationClipBuilder::FloatProperty(std::string path, std::string property,
                                                          const std::vector<Key<float>>& keys) {
    return AddCurve(std::move(path), AnimatedProperty::floatValue, std::move(property),
                    AnimationCurve::channelX,
                    ToKeyframes(keys, [](float v) { return glm::vec4(v, 0, 0, 0); }));
}

AnimationClipBuilder& AnimationClipBuilder::Event(float time, std::string method, Value argument) {
    events.push_back({time, std::move(method), std::move(argument)});
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Length(float seconds) {
    length = seconds;
    // Remembered separately because 0 is a valid length and can't stand for "not given".
    lengthGiven = true;
    return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Wrap(WrapMode mode) {
    wrapMode = mode;
    return *this;
}

std::string AnimationClipBuilder::Named(const std::string& what) const {
    return "clip \"" + name + "\": " + what;
}

// Reports at most one problem per curve, since it returns at the first; false tells Assemble to
// leave the whole curve out, not just the bad key.
bool AnimationClipBuilder::CheckCurve(size_t index,
                                      std::vector<AnimationLoadError>& problems) const {
    const PendingCurve& curve = curves[index];
    std::string where =
        "curve " + std::to_string(index) + " (" +
        AnimationCurve::Describe(curve.path, curve.property, curve.name, curve.channels) + ")";
    // True for the kinds that say by themselves what they drive, such as localPosition; these are
    // stored with an empty name. Only colour and float curves need one.
    bool named =
        curve.property != AnimatedProperty::color && curve.property != AnimatedProperty::floatValue;
    if (!named && curve.name.empty()) {
        problems.push_back({Entry("curves", index), Named(where + " names no property")});
        return false;
    }
    if (curve.keys.empty()) {
        problems.push_back({Entry("curves", index), Named(where + " has no keys")});
        return false;
    }
    for (size_t k = 0; k < curve.keys.size(); ++k) {
        const Keyframe& key = curve.keys[k];
        std::string entry = Entry("curves", index) + Entry("keys", k);
        // This must come before sorting: a NaN time compares false with everything and would break
        // the ordering stable_sort relies on.
        if (!std::isfinite(key.time) || key.time < 0.0f) {
            problems.push_back({entry, Named(where + ": key " + std::to_string(k) +
                                             " has a time that is negative or not a number")});
            return false;
        }
        if (!Finite(key.value)) {
            problems.push_back({entry, Named(where + ": key " + std::to_string(k) +
                                             " has a value that is not a number")});
            return false;
        }
    }
    return true;
}

// Works like CheckCurve for a single event; the finite time it ensures is needed for sorting the
// events too.
bool AnimationClipBuilder::CheckEvent(size_t index,
                                      std::vector<AnimationLoadError>& problems) const {
    const AnimationEvent& event = events[index];
    std::string where = "event " + std::to_string(index) + " (\"" + event.method + "\")";
    if (event.method.empty()) {
        problems.push_back({Entry("events", index), Named(where + " names no method")});
        return false;
    }
    if (!std::isfinite(event.time) || event.time < 0.0f) {
        problems.push_back({Entry("events", index),
                            Named(where + " has a time that is negative or not a number")});
        return false;
    }
    return true;
}

// `end` is the time of the last kept key or event. With an end of 1.5, a given length of 2 is used
// and leaves half a second after it; a length of 1 is reported and 1.5 used instead, so no key or
// event falls outside the clip.
float AnimationClipBuilder::ChooseLength(float end,
                                         std::vector<AnimationLoadError>& problems) const {
    if (!lengthGiven) return end;
    if (!std::isfinite(length) || length < 0.0f) {
        problems.push_back({"/length", Named("the length must be a number of seconds, 0 or more")});
        return end;
    }
    if (length < end) {
        std::string what = "the length ";
        FieldText::AppendFloat(length, what);
        what += " s ends before its last key or event at ";
        FieldText::AppendFloat(end, what);
        problems.push_back({"/length", Named(what + " s")});
        return end;
    }
    return length;
}

// Goes on after a problem, so one pass gathers those of several entries, and makes a clip in any
// case; the caller decides whether to use it.
AssetRef<AnimationClip> AnimationClipBuilder::Assemble(
    std::vector<AnimationLoadError>& problems) const {
    if (name.empty()) problems.push_back({"/name", "a clip needs a name"});
    std::vector<AnimationCurve> made;
    float end = 0.0f;
    for (size_t i = 0; i < curves.size(); ++i) {
        if (!CheckCurve(i, problems)) continue;
        const PendingCurve& curve = curves[i];
        std::vector<Keyframe> keys = curve.keys;
        // The stable sort keeps keys of equal time in the order they were added, so two keys at
        // 0.5 that form a jump don't swap sides.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        // CheckCurve has refused empty lists, so there is a last key, and after sorting it is the
        // latest.
        end = std::max(end, keys.back().time);
        made.emplace_back(curve.path, curve.property, curve.name, curve.channels, std::move(keys));
    }
    std::vector<AnimationEvent> kept;
    for (size_t i = 0; i < events.size(); ++i) {
        if (!CheckEvent(i, problems)) continue;
        kept.push_back(events[i]);
        // Events count towards the length as well: keys ending at 1 and an event at 1.2 give a
        // clip of 1.2 seconds.
        end = std::max(end, events[i].time);
    }
    std::stable_sort(
        kept.begin(), kept.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Comes after both loops, because `end` is final only then.
    float seconds = ChooseLength(end, problems);
    return std::make_shared<const AnimationClip>(name, seconds, wrapMode, std::move(made),
                                                 std::move(kept));
}

// The forgiving way: bad curves and events are missing from the result and an unusable length is
// replaced, but a clip is still returned.
AssetRef<AnimationClip> AnimationClipBuilder::Build() const {
    std::vector<AnimationLoadError> problems;
    AssetRef<AnimationClip> clip = Assemble(problems);
    for (const AnimationLoadError& problem : problems) {
        spdlog::error("animation {} (left out)", problem.ToString());
    }
    return clip;
}

AssetRef<AnimationClip> AnimationClipBuilder::BuildChecked(AnimationLoadError& error) const {
    std::vector<AnimationLoadError> problems;
    AssetRef<AnimationClip> clip = Assemble(problems);
    if (problems.empty()) return clip;
    // Only the first problem is handed on, in the order name, curves, events, length. On success
    // `error` isn't touched, so callers must go by the returned pointer.
    error = problems.front();
    return nullptr;
}
