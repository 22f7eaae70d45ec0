#pragma once
// Makes a generic board model look like the hoverboard the player has chosen
// (Modules::codeSkisUse): whenever enabled, the first entry of listHoverboard with that id gives
// its mesh and material to the MeshRenderer of this object's parent. No matching entry (or no
// parent renderer) changes nothing.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

struct SetupMeshHoverboard {
    std::string id;
    MeshRef mesh;
    MaterialRef material;

    void Reflect(FieldVisitor& v);
};

class ChangeMeshHoverboard : public Component<ChangeMeshHoverboard> {
public:
    static constexpr const char* className = "ChangeMeshHoverboard";

    std::vector<SetupMeshHoverboard> listHoverboard;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};
