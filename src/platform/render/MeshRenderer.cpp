/*
 * Lists a mesh component in its world's RenderRegistry while it is enabled and lets animation
 * drive its tint by property name.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

void MeshRenderer::Reflect(FieldVisitor& v) {
    v.Field("mesh", mesh);
    v.Field("material", material);
    v.Field("color", color);
}

void MeshRenderer::OnEnable() {
    GetWorld().Services().Get<RenderRegistry>().meshes.Add(this);
}

void MeshRenderer::OnDisable() {
    GetWorld().Services().Get<RenderRegistry>().meshes.Remove(this);
}

bool MeshRenderer::SetAnimatedColor(std::string_view property, const Color& value) {
    if (property != "color") return false;
    color = value;
    return true;
}

// Changes alpha alone; SetAnimatedColor replaces alpha too, so when both are driven the later call
// wins.
bool MeshRenderer::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "alpha") return false;
    color.a = value;
    return true;
}
