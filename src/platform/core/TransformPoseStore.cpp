#include "platform/core/TransformPoseStore.h"

TransformPose* TransformPoseStore::Acquire(GameObject& owner) {
    if (unused.empty()) {
        chunks.push_back(std::make_unique<TransformPose[]>(chunkSize));
        TransformPose* chunk = chunks.back().get();
        // Handed out from the front, so that objects made in a row get neighbouring blocks.
        for (size_t i = chunkSize; i-- > 0;) unused.push_back(&chunk[i]);
    }
    TransformPose* pose = unused.back();
    unused.pop_back();
    *pose = TransformPose();
    pose->owner = &owner;
    return pose;
}

void TransformPoseStore::Release(TransformPose* pose) {
    // Never more than every block handed out: the capacity is already there.
    unused.push_back(pose);
}
