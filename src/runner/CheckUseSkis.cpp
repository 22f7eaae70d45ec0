/*
 * Polls the bone's children and the owned-board count each physics step; if either object
 * reference is unset, it returns early and leaves the board as it was.
 */
#include "runner/CheckUseSkis.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"

void CheckUseSkis::Reflect(FieldVisitor& v) {
    v.Field("boneControllSkis", boneControllSkis);
    v.Field("meshShowSkis", meshShowSkis);
}

void CheckUseSkis::FixedUpdate() {
    GameObject* bone = boneControllSkis.Get();
    GameObject* board = meshShowSkis.Get();
    if (!bone || !board) return;
    const bool show = bone->Children().empty() && Modules::totalSkis > 0;
    if (board->ActiveSelf() != show) board->SetActive(show);
}
