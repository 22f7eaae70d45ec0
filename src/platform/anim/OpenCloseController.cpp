/*
 * Builds the three-state controller for an opening and a closing clip by chaining calls on a
 * builder, each When, CanRestart and Blend following the transition it sets up.
 */
#include "platform/anim/OpenCloseController.h"

#include <spdlog/spdlog.h>

#include "platform/anim/AnimatorControllerBuilder.h"

AssetRef<AnimatorController> OpenCloseController::Make(std::string name,
                                                       AssetRef<AnimationClip> openClip,
                                                       AssetRef<AnimationClip> closeClip,
                                                       float blendSeconds,
                                                       const OpenCloseNames& names) {
    // A missing clip does not stop the build. The name is logged here, before the builder call
    // moves it away.
    if (!openClip || !closeClip) {
        spdlog::error("open/close controller \"{}\": the {} clip is missing", name,
                      openClip ? "closing" : "opening");
    }
    // Both clips hold their end whatever their own wrap mode: a dialog stays open, or closed.
    AnimatorStateOptions once{1.0f, false};
    // The transitions refer to states by name, so both the states and the transitions take their
    // names from the same struct.
    return AnimatorControllerBuilder(std::move(name))
        .Trigger(names.openTrigger)
        .Trigger(names.closeTrigger)
        .State(names.hidden)
        .State(names.open, std::move(openClip), once)
        .State(names.close, std::move(closeClip), once)
        .AnyStateTransition(names.open)
        .When(names.openTrigger)
        .CanRestart()
        .Blend(blendSeconds)
        .AnyStateTransition(names.close)
        .When(names.closeTrigger)
        .Blend(blendSeconds)
        .Build();
}
