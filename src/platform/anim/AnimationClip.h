#pragma once
// A clip: curves that drive properties of an object and its descendants over a length of time,
// and events that call a named method of the animated object at given times. Clips are shared,
// read-only assets; make them with AnimationClipBuilder (code) or AnimationClipJson (data).
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/WrapMode.h"
#include "platform/core/Asset.h"
#include "platform/core/Value.h"

// A call made when playback passes `time`: SendMessage(method, argument) on the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    Value argument;  // empty for a method without a parameter
};

class AnimationClip : public Asset {
public:
    // Curves and events as the builder checked them: events sorted by time, every key and event
    // within the length.
    AnimationClip(std::string clipName, float seconds, WrapMode defaultWrap,
                  std::vector<AnimationCurve> clipCurves, std::vector<AnimationEvent> clipEvents);

    float Length() const { return length; }
    // How players wrap the clip unless told otherwise.
    WrapMode DefaultWrapMode() const { return wrapMode; }
    const std::vector<AnimationCurve>& Curves() const { return curves; }
    const std::vector<AnimationEvent>& Events() const { return events; }

private:
    float length;
    WrapMode wrapMode;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};

using AnimationClipRef = AssetRef<AnimationClip>;
