#pragma once
// A view of the world: perspective, the layers it shows, what it clears to, and its order
// among cameras (lower depth draws first; of equal depths, the one enabled first).
#include <array>
#include <cstdint>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/RenderRegistry.h"

enum class CameraClear { sky, solidColor, depthOnly };

constexpr auto EnumNames(CameraClear) {
    return std::to_array<std::string_view>({"sky", "solidColor", "depthOnly"});
}

class Camera : public Component<Camera>, public RenderListEntry {
public:
    static constexpr const char* className = "Camera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 400.0f;
    CameraClear clear = CameraClear::sky;
    Color background{0.2f, 0.2f, 0.25f, 1.0f};
    int cullingMask = -1;  // bit per layer; -1 shows every layer
    float depth = 0.0f;
    glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the window

    void Reflect(FieldVisitor& v) override;

    bool ShowsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
    }
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
