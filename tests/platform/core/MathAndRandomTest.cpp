#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace {

TEST(MathfTest, RoundsHalvesToTheEvenNeighbour) {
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
    EXPECT_EQ(Random::Range(5, 2), 5);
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
        EXPECT_NEAR(point.x / goal.x, point.y / goal.y, 1e-4f);
        if (frame == 14) EXPECT_LT(value, 5.0f) << "a quarter second in, it is still on its way";
    }
    EXPECT_NEAR(value, 10.0f, 0.05f);
    EXPECT_NEAR(glm::length(point - goal), 0.0f, 0.05f);
}

}  // namespace
