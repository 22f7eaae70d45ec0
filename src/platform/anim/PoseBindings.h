#pragma once
// The properties one player's clips drive on its object's tree, resolved once (paths to objects,
// property names to components) so a frame does no lookups by name, and the mix of one frame:
// every playing clip adds its sampled values with its weight, then Apply writes the weighted
// average of each property to its target. A property no playing clip drives is left alone.
//
// Binding keeps its storage between rebinds, so rebinding a pooled object allocates nothing once
// it has been bound before. Names are views into the bound clips' curves: the owner keeps those
// clips alive and rebinds when they change.
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"

class AnimatedProperties;
class Behaviour;
class GameObject;

class PoseBindings {
public:
    // Forgets every bound clip; BindClip then resolves against `root`'s tree.
    void Reset(GameObject& root);
    // Resolves a clip's curves; returns the index to pass to Accumulate. A curve whose object is
    // missing is skipped, and logged on the first binding only (pooled objects rebind often).
    int BindClip(const AnimationClip& clip);
    size_t PropertyCount() const { return slots.size(); }

    // Adds the clip's values at `time` (seconds into the clip) with `weight` (> 0).
    void Accumulate(int bound, const AnimationClip& clip, float time, float weight);
    // Writes every property that received values since the last Apply, then clears the mix.
    void Apply();

private:
    struct Slot {
        Ref<GameObject> target;
        AnimatedProperty property = AnimatedProperty::localPosition;
        std::string_view name;
        glm::vec4 sum{0.0f};
        glm::vec4 weight{0.0f};  // per channel: curves for single axes mix independently
        Ref<Behaviour> receiverOwner;
        AnimatedProperties* receiver = nullptr;
        bool receiverMissing = false;  // no component took the name: reported, not retried
    };

    int FindOrAddSlot(GameObject& target, const AnimationCurve& curve);
    void ApplySlot(Slot& slot, GameObject& target);
    void ApplyToComponent(Slot& slot, GameObject& target, const glm::vec4& value);
    bool SendToReceiver(AnimatedProperties& receiver, const Slot& slot, const glm::vec4& value);

    GameObject* root = nullptr;
    std::vector<Slot> slots;
    std::vector<std::vector<int>> clipSlots;  // per bound clip, the slot of each curve or -1
    size_t boundClips = 0;
    bool everBound = false;
    bool quiet = false;  // missing objects were reported at the first binding
};
