#pragma once
// The runners' hand-made clips, shared by every figure: "Idle" (a relaxed breathing stance with
// a glance around) and "Run" (a full stride, arms against legs), both looping. Paths start at the
// figure's "Body" (see RunnerModel).
#include "platform/anim/AnimationClip.h"

class AssetLibrary;

namespace RunnerClips {

AssetRef<AnimationClip> Idle();
AssetRef<AnimationClip> Run();
// Adds both to the library under their names ("Runner.Idle", "Runner.Run").
void Register(AssetLibrary& assets);

}  // namespace RunnerClips
