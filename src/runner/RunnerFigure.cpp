/*
 * On waking, builds the figure for codeHero under its owner, then gives the owner a clip player
 * and starts the clip named by clip.
 */
#include "runner/RunnerFigure.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "runner/RunnerClips.h"
#include "runner/RunnerModel.h"
#include "state/Modules.h"

void RunnerFigure::Reflect(FieldVisitor& v) {
    v.Field("codeHero", codeHero);
}

void RunnerFigure::Awake() {
    GameObject& owner = GetGameObject();
    // The child has to be called "Body", because the clip paths in RunnerPose start with that
    // name.
    RunnerModel::Build(GetWorld(), RunnerModel::LookOf(codeHero), "Body", &owner);
    Modules::SetLayer(&owner, std::string(Layers::LayerToName(owner.Layer())), true);
    auto* player = owner.GetComponent<ClipPlayer>();
    if (!player) player = owner.AddComponent<ClipPlayer>();
    player->AddClip(RunnerClips::Idle());
    player->AddClip(RunnerClips::Run());
    player->Play(clip);
}
