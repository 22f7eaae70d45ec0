/*
 * Lists the shadow in its world's RenderRegistry from enable to disable; the list takes a plain
 * pointer, so the two calls must stay paired.
 */
#include "platform/render/BlobShadow.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

void BlobShadow::Reflect(FieldVisitor& v) {
    v.Field("radius", radius);
    v.Field("groundY", groundY);
    v.Field("opacity", opacity);
    v.Field("fadeHeight", fadeHeight);
}

void BlobShadow::OnEnable() {
    GetWorld().Services().Get<RenderRegistry>().shadows.Add(this);
}

void BlobShadow::OnDisable() {
    GetWorld().Services().Get<RenderRegistry>().shadows.Remove(this);
}
