#pragma once
// A soft dark disc on the ground under its object, smaller and fainter the higher it is.
#include "platform/core/Behaviour.h"
#include "platform/render/RenderRegistry.h"

class BlobShadow : public Component<BlobShadow>, public RenderListEntry {
public:
    static constexpr const char* className = "BlobShadow";

    float radius = 0.8f;
    float groundY = 0.0f;  // the height of the ground the shadow lies on
    float opacity = 0.45f;
    float fadeHeight = 8.0f;  // gone this far above the ground

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
