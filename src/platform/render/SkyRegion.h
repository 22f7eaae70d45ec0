#pragma once
// Where on the screen the sky can show anything but the fog's colour: the part above the
// horizon, where view rays point upward. Below it the sky shader gives exactly the fog's colour,
// which the camera's clear already wrote, so the sky is drawn only over this region: at street
// level the horizon sits high and the sky's costly pixels shrink to a band at the top.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

struct SkyRegion {
    // The region's corners in normalised device coordinates, a convex polygon in order (a
    // triangle fan): none when the whole view looks down, four when it all looks up, five at
    // most but for rounding in a view that looks exactly level everywhere (an orthographic one).
    std::array<glm::vec2, 8> corners{};
    int count = 0;

    static SkyRegion AboveHorizon(const glm::mat4& inverseViewProjection);
};
