/*
 * Copies the chosen board's look onto the parent's renderer each time the component is enabled;
 * the choice is read in OnEnable alone, so changing Modules::codeSkisUse while it stays enabled
 * shows only after the next enabling.
 */
#include "runner/ChangeMeshHoverboard.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/Modules.h"

void SetupMeshHoverboard::Reflect(FieldVisitor& v) {
    v.Field("id", id);
    v.Field("mesh", mesh);
    v.Field("material", material);
}

void ChangeMeshHoverboard::Reflect(FieldVisitor& v) {
    v.Field("listHoverboard", listHoverboard);
}

void ChangeMeshHoverboard::OnEnable() {
    GameObject* parent = GetGameObject().Parent();
    auto* renderer = parent ? parent->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return;
    for (const SetupMeshHoverboard& look : listHoverboard) {
        if (look.id != Modules::codeSkisUse) continue;
        renderer->mesh = look.mesh;
        renderer->material = look.material;
        return;
    }
}
