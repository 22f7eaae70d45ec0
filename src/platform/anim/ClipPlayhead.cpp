/*
 * Moves one clip's playhead and decides which events each step passed. Advance adds the step to
 * the running time, then hands the old and new time to QueueOnce or QueueLooping, which put the
 * passed events into the caller's queue. The stored time is never folded back into the clip's
 * length; SampleTime does that when a pose is read. The fresh flag, set by Restart and cleared by
 * Advance, makes the first step include its starting time.
 */
#include "platform/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationEventQueue.h"

namespace {

// A loop shorter than a frame would otherwise fire its events thousands of times in one step.
constexpr double maxPassesPerStep = 16.0;

}  // namespace

void ClipPlayhead::Restart(double start) {
    // With the constant first, std::max turns a NaN start into 0 as well as a negative one.
    seconds = std::max(0.0, start);
    fresh = true;
}

double ClipPlayhead::Normalized(const AnimationClip* clip) const {
    if (!clip || clip->Length() <= 0.0f) return 1.0;
    return seconds / clip->Length();
}

void ClipPlayhead::Advance(double delta, const AssetRef<AnimationClip>& clip, bool looping,
                           AnimationEventQueue& events) {
    double from = seconds;
    seconds += std::max(0.0, delta);
    if (!clip) {
        fresh = false;
        return;
    }
    if (!clip->Events().empty()) {
        if (looping && clip->Length() > 0.0f) {
            QueueLooping(from, seconds, clip, events);
        } else {
            QueueOnce(from, seconds, clip, events);
        }
    }
    fresh = false;
}

void ClipPlayhead::QueueOnce(double from, double to, const AssetRef<AnimationClip>& clip,
                             AnimationEventQueue& events) const {
    // Past the end nothing more is passed: the playhead is held there.
    double end = clip->Length();
    if (from > end) return;
    for (const AnimationEvent& event : clip->Events()) {
        double at = event.time;
        bool passed = fresh ? at >= from : at > from;
        if (passed && at <= to && at <= end) events.Add(event, clip);
    }
}

void ClipPlayhead::QueueLooping(double from, double to, const AssetRef<AnimationClip>& clip,
                                AnimationEventQueue& events) const {
    double length = clip->Length();
    double firstPass = std::floor(from / length);
    double lastPass = std::floor(to / length);
    firstPass = std::max(firstPass, lastPass - maxPassesPerStep);
    // With length 0.5 and a step from 0.4 to 1.2 this covers passes 0 to 2, so an event at 0.1
    // fires at 0.6 and 1.1.
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const AnimationEvent& event : clip->Events()) {
            double at = pass * length + event.time;
            bool passed = fresh ? at >= from : at > from;
            if (passed && at <= to) events.Add(event, clip);
        }
    }
}

float ClipPlayhead::SampleTime(const AnimationClip& clip, bool looping) const {
    double length = clip.Length();
    if (length <= 0.0) return 0.0f;
    if (!looping) return static_cast<float>(std::min(seconds, length));
    double within = std::fmod(seconds, length);
    return static_cast<float>(within);
}
