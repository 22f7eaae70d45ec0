/*
 * Changes a clip's playback state, correcting bad speeds and ending fades on a halt.
 */
#include "platform/anim/ClipState.h"

#include <spdlog/spdlog.h>

ClipState::ClipState(AssetRef<AnimationClip> played)
    : clip(std::move(played)), wrapMode(clip->DefaultWrapMode()) {}

void ClipState::SetSpeed(float rate) {
    // Written as a negated test so that NaN is caught too.
    if (!(rate >= 0.0f)) {
        spdlog::warn("clip \"{}\": speed {} is not 0 or more; playing at 0 instead", Name(), rate);
        rate = 0.0f;
    }
    speed = rate;
}

void ClipState::Halt() {
    playing = false;
    weight = 0.0f;
    fadeTarget = 0.0f;
    fadePerSecond = 0.0f;
    playhead.Restart();
}
