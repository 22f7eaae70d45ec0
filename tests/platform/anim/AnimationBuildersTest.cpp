/*
 * Gives a clip builder and a controller builder deliberate mistakes and finishes each one twice.
 * Build drops the bad parts and returns the rest; BuildChecked returns null and describes a
 * mistake in an AnimationLoadError. The second call runs on the same builder, so Build must leave
 * the recorded mistakes in place.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationClipBuilder.h"
#include "platform/anim/AnimatorControllerBuilder.h"

namespace {

TEST(AnimationBuildersTest, BuildLeavesOutTheBadPartsWhileBuildCheckedRefuses) {
    AnimationClipBuilder clip("Wave");
    clip.Position("Body", {{0, {0, 0, 0}}, {1, {1, 0, 0}}})
        .FloatProperty("Bar", "", {{0, 1}})  // no property name
        .Scale("Body", {})                   // no keys
        .Event(-1.0f, "Step")
        .Event(0.5f, "Step");
    auto lenient = clip.Build();
    ASSERT_TRUE(lenient);
    // Only the Position curve and the event at 0.5 survive. The length is 1 because the last
    // position key lies beyond that event.
    EXPECT_EQ(lenient->Curves().size(), 1u);
    EXPECT_EQ(lenient->Events().size(), 1u);
    EXPECT_FLOAT_EQ(lenient->Length(), 1.0f);

    AnimationLoadError error;
    EXPECT_EQ(clip.BuildChecked(error), nullptr);
    // Curves are numbered as they were given, so Position is 0 and the nameless float is 1.
    EXPECT_EQ(error.entry, "/curves/1");
    EXPECT_EQ(error.what, "clip \"Wave\": curve 1 (\"Bar\" float) names no property");
}

TEST(AnimationBuildersTest, ControllerBuildKeepsWhatIsSoundAndReportsMisuse) {
    AnimatorControllerBuilder controller("Panel");
    controller
        .When("TriOpen")  // refines nothing yet
        .Trigger("TriOpen")
        .State("Hidden")
        .State("Open")
        .Transition("Hidden", "Open")
        .When("TriOpen")
        .Transition("Hidden", "Gone")
        .When("TriOpen");
    auto lenient = controller.Build();
    ASSERT_TRUE(lenient);
    ASSERT_EQ(lenient->Layers().size(), 1u);
    EXPECT_EQ(lenient->Layers()[0].name, "Base");
    // "Gone" is never declared, so only Hidden -> Open remains.
    EXPECT_EQ(lenient->Layers()[0].states[0].transitions.size(), 1u);

    AnimationLoadError error;
    EXPECT_EQ(controller.BuildChecked(error), nullptr);
    EXPECT_EQ(error.what, "controller \"Panel\": When() comes before any transition");
}

}  // namespace
