#pragma once
// The chaser's hand-made clips, each moving the guard ("Body", as the runners' figure) and his
// dog ("Dog", see ChaserModel) together, named "Chaser.<Clip>": Run, Jump, Fall (mirroring the
// runner), Stan (stunned after a crash), Attack (seizing the runner), IdleStart (waiting on
// the menu). Authored for the chaser's base speed 0.75: a clip of 0.3 s lasts 0.4 s in play.
#include <vector>

#include "platform/anim/AnimationClip.h"

class AssetLibrary;

namespace ChaserClips {

std::vector<AssetRef<AnimationClip>> All();
// Adds all of them to the library under their names.
void Register(AssetLibrary& assets);

}  // namespace ChaserClips
