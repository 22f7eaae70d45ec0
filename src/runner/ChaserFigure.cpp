/*
 * Builds the named model under its owner in Awake, then applies the owner's layer and rebinds the
 * ClipPlayer. Both steps come after the build because they need the new children; an unknown model
 * name returns before reaching either of them.
 */
#include "runner/ChaserFigure.h"

#include <spdlog/spdlog.h>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "runner/ChaserModel.h"
#include "state/Modules.h"

void ChaserFigure::Reflect(FieldVisitor& v) {
    v.Field("model", model);
}

void ChaserFigure::Awake() {
    GameObject& owner = GetGameObject();
    if (model == "Chaser") {
        ChaserModel::BuildChaser(GetWorld(), &owner);
    } else if (model == "PoliceCar") {
        ChaserModel::BuildPoliceCar(GetWorld(), &owner);
    } else {
        spdlog::error("{}: no chase model is called \"{}\"", owner.Name(), model);
        return;
    }
    Modules::SetLayer(&owner, std::string(Layers::LayerToName(owner.Layer())), true);
    // The clips' bones exist only now.
    if (auto* player = owner.GetComponent<ClipPlayer>()) player->Rebind();
}
