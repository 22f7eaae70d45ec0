#pragma once
// Makes clips in code, for the hand-made clips of the runner, the interface and tests:
//
//     using Axis = AnimationClipBuilder::Axis;
//     auto jump = AnimationClipBuilder("JumpNormal")
//                     .PositionAxis("Body", Axis::y, {{0, 0}, {0.3f, 1.2f}, {0.6f, 0}})
//                     .Rotation("Body/ArmL", {{0, {0, 0, 0}}, {0.3f, {-40, 0, 0}}})
//                     .Event(0.6f, "OnJumpLanded")
//                     .Build();
//
// Keys may come in any order (they are sorted); the length defaults to the last key or event.
// Build() logs what is wrong (spdlog, naming the clip and curve) and leaves the bad curve or event
// out; BuildChecked() refuses the whole clip instead, for content that must be right.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationLoadError.h"
#include "platform/core/Color.h"

class AnimationClipBuilder {
public:
    template <class V>
    struct Key {
        float time;  // seconds
        V value;
    };
    enum class Axis { x, y, z };

    explicit AnimationClipBuilder(std::string clipName);

    // Local position of the object at `path` ("" the animated object itself).
    AnimationClipBuilder& Position(std::string path, const std::vector<Key<glm::vec3>>& keys);
    // One axis of the local position; the other two stay as the game or another curve sets them.
    AnimationClipBuilder& PositionAxis(std::string path, Axis axis,
                                       const std::vector<Key<float>>& keys);
    // Local rotation as Euler degrees (see Mathf); turns the short way between keys, so a turn of
    // 180 degrees or more needs a key in between.
    AnimationClipBuilder& Rotation(std::string path,
                                   const std::vector<Key<glm::vec3>>& eulerDegrees);
    AnimationClipBuilder& Scale(std::string path, const std::vector<Key<glm::vec3>>& keys);
    AnimationClipBuilder& ScaleAxis(std::string path, Axis axis,
                                    const std::vector<Key<float>>& keys);
    // The object's active flag; holds each key's value until the next key.
    AnimationClipBuilder& Active(std::string path, const std::vector<Key<bool>>& keys);
    // A named colour or number of a component of the object (see AnimatedProperties).
    AnimationClipBuilder& ColorProperty(std::string path, std::string property,
                                        const std::vector<Key<Color>>& keys);
    AnimationClipBuilder& FloatProperty(std::string path, std::string property,
                                        const std::vector<Key<float>>& keys);
    // Calls `method` (with `argument`, when given) on the animated object when playback passes
    // `time`, once per pass.
    AnimationClipBuilder& Event(float time, std::string method, Value argument = {});
    // An explicit length in seconds, at least the last key or event.
    AnimationClipBuilder& Length(float seconds);
    AnimationClipBuilder& Wrap(WrapMode mode);
    AnimationClipBuilder& Loop() { return Wrap(WrapMode::loop); }

    // The clip, with every problem logged and the curves or events concerned left out.
    AssetRef<AnimationClip> Build() const;
    // The clip, or nullptr and the first problem.
    AssetRef<AnimationClip> BuildChecked(AnimationLoadError& error) const;

private:
    struct PendingCurve {
        std::string path;
        AnimatedProperty property;
        std::string name;
        uint8_t channels;
        std::vector<Keyframe> keys;
    };

    AnimationClipBuilder& AddCurve(std::string path, AnimatedProperty property, std::string name,
                                   uint8_t channels, std::vector<Keyframe> keys);
    AssetRef<AnimationClip> Assemble(std::vector<AnimationLoadError>& problems) const;
    bool CheckCurve(size_t index, std::vector<AnimationLoadError>& problems) const;
    bool CheckEvent(size_t index, std::vector<AnimationLoadError>& problems) const;
    float ChooseLength(float end, std::vector<AnimationLoadError>& problems) const;
    std::string Named(const std::string& what) const;

    std::string name;
    std::vector<PendingCurve> curves;
    std::vector<AnimationEvent> events;
    float length = 0.0f;  // seconds, when lengthGiven
    bool lengthGiven = false;
    WrapMode wrapMode = WrapMode::once;
};
