#pragma once
// The runners' hand-made clips, shared by every figure (paths start at the figure's "Body", see
// RunnerModel), named "Runner.<Clip>": running loops per ride, jumps that tuck and land, rolls,
// side steps that lean, falls, wall rides, the four crashes, looking back, the hoverboard's
// summoning, the balloon ride and the menu gestures. The runner prefab names them in its
// HeroController fields.
#include <vector>

#include "platform/anim/AnimationClip.h"

class AssetLibrary;

namespace RunnerClips {

AssetRef<AnimationClip> Idle();  // a relaxed breathing stance with a glance around, looping
AssetRef<AnimationClip> Run();   // a full stride, arms against legs, looping
// Every clip on foot: running, jumps, rolls, steps, falls, crashes, looking back, menus.
std::vector<AssetRef<AnimationClip>> OnFoot();
// Every clip of a ride: hoverboard, jetpack, hoverbike, trampoline and balloon.
std::vector<AssetRef<AnimationClip>> Rides();
// Adds all of them to the library under their names.
void Register(AssetLibrary& assets);

}  // namespace RunnerClips
