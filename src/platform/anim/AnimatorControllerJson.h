#pragma once
// Reads animator controllers from their JSON description:
//
//     { "name": "RivalView",
//       "parameters": [ { "name": "TriWin", "type": "trigger" },
//                       { "name": "visible", "type": "bool", "default": true },
//                       { "name": "speed", "type": "float", "default": 1 } ],
//       "layers": [ { "name": "Base", "default": "Hidden",
//         "states": [ { "name": "Hidden" },
//                     { "name": "Win", "clip": "RivalWin" },
//                     { "name": "Idle", "speed": 0.5, "loop": true,
//                       "clip": { "name": "RivalIdle", "wrap": "loop", "curves": [] } } ],
//         "transitions": [
//           { "from": "*", "to": "Win", "when": ["TriWin"], "blend": 0.1, "restart": false },
//           { "from": "Win", "to": "Idle", "exitTime": 1 },
//           { "from": "Idle", "to": "Hidden",
//             "when": ["!visible", { "parameter": "speed", "op": "<", "value": 0.1 }] } ] } ] }
//
// Parameter types: "trigger", "bool", "float", "int", each with an optional "default". A state's
// "clip" names a loaded clip (found through the TextContext) or describes one in place (see
// AnimationClipJson); "speed" defaults to 1 and "loop" to the clip's own wrap mode. "from": "*" is
// any state. A condition is "name" (trigger fired or bool true), "!name" (bool false) or
// {parameter, op (">", "<", "==", "!="), value}. A controller with one layer may leave out
// "layers" and give "default", "states" and "transitions" at the top. Unknown members are errors.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimationLoadError.h"
#include "platform/anim/AnimatorController.h"

class TextContext;

class AnimatorControllerJson {
public:
    // The controller described, or nullptr with `error` saying where and what is wrong. `assets`
    // may be nullptr when every clip is described in place.
    static AssetRef<AnimatorController> Parse(const nlohmann::json& data, const TextContext* assets,
                                              AnimationLoadError& error);
    static AssetRef<AnimatorController> ParseText(std::string_view text, const TextContext* assets,
                                                  AnimationLoadError& error);
};
