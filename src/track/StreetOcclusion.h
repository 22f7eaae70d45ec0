#pragma once
// Leaves out what the first row of the street's buildings hides: each part of a segment's far
// mesh (the rows behind, a skyline, on one side) whose boxes all lie behind the buildings of the
// meshes that list them as solid boxes. The world's occluder while enabled. `cullHidden` off
// draws everything, to compare.
//
// Each camera's view gathers the buildings of the street meshes it shows this frame, as the
// segments have slid; a mesh moved other than by a translation is neither asked about nor used.
#include "platform/core/Behaviour.h"
#include "platform/render/MeshOccluder.h"
#include "track/WallOcclusion.h"

class StreetOcclusion : public Component<StreetOcclusion>, public MeshOccluder {
public:
    static constexpr const char* className = "StreetOcclusion";

    StreetOcclusion();

    bool cullHidden = true;

    void Reflect(FieldVisitor& v) override;
    void BeginView(const RenderRegistry& registry, const RenderSettings& settings,
                   const Camera& camera, const glm::mat4& viewProjection) override;
    uint32_t ShownParts(const MeshRenderer& renderer, const glm::mat4& model) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WallOcclusion walls;
    bool bent = false;  // the world is bent (downwards only, or nothing is hidden)
    bool usable = false;
};
