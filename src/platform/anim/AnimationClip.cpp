/*
 * Stores a clip's parts, moving the name and lists in; order and times are taken as given, without
 * a check.
 */
#include "platform/anim/AnimationClip.h"

AnimationClip::AnimationClip(std::string clipName, float seconds, WrapMode defaultWrap,
                             std::vector<AnimationCurve> clipCurves,
                             std::vector<AnimationEvent> clipEvents)
    : Asset(std::move(clipName)),
      length(seconds),
      wrapMode(defaultWrap),
      curves(std::move(clipCurves)),
      events(std::move(clipEvents)) {}
