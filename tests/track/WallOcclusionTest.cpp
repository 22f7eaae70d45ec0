// What a row of buildings beside the street hides from a camera in it: boxes behind the row,
// under its roofs, behind its narrow slots seen along the street, and out of view; not what
// rises over a roof, shows through a wide gap or a slot seen straight on, or is seen from above.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "track/WallOcclusion.h"

namespace {

// A camera at `eye` looking along `forward`, 18 degrees down unless told otherwise, 60 degrees
// of view at 16:9, as the run's camera draws.
WallOcclusion::View Camera(glm::vec3 eye, glm::vec3 forward = {0, -0.31f, 0.95f},
                           float bend = 0.0f) {
    glm::mat4 view = glm::lookAtLH(eye, eye + forward, glm::vec3(0, 1, 0));
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 400.0f);
    return {eye, projection * view, bend, 10.0f};
}

// The right side of a street: buildings 10 long with 0.3 between, 15 high and 10 deep from
// x = 12.5, but for a low one (z 40-50, 8 high) and a side street (z 85-93, no building).
void AddRow(WallOcclusion& walls) {
    for (float z = 0.0f; z < 120.0f; z += 10.0f) {
        if (z >= 80.0f && z < 95.0f) {
            if (z == 80.0f) walls.AddBuilding({12.5f, 0, 80.15f}, {22.5f, 15, 85.0f});
            if (z == 90.0f) walls.AddBuilding({12.5f, 0, 93.0f}, {22.5f, 15, 99.85f});
            continue;
        }
        float height = z == 40.0f ? 8.0f : 15.0f;
        walls.AddBuilding({12.5f, 0, z + 0.15f}, {22.5f, height, z + 9.85f});
    }
}

struct Case {
    std::string what;
    WallOcclusion::View view;
    glm::vec3 low, high;
    bool hidden;
};

TEST(WallOcclusionTest, HidesWhatEveryLineOfSightInViewMeetsABuildingOn) {
    const glm::vec3 street{0, 6.5f, -9};
    const std::vector<Case> cases = {
        {"behind the row, under its roofs, across its slots",
         Camera(street),
         {27, 0, 40},
         {37, 14, 70},
         true},
        {"a tower rising over the roofs, to a camera looking level",
         Camera(street, {0, 0, 1}),
         {27, 0, 40},
         {37, 40, 70},
         false},
        {"the same tower, where it rises is above the view",
         Camera(street),
         {27, 0, 40},
         {37, 40, 70},
         true},
        {"a hair under a roof, too close to it to trust the rasteriser",
         Camera(street, {0, 0, 1}),
         {27, 0, 58},
         {28, 24.7f, 74},
         false},
        {"well under that roof", Camera(street, {0, 0, 1}), {27, 0, 58}, {28, 22, 74}, true},
        {"over the low building's roof", Camera(street), {27, 0, 102}, {28, 12, 116}, false},
        {"the same behind a building of full height",
         Camera(street),
         {27, 0, 80},
         {28, 12, 95},
         true},
        {"down the side street from close by",
         Camera({0, 6.5f, 60}),
         {27, 0, 117},
         {28, 5, 130},
         false},
        {"past the side street from afar, its end wall in the way",
         Camera(street),
         {27, 0, 203},
         {28, 5, 210},
         true},
        {"cutting through the row's plane", Camera(street), {10, 0, 40}, {30, 5, 70}, false},
        {"beside and behind the camera, out of view",
         Camera(street),
         {27, 0, -20},
         {37, 30, -6},
         true},
        {"from a flight over the roofs", Camera({0, 40, -9}), {27, 0, 40}, {37, 14, 70}, false},
        {"into a narrow slot seen straight on",
         Camera({0, 6.5f, 20.0f}, {1, 0, 0}),
         {27, 0, 19.9f},
         {28, 4, 20.1f},
         false},
        {"on the other side of the street", Camera(street), {-37, 0, 40}, {-27, 5, 70}, false},
        {"far ahead, just over the roofs unbent",
         Camera(street),
         {27, 0, 180},
         {37, 25, 190},
         false},
        {"far ahead, lowered under them by the bend",
         Camera(street, {0, -0.31f, 0.95f}, 0.0015f),
         {27, 0, 180},
         {37, 25, 190},
         true},
    };
    WallOcclusion walls(1.5f);
    for (const Case& c : cases) {
        walls.Clear(c.view);
        AddRow(walls);
        EXPECT_EQ(walls.Hides(c.low, c.high), c.hidden) << c.what;
    }
}

TEST(WallOcclusionTest, LeavesOutWhatCannotStandAsABuildingAndHidesNothingFromUnderground) {
    WallOcclusion walls(1.5f);
    walls.Clear(Camera({0, 6.5f, -9}));
    walls.AddBuilding({12.5f, 3, 0}, {22.5f, 15, 100});  // floating: not standing on the ground
    walls.AddBuilding({-5, 0, 0}, {5, 15, 100});         // around the eye
    EXPECT_EQ(walls.BuildingCount(), 0);
    EXPECT_FALSE(walls.Hides({27, 0, 20}, {37, 5, 30}));

    walls.Clear(Camera({0, -1, -9}, {0, 0, 1}));
    AddRow(walls);
    EXPECT_FALSE(walls.Hides({27, 0, 20}, {37, 5, 30}));
}

}  // namespace
