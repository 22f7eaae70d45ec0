/*
 * Keeps the light listed in its world's RenderRegistry while enabled; disabling must take the same
 * pointer out again.
 */
#include "platform/render/Light.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

void Light::Reflect(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("intensity", intensity);
}

void Light::OnEnable() {
    GetWorld().Services().Get<RenderRegistry>().lights.Add(this);
}

void Light::OnDisable() {
    GetWorld().Services().Get<RenderRegistry>().lights.Remove(this);
}
