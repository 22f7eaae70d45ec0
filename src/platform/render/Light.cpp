#include "platform/render/Light.h"

#include "platform/core/FieldCodec.h"
#include "platform/render/RenderRegistry.h"

void Light::Reflect(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("intensity", intensity);
}

void Light::OnEnable() {
    RenderRegistry::lights.Add(this);
}

void Light::OnDisable() {
    RenderRegistry::lights.Remove(this);
}
