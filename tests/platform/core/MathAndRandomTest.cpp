/*
 * Checks the rounding, smoothing and placement helpers of Mathf and the seeded generator in
 * Random. The random tests seed first through shared static state, so their draws do not depend on
 * which tests ran before. The smoothing test feeds results and velocities back in frame by frame,
 * while the placement test compares matrices built two ways with exact equality.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace {

TEST(MathfTest, RoundsHalvesToTheEvenNeighbour) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the tie
    // and gives 3. The last value, 1e12, lies beyond int and must clamp to INT_MAX.
    const std::pair<double, int> cases[] = {
        {0.5, 0},  {1.5, 2},  {2.5, 2},    {3.5, 4}, {-0.5, 0}, {-1.5, -2},      {-2.5, -2},
        {2.49, 2}, {2.51, 3}, {-2.51, -3}, {7.0, 7}, {0.0, 0},  {1e12, INT_MAX},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    EXPECT_EQ(Mathf::RoundHalfToEven(8.5), 8.0);
}

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeIt) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = Random::Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen.insert(value);
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range yields its first argument, as the empty range above does.
    EXPECT_EQ(Random::Range(5, 2), 5);
    // This span is 2^32 - 1, so a width computed in int would overflow.
    EXPECT_GE(Random::Range(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

}  // namespace

namespace {

// The critically damped approach: never past the target, close after a few smoothing times,
// and the vector form brings its three numbers in together.
TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    glm::vec3 point(0.0f);
    glm::vec3 pointVelocity(0.0f);
    const glm::vec3 goal(10.0f, -5.0f, 2.0f);
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.5f, 1.0f / 60.0f);
        point = Mathf::SmoothDamp(point, goal, pointVelocity, 0.5f, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);
        // Both start at zero with equal timing, so the fraction covered must match: x at 4 of 10
        // goes with y at -2 of -5.
        EXPECT_NEAR(point.x / goal.x, point.y / goal.y, 1e-4f);
        // Frame 14 is the fifteenth step, 15/60 = 0.25 s, half the smoothing time.
        if (frame == 14) {
            EXPECT_LT(value, 5.0f) << "a quarter second in, it is still on its way";
        }
    }
    EXPECT_NEAR(value, 10.0f, 0.05f);
    EXPECT_NEAR(glm::length(point - goal), 0.0f, 0.05f);
}

}  // namespace

// The placement helpers give exactly what glm's general products give (the transforms' cached
// poses must not drift from what the rest of the code works out the long way).
TEST(MathfTest, PlacementMatricesAreGlmsToTheLastBit) {
    struct Placement {
        glm::vec3 position;
        glm::vec3 degrees;
        glm::vec3 scale;
    };
    const Placement placements[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3.25f, -1.5f, 120.7f}, {0, 90, 0}, {1, 1, 1}},
        {{-0.3f, 7.1f, -33.3f}, {12.5f, 200.0f, -47.0f}, {2, 0.5f, 1.75f}},
        {{1e4f, 0.001f, -2e3f}, {359.0f, 1.0f, 181.0f}, {-1, 3, 0.1f}},
    };
    // Translation times rotation times scale, so a point is scaled first and moved last; the
    // helper must keep this order.
    auto general = [](const Placement& p) {
        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), p.position);
        matrix *= glm::mat4_cast(Mathf::EulerToQuat(p.degrees));
        return glm::scale(matrix, p.scale);
    };
    for (const Placement& outer : placements) {
        // Sixteen pairs, including the identity and a mirrored scale of -1 on either side.
        for (const Placement& inner : placements) {
            glm::mat4 a = Mathf::PlacementMatrix(outer.position, Mathf::EulerToQuat(outer.degrees),
                                                 outer.scale);
            glm::mat4 b = Mathf::PlacementMatrix(inner.position, Mathf::EulerToQuat(inner.degrees),
                                                 inner.scale);
            EXPECT_EQ(a, general(outer));
            EXPECT_EQ(Mathf::CombinePlacements(a, b), general(outer) * general(inner));
        }
    }
}
