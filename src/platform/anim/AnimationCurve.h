#pragma once
// One animated property of one object in a clip: which object (a path from the animated object),
// which property, and keyframes over time. Values are kept as four floats whatever the property:
// a position or scale uses x, y, z; a rotation is stored as a quaternion (x, y, z, w), made from
// Euler degrees when the clip is built, so it turns the short way between two keys; an active
// flag uses x (0 or 1, stepped); a colour uses r, g, b, a; a number uses x.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/FieldCodec.h"

enum class AnimatedProperty {
    localPosition,
    localRotation,
    localScale,
    active,      // the target's active flag
    color,       // a named colour of a component (AnimatedProperties)
    floatValue,  // a named number of a component (AnimatedProperties)
};

constexpr auto EnumNames(AnimatedProperty) {
    return std::to_array<std::string_view>(
        {"localPosition", "localRotation", "localScale", "active", "color", "float"});
}

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the clip
    glm::vec4 value{0.0f};
};

class AnimationCurve {
public:
    // Channel bits: which of the four floats the curve writes (a single-axis position curve
    // writes one, a colour all four).
    static constexpr uint8_t channelX = 1, channelY = 2, channelZ = 4, channelW = 8;
    static constexpr uint8_t channelsXyz = 7, channelsAll = 15;

    // Keys must be sorted by time and not empty (the builder sees to both).
    AnimationCurve(std::string targetPath, AnimatedProperty animated, std::string name,
                   uint8_t writtenChannels, std::vector<Keyframe> keyframes);

    // "" is the animated object itself, "Body/ArmL" a descendant.
    const std::string& Path() const { return path; }
    AnimatedProperty Property() const { return property; }
    // The component property name of a colour or number curve ("tint", "fillAmount"), else "".
    const std::string& PropertyName() const { return propertyName; }
    uint8_t Channels() const { return channels; }
    const std::vector<Keyframe>& Keys() const { return keys; }
    float EndTime() const { return keys.back().time; }

    // The value at a time: before the first key the first, after the last key the last, in
    // between linear (a slerp for rotations, a step for the active flag).
    glm::vec4 Evaluate(float time) const;

    // For messages: "\"Body/ArmL\" localRotation", "\"\" color:tint".
    std::string Describe() const { return Describe(path, property, propertyName, channels); }
    static std::string Describe(const std::string& path, AnimatedProperty property,
                                const std::string& propertyName, uint8_t channels);

private:
    // Below this angle (radians) between two keys a normalized lerp is exact to float precision.
    static constexpr float smallArc = 1e-3f;

    void PrepareArcs();
    glm::vec4 Slerp(size_t segment, float fraction) const;

    std::string path;
    AnimatedProperty property;
    std::string propertyName;
    uint8_t channels;
    std::vector<Keyframe> keys;
    std::vector<glm::vec2> arcs;  // rotations: per segment, its angle and 1 / sin(angle)
};
