#pragma once
// The clip events passed during one player's step, held until the step has written its pose and
// then sent, in order, as messages to the animated object. Sending after the pose means a handler
// sees this frame's pose and may play, stop or hide freely without disturbing the step.
#include <vector>

#include "platform/anim/AnimationClip.h"

class Behaviour;

class AnimationEventQueue {
public:
    AnimationEventQueue() {
        pending.reserve(16);
        sending.reserve(16);
    }

    void Add(const AnimationEvent& event, const AssetRef<AnimationClip>& clip);
    bool Empty() const { return pending.empty(); }
    size_t Count() const { return pending.size(); }
    // The queued events, oldest first (for tests and tools).
    const AnimationEvent& At(size_t index) const { return *pending[index].event; }
    void Clear() { pending.clear(); }

    // SendMessage(method, argument) on the player's object for each event, then empties the
    // queue. Stops early once the player is no longer active (a handler hid its object).
    void SendFrom(Behaviour& player);

private:
    struct Pending {
        const AnimationEvent* event;
        AssetRef<AnimationClip> clip;  // keeps the event alive while a handler swaps clips
    };
    std::vector<Pending> pending;
    std::vector<Pending> sending;  // the batch being sent, so handlers may queue more safely
};
