/*
 * Resolves the curves of several clips to shared property slots, then blends them each frame.
 * After Reset, BindClip is called per clip and yields an index for Accumulate, which samples the
 * curves and adds values and weights into the slots. Apply divides the sums by the weights, writes
 * the result to transforms, active flags or components, and empties the slots for the next frame.
 * Colours and numbers go to the first component that accepts the name, and the slot remembers it.
 */
#include "platform/anim/PoseBindings.h"

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/GameObject.h"

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
    return path.empty() ? &root : root.FindChild(path);
}

}  // namespace

void PoseBindings::Reset(GameObject& newRoot) {
    root = &newRoot;
    // False on the first Reset and true on later ones, so everBound must be read before it is set.
    quiet = everBound;
    everBound = true;
    slots.clear();
    // The lists in clipSlots stay allocated; this count alone says which of them are in use.
    boundClips = 0;
}

// Two clips that drive the same property of the same object get the same slot, which is what lets
// their values mix. The linear search runs only while binding.
int PoseBindings::FindOrAddSlot(GameObject& target, const AnimationCurve& curve) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.target.Get() == &target && slot.property == curve.Property() &&
            slot.name == curve.PropertyName()) {
            return static_cast<int>(i);
        }
    }
    Slot& made = slots.emplace_back();
    made.target.Reset(&target);
    made.property = curve.Property();
    made.name = curve.PropertyName();
    return static_cast<int>(slots.size() - 1);
}

int PoseBindings::BindClip(const AnimationClip& clip) {
    // Reuse the per-clip lists of an earlier binding: clear() keeps their capacity.
    if (boundClips == clipSlots.size()) clipSlots.emplace_back();
    std::vector<int>& map = clipSlots[boundClips];
    map.clear();
    for (const AnimationCurve& curve : clip.Curves()) {
        GameObject* target = root ? Resolve(*root, curve.Path()) : nullptr;
        if (!target) {
            if (!quiet && root) {
                spdlog::warn("{}: clip \"{}\" animates {}, but there is no such object",
                             root->Name(), clip.Name(), curve.Describe());
            }
            // The -1 keeps the list in step with the clip's curves, as Accumulate pairs them by
            // index.
            map.push_back(-1);
            continue;
        }
        map.push_back(FindOrAddSlot(*target, curve));
    }
    return static_cast<int>(boundClips++);
}

void PoseBindings::Accumulate(int bound, const AnimationClip& clip, float time, float weight) {
    if (bound < 0 || static_cast<size_t>(bound) >= boundClips || weight <= 0.0f) return;
    const std::vector<int>& map = clipSlots[bound];
    const auto& curves = clip.Curves();
    for (size_t i = 0; i < curves.size() && i < map.size(); ++i) {
        if (map[i] < 0) continue;
        Slot& slot = slots[map[i]];
        const AnimationCurve& curve = curves[i];
        glm::vec4 value = curve.Evaluate(time);
        if (curve.Property() == AnimatedProperty::localRotation) {
            // q and -q are the same turn; keep every added quaternion on one side.
            if (slot.weight.w > 0.0f && glm::dot(slot.sum, value) < 0.0f) value = -value;
            slot.sum += value * weight;
            slot.weight += glm::vec4(weight);
            continue;
        }
        for (int c = 0; c < 4; ++c) {
            if (!(curve.Channels() & (1 << c))) continue;
            // Weights of 0.25 and 0.75 on x values 4 and 8 leave a sum of 7 and a weight of 1, so
            // x becomes 7. One clip alone at weight 0.5 with x 8 leaves 4 and 0.5, which still
            // gives its full 8.
            slot.sum[c] += value[c] * weight;
            slot.weight[c] += weight;
        }
    }
}

void PoseBindings::Apply() {
    // By index: activating an object can run hooks that bind other players, never this one.
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.weight == glm::vec4(0.0f)) continue;
        if (GameObject* target = slot.target.Get()) ApplySlot(slot, *target);
        slot.sum = glm::vec4(0.0f);
        slot.weight = glm::vec4(0.0f);
    }
}

void PoseBindings::ApplySlot(Slot& slot, GameObject& target) {
    Transform& transform = target.GetTransform();
    if (slot.property == AnimatedProperty::localRotation) {
        // The weighted sum only needs normalizing: dividing by the weight first changes nothing.
        glm::quat q(slot.sum.w, slot.sum.x, slot.sum.y, slot.sum.z);
        float length = glm::length(q);
        // A sum close to zero gives no usable direction, so the object keeps its rotation.
        if (length > 1e-6f) transform.SetLocalRotation(q / length);
        return;
    }
    glm::vec4 value(0.0f);
    for (int c = 0; c < 4; ++c) {
        if (slot.weight[c] > 0.0f) value[c] = slot.sum[c] / slot.weight[c];
    }
    switch (slot.property) {
        case AnimatedProperty::localPosition:
        case AnimatedProperty::localScale: {
            bool position = slot.property == AnimatedProperty::localPosition;
            // Start from the current value so that an axis no curve drove keeps it.
            glm::vec3 written = position ? transform.LocalPosition() : transform.LocalScale();
            for (int c = 0; c < 3; ++c) {
                if (slot.weight[c] > 0.0f) written[c] = value[c];
            }
            if (position) {
                transform.SetLocalPosition(written);
            } else {
                transform.SetLocalScale(written);
            }
            break;
        }
        case AnimatedProperty::active:
            // The blended flag is rounded: an "on" and an "off" clip at equal weight average 0.5,
            // which counts as active.
            target.SetActive(value.x >= 0.5f);
            break;
        case AnimatedProperty::color:
        case AnimatedProperty::floatValue:
            ApplyToComponent(slot, target, value);
            break;
        case AnimatedProperty::localRotation:
            break;
    }
}

bool PoseBindings::SendToReceiver(AnimatedProperties& receiver, const Slot& slot,
                                  const glm::vec4& value) {
    if (slot.property == AnimatedProperty::color) {
        return receiver.SetAnimatedColor(slot.name, Color{value.x, value.y, value.z, value.w});
    }
    return receiver.SetAnimatedFloat(slot.name, value.x);
}

void PoseBindings::ApplyToComponent(Slot& slot, GameObject& target, const glm::vec4& value) {
    // receiver is a raw pointer into a component, so receiverOwner is tested before it is used. A
    // receiver that refuses the value leads to a new search below.
    if (slot.receiver && slot.receiverOwner && SendToReceiver(*slot.receiver, slot, value)) return;
    if (slot.receiverMissing) return;
    // First use, or the component that took it is gone: the first one that accepts the name
    // keeps it from now on.
    slot.receiver = nullptr;
    for (const auto& component : target.Components()) {
        auto* candidate = dynamic_cast<AnimatedProperties*>(component.get());
        // Offering the value is also the test, so the component that accepts it has already been
        // given this frame's value.
        if (candidate && SendToReceiver(*candidate, slot, value)) {
            slot.receiver = candidate;
            slot.receiverOwner.Reset(component.get());
            return;
        }
    }
    slot.receiverMissing = true;
    spdlog::warn("{}: no component takes the animated {} \"{}\"", target.Name(),
                 slot.property == AnimatedProperty::color ? "colour" : "number", slot.name);
}
