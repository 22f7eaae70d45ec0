#include "platform/render/MeshRenderer.h"

#include "platform/core/FieldCodec.h"
#include "platform/render/RenderRegistry.h"

void MeshRenderer::Reflect(FieldVisitor& v) {
    v.Field("mesh", mesh);
    v.Field("material", material);
    v.Field("color", color);
}

void MeshRenderer::OnEnable() {
    RenderRegistry::meshes.Add(this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::meshes.Remove(this);
}
