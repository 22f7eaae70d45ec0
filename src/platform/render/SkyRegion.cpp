#include "platform/render/SkyRegion.h"

#include <glm/vec4.hpp>

namespace {

// The upward part of the view ray through `ndc`. A perspective (or orthographic) projection
// unprojects a plane of constant depth affinely, so this is an affine function of the screen
// position: its zero is a straight line, and along an edge it changes linearly.
float RayUp(const glm::mat4& inverseViewProjection, glm::vec2 ndc) {
    glm::vec4 far = inverseViewProjection * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec4 near = inverseViewProjection * glm::vec4(ndc, -1.0f, 1.0f);
    return far.y / far.w - near.y / near.w;
}

}  // namespace

SkyRegion SkyRegion::AboveHorizon(const glm::mat4& inverseViewProjection) {
    // The screen's square clipped to the side of the horizon where rays rise.
    constexpr std::array<glm::vec2, 4> screen = {
        {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
    std::array<float, 4> up{};
    for (size_t i = 0; i < screen.size(); ++i) up[i] = RayUp(inverseViewProjection, screen[i]);
    SkyRegion region;
    for (size_t i = 0; i < screen.size(); ++i) {
        size_t next = (i + 1) % screen.size();
        if (up[i] >= 0.0f) region.corners[region.count++] = screen[i];
        if ((up[i] >= 0.0f) != (up[next] >= 0.0f)) {
            float share = up[i] / (up[i] - up[next]);
            region.corners[region.count++] = screen[i] + (screen[next] - screen[i]) * share;
        }
    }
    return region;
}
