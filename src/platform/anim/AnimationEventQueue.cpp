#include "platform/anim/AnimationEventQueue.h"

#include "platform/core/GameObject.h"

void AnimationEventQueue::Add(const AnimationEvent& event, const AssetRef<AnimationClip>& clip) {
    pending.push_back({&event, clip});
}

void AnimationEventQueue::SendFrom(Behaviour& player) {
    // Swapping keeps both buffers' capacity, so a steady frame allocates nothing here.
    sending.swap(pending);
    pending.clear();
    for (const Pending& item : sending) {
        if (!player.IsActiveAndEnabled()) break;
        player.GetGameObject().SendMessage(item.event->method, item.event->argument);
    }
    sending.clear();
}
