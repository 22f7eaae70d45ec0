#pragma once
// Draws a mesh with a material at its object's placement, tinted by `color`.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class MeshRenderer : public Component<MeshRenderer> {
public:
    static constexpr const char* className = "MeshRenderer";

    MeshRef mesh;
    MaterialRef material;
    Color color;  // multiplies the material colour; animated for flashes and fades

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
