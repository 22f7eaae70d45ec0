#pragma once
// The sun: a directional light shining along its object's forward axis.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/RenderRegistry.h"

class Light : public Component<Light>, public RenderListEntry {
public:
    static constexpr const char* className = "Light";

    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
