#pragma once
// The controller that dialogs, panels and banners share, made from their two clips:
//
//     "Hidden" (default, animates nothing) --TriOpen--> "Open" (the opening clip once, then
//     holding its last pose) --TriClose--> "Close" (the closing clip once, holding its end).
//
// "TriOpen" works from every state; in "Open" it restarts the opening. "TriClose" works from every
// state but "Close". The closing clip usually ends with an event that hides the dialog (a method
// such as "HideObject" on one of its components); hiding disables the animator, which returns it
// to "Hidden" with no trigger left over, ready for the next "TriOpen" after it is shown again.
#include <string>

#include "platform/anim/AnimatorController.h"

// The triggers and states of the controller, for the few dialogs that name them otherwise.
struct OpenCloseNames {
    std::string openTrigger = "TriOpen";
    std::string closeTrigger = "TriClose";
    std::string hidden = "Hidden";
    std::string open = "Open";
    std::string close = "Close";
};

class OpenCloseController {
public:
    // `blendSeconds` blends into each clip (0: cut). Missing clips are logged; the states stay,
    // animating nothing.
    static AssetRef<AnimatorController> Make(std::string name, AssetRef<AnimationClip> openClip,
                                             AssetRef<AnimationClip> closeClip,
                                             float blendSeconds = 0.0f,
                                             const OpenCloseNames& names = {});
};
