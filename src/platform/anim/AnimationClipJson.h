#pragma once
// Reads clips from their JSON description:
//
//     { "name": "DialogOpen", "length": 0.25, "wrap": "once",
//       "curves": [
//         { "path": "Panel", "property": "localScale",
//           "keys": [[0, [0.6, 0.6, 1]], [0.25, [1, 1, 1]]] },
//         { "path": "Panel", "property": "localPosition.y", "keys": [[0, -40], [0.25, 0]] },
//         { "property": "color:tint", "keys": [[0, [1, 1, 1, 0]], [0.25, "#ffffffff"]] },
//         { "path": "Glow", "property": "active", "keys": [[0, false], [0.1, true]] } ],
//       "events": [ { "time": 0, "method": "PlayAudioShow" },
//                   { "time": 0.25, "method": "Count", "argument": 1 } ] }
//
// "length" (seconds, default: the last key or event) and "wrap" ("once", "loop",
// "clampForever"; default "once") are optional; so are "path" (default "", the animated object),
// "events" and an event's "argument" (a number, flag or text). Properties: localPosition,
// localPosition.x/.y/.z, localRotation (Euler degrees), localScale, localScale.x/.y/.z, active,
// color:NAME and float:NAME (see AnimatedProperties). A key is [time, value]. Any unknown member
// is an error, so a misspelt one is not silently ignored.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationLoadError.h"

class AnimationClipJson {
public:
    // The clip described, or nullptr with `error` saying where and what is wrong.
    static AssetRef<AnimationClip> Parse(const nlohmann::json& data, AnimationLoadError& error);
    // The same from JSON text (a syntax error is reported with its position).
    static AssetRef<AnimationClip> ParseText(std::string_view text, AnimationLoadError& error);
};
