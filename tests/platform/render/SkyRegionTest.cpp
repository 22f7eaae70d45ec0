/*
 * Compares the polygon from SkyRegion::AboveHorizon with a separate calculation of which view rays
 * point upward. For each camera pose the region is found from the inverted view-projection matrix,
 * then a grid of screen points is tested both ways: Inside asks the polygon, RayUp asks the
 * camera's axes. Both work in normalized device coordinates, from -1 to 1 across the screen.
 */
#include "platform/render/SkyRegion.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace {

// A camera as the game's are made: left-handed, a vertical field of view of 60 degrees.
struct View {
    const char* name;
    float pitchDown;  // degrees
    float roll;       // degrees
    int corners;
};

constexpr float fieldOfView = 60.0f;
constexpr float aspect = 16.0f / 9.0f;

glm::mat4 Rotation(const View& view) {
    glm::mat4 turn(1.0f);
    // A positive pitch turns forward to (0, -sin, cos), which is downward. The roll is multiplied
    // on the right, so it turns about the camera's own viewing axis, not the world's.
    turn = glm::rotate(turn, glm::radians(view.pitchDown), glm::vec3(1, 0, 0));
    return glm::rotate(turn, glm::radians(view.roll), glm::vec3(0, 0, 1));
}

// Whether the view ray through `ndc` rises, worked out from the camera's axes rather than the
// matrices the region is found from.
float RayUp(const View& view, glm::vec2 ndc) {
    glm::mat4 turn = Rotation(view);
    glm::vec3 forward = glm::vec3(turn * glm::vec4(0, 0, 1, 0));
    glm::vec3 up = glm::vec3(turn * glm::vec4(0, 1, 0, 0));
    glm::vec3 right = glm::vec3(turn * glm::vec4(1, 0, 0, 0));
    float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
    // At the top edge, where ndc.y is 1, the ray leans by tan 30 = 0.577 of up; at the side edge
    // by 0.577 * 16 / 9 = 1.026 of right.
    glm::vec3 ray = forward + right * (ndc.x * tanY * aspect) + up * (ndc.y * tanY);
    return ray.y;
}

bool Inside(const SkyRegion& region, glm::vec2 point) {
    if (region.count < 3) return false;
    for (int i = 0; i < region.count; ++i) {
        glm::vec2 a = region.corners[i];
        glm::vec2 b = region.corners[(i + 1) % region.count];
        glm::vec2 edge = b - a, toPoint = point - a;
        // A negative cross product puts the point to the right of the edge, which is outside. This
        // holds only for convex corners in counter-clockwise order, so the test also fails if the
        // order is reversed.
        if (edge.x * toPoint.y - edge.y * toPoint.x < 0.0f) return false;  // counter-clockwise
    }
    return true;
}

TEST(SkyRegionTest, CoversExactlyTheScreenWhereViewRaysRise) {
    // Pitched 18 degrees down, the horizon lies at tan 18 / tan 30 = 0.563 of the upper half,
    // leaving a four-cornered band. A rolled horizon that cuts off one screen corner leaves a
    // triangle if the sky is in that corner, or five corners if the ground is.
    const View views[] = {
        {"level", 0, 0, 4},
        {"the run's camera, 18 degrees down", 18, 0, 4},
        {"straight down", 90, 0, 0},
        {"looking up", -45, 0, 4},
        {"rolled", 0, 30, 4},
        {"down and rolled: a corner of sky", 25, 40, 3},
        {"up and rolled: a corner of ground", -25, 30, 5},
    };
    for (const View& view : views) {
        // RayUp ignores where the eye stands, so the offset must make no difference to the region.
        glm::mat4 eye = glm::translate(glm::mat4(1.0f), glm::vec3(3, 8, -9)) * Rotation(view);
        glm::mat4 projection =
            glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, 0.3f, 500.0f);
        glm::mat4 viewProjection = projection * glm::inverse(eye);
        SkyRegion region = SkyRegion::AboveHorizon(glm::inverse(viewProjection));
        EXPECT_EQ(region.count, view.corners) << view.name;
        for (int ix = 0; ix <= 20; ++ix) {
            for (int iy = 0; iy <= 20; ++iy) {
                glm::vec2 ndc(-1.0f + ix * 0.1f, -1.0f + iy * 0.1f);
                float up = RayUp(view, ndc);
                // Here rounding may put the two calculations on different sides.
                if (std::abs(up) < 1e-3f) continue;  // on the horizon itself
                EXPECT_EQ(Inside(region, ndc), up > 0.0f)
                    << view.name << " at " << ndc.x << ", " << ndc.y;
            }
        }
    }
}

}  // namespace
