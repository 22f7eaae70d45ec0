#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

AnimationCurve::AnimationCurve(std::string targetPath, AnimatedProperty animated, std::string name,
                               uint8_t writtenChannels, std::vector<Keyframe> keyframes)
    : path(std::move(targetPath)),
      property(animated),
      propertyName(std::move(name)),
      channels(writtenChannels),
      keys(std::move(keyframes)) {
    if (property == AnimatedProperty::localRotation) PrepareArcs();
}

void AnimationCurve::PrepareArcs() {
    // q and -q are the same turn: putting each key on the side of the one before makes every
    // segment the short way round, and its angle can be worked out once here instead of with an
    // acos every frame.
    arcs.resize(keys.size());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        glm::vec4& next = keys[i + 1].value;
        float cosine = glm::dot(keys[i].value, next);
        if (cosine < 0.0f) {
            next = -next;
            cosine = -cosine;
        }
        float angle = std::acos(std::min(cosine, 1.0f));
        arcs[i] = {angle, angle > smallArc ? 1.0f / std::sin(angle) : 0.0f};
    }
}

glm::vec4 AnimationCurve::Slerp(size_t segment, float fraction) const {
    const glm::vec4& from = keys[segment].value;
    const glm::vec4& to = keys[segment + 1].value;
    const glm::vec2& arc = arcs[segment];
    if (arc.x <= smallArc) return glm::normalize(from + (to - from) * fraction);
    return from * (std::sin((1.0f - fraction) * arc.x) * arc.y) +
           to * (std::sin(fraction * arc.x) * arc.y);
}

glm::vec4 AnimationCurve::Evaluate(float time) const {
    // The first key after `time`; the segment runs from the key before it. Equal times make a
    // jump, and a time right on such a pair takes the later value.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& from = *(after - 1);
    const Keyframe& to = *after;
    if (property == AnimatedProperty::active) return from.value;
    float span = to.time - from.time;
    float fraction = span > 0.0f ? (time - from.time) / span : 1.0f;
    if (property == AnimatedProperty::localRotation) {
        return Slerp(static_cast<size_t>(after - keys.begin()) - 1, fraction);
    }
    return from.value + (to.value - from.value) * fraction;
}

std::string AnimationCurve::Describe(const std::string& path, AnimatedProperty property,
                                     const std::string& propertyName, uint8_t channels) {
    std::string text = "\"" + path + "\" ";
    FieldCodec<AnimatedProperty>::ToText(property, text);
    if (!propertyName.empty()) {
        text += ':';
        text += propertyName;
    } else if (channels != channelsXyz && channels != channelsAll &&
               (property == AnimatedProperty::localPosition ||
                property == AnimatedProperty::localScale)) {
        text += channels == channelX ? ".x" : channels == channelY ? ".y" : ".z";
    }
    return text;
}
