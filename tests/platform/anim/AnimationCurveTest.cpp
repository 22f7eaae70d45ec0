/*
 * Builds clips of one curve each and compares what Evaluate returns at chosen times with values
 * worked out by hand. The result is four floats for every kind of curve: a position fills x, y and
 * z, a flag or single number sits in x, and a rotation is a quaternion.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimationClipBuilder.h"
#include "platform/core/Mathf.h"

namespace {

using Axis = AnimationClipBuilder::Axis;

// The reference points into the clip, so the caller keeps the clip in a variable for as long as it
// uses the curve. A wrong count is reported without ending the test, and front() still needs at
// least one curve.
const AnimationCurve& OnlyCurve(const AssetRef<AnimationClip>& clip) {
    EXPECT_EQ(clip->Curves().size(), 1u);
    return clip->Curves().front();
}

TEST(AnimationCurveTest, InterpolatesLinearlyAndHoldsTheEndsOutsideTheKeys) {
    auto clip = AnimationClipBuilder("Slide")
                    .Position("Body", {{1.0f, {4, 0, -2}}, {0.0f, {0, 0, 2}}, {2.0f, {4, 8, -2}}})
                    .Build();
    const AnimationCurve& curve = OnlyCurve(clip);
    struct Case {
        float time;
        glm::vec3 expected;
    };
    // Keys given out of order are sorted; before the first and after the last the ends hold.
    for (const Case& c : std::vector<Case>{{-1.0f, {0, 0, 2}},
                                           {0.0f, {0, 0, 2}},
                                           {0.25f, {1, 0, 1}},
                                           {1.0f, {4, 0, -2}},
                                           {1.5f, {4, 4, -2}},
                                           {9.0f, {4, 8, -2}}}) {
        // At 0.25 the curve is a quarter of the way from (0, 0, 2) to (4, 0, -2), which gives (1,
        // 0, 1). At 1.5 it is halfway through the second stretch, so y is 4.
        glm::vec4 value = curve.Evaluate(c.time);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(value[axis], c.expected[axis], 1e-5f) << "t=" << c.time << " axis " << axis;
        }
    }
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
}

TEST(AnimationCurveTest, ActiveFlagStepsAndEqualTimesJump) {
    auto flags =
        AnimationClipBuilder("Blink").Active("", {{0, true}, {0.5f, false}, {1, true}}).Build();
    // Two keys share time 1. Just before it the curve still runs between the two zeros; from
    // exactly 1 on, the key given later counts, so the value jumps to 5 without a ramp.
    auto jump = AnimationClipBuilder("Jump")
                    .FloatProperty("", "fill", {{0, 0}, {1, 0}, {1, 5}, {2, 5}})
                    .Build();
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // A flag keeps its last key's value until the next key's time is reached: 1 at 0.49, 0 at
    // exactly 0.5.
    for (const Case& c : std::vector<Case>{{&OnlyCurve(flags), 0.49f, 1.0f},
                                           {&OnlyCurve(flags), 0.5f, 0.0f},
                                           {&OnlyCurve(flags), 0.99f, 0.0f},
                                           {&OnlyCurve(flags), 1.0f, 1.0f},
                                           {&OnlyCurve(jump), 0.999f, 0.0f},
                                           {&OnlyCurve(jump), 1.0f, 5.0f}}) {
        EXPECT_NEAR(c.curve->Evaluate(c.time).x, c.expected, 1e-5f) << "t=" << c.time;
    }
}

// The turn from one rotation to the other, in degrees; asin of the small imaginary part stays
// precise where acos of a dot product near 1 does not.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the imaginary part of this product has the length of the sine of half
    // the turn. A quaternion and its negative are the same rotation and give the same length, so
    // the sign doesn't matter.
    glm::quat difference = glm::conjugate(a) * b;
    float imaginary = glm::length(glm::vec3(difference.x, difference.y, difference.z));
    // Rounding can push the length slightly above 1, where asin would return NaN.
    return glm::degrees(2.0f * std::asin(std::min(1.0f, imaginary)));
}

glm::quat AsQuat(const glm::vec4& v) {
    // The curve stores x, y, z, w, but this constructor takes w first.
    return glm::quat(v.w, v.x, v.y, v.z);
}

TEST(AnimationCurveTest, RotationsTurnTheShortWayAcrossZero) {
    struct Case {
        glm::vec3 from, to;
        float fraction;
        glm::vec3 expected;  // Euler degrees
    };
    // From 350 to 10 is a turn of 20 degrees, so a quarter of it ends at 355. Blending the plain
    // numbers would give 265 instead.
    for (const Case& c : std::vector<Case>{{{0, 350, 0}, {0, 10, 0}, 0.5f, {0, 0, 0}},
                                           {{0, 350, 0}, {0, 10, 0}, 0.25f, {0, 355, 0}},
                                           {{0, 10, 0}, {0, 350, 0}, 0.75f, {0, 355, 0}},
                                           {{340, 0, 0}, {20, 0, 0}, 0.5f, {0, 0, 0}},
                                           {{0, 170, 0}, {0, -170, 0}, 0.5f, {0, 180, 0}},
                                           {{0, 0, 30}, {0, 0, 90}, 0.5f, {0, 0, 60}}}) {
        auto clip = AnimationClipBuilder("Turn").Rotation("", {{0, c.from}, {1, c.to}}).Build();
        glm::quat value = AsQuat(OnlyCurve(clip).Evaluate(c.fraction));
        EXPECT_LT(AngleBetween(value, Mathf::EulerToQuat(c.expected)), 0.01f)
            << "from y " << c.from.y << " to y " << c.to.y << " at " << c.fraction;
    }
}

TEST(AnimationCurveTest, SingleAxisCurvesWriteOnlyTheirChannel) {
    auto clip = AnimationClipBuilder("Bob").PositionAxis("Body", Axis::y, {{0, 1}, {1, 3}}).Build();
    const AnimationCurve& curve = OnlyCurve(clip);
    // The channel mask tells that only y is driven, so the x and z of the evaluated vector carry
    // no meaning for this curve.
    EXPECT_EQ(curve.Channels(), AnimationCurve::channelY);
    EXPECT_NEAR(curve.Evaluate(0.5f).y, 2.0f, 1e-6f);
    EXPECT_EQ(curve.Describe(), "\"Body\" localPosition.y");
}

}  // namespace
