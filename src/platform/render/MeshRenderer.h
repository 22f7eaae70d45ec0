#pragma once
// Draws a mesh with a material at its object's placement, tinted by `color`. Clips may drive
// "color:color" and "float:alpha".
#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

class MeshRenderer : public Component<MeshRenderer>,
                     public RenderListEntry,
                     public AnimatedProperties {
public:
    static constexpr const char* className = "MeshRenderer";

    MeshRef mesh;
    MaterialRef material;
    Color color;  // multiplies the material colour; animated for flashes and fades

    void Reflect(FieldVisitor& v) override;
    bool SetAnimatedColor(std::string_view property, const Color& value) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
