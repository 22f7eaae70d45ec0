#pragma once
// Where playback of one clip is: seconds since it started (growing past the length when it
// loops), and the rule for which events a step passes. Shared by the clip player's states and the
// animator's layers so both fire events alike:
//   - an event fires once each time the playhead passes its time, so a long frame that jumps over
//     several events, or over the loop's end, fires each of them, in order;
//   - events at the very start fire on the first step after a (re)start, not again until the
//     next pass (a looping clip fires them again at each wrap);
//   - a clip that does not loop stops at its length: an event there fires once.
#include "platform/anim/AnimationClip.h"

class AnimationEventQueue;

class ClipPlayhead {
public:
    // Starts over at `seconds`; events at that time fire on the next step.
    void Restart(double seconds = 0.0);
    double Seconds() const { return seconds; }
    // Seconds over the clip's length (1 = one pass); clips of no length count as done.
    double Normalized(const AnimationClip* clip) const;

    // Moves forward by `delta` seconds (negative counts as 0) and queues each event passed.
    void Advance(double delta, const AssetRef<AnimationClip>& clip, bool looping,
                 AnimationEventQueue& events);
    // The time to sample the clip at: within the current pass when looping, else held at the end.
    float SampleTime(const AnimationClip& clip, bool looping) const;

private:
    void QueueOnce(double from, double to, const AssetRef<AnimationClip>& clip,
                   AnimationEventQueue& events) const;
    void QueueLooping(double from, double to, const AssetRef<AnimationClip>& clip,
                      AnimationEventQueue& events) const;

    double seconds = 0.0;
    bool fresh = true;  // nothing passed yet: events at the start time are still due
};
