// Dialog boxes open and close with the game's own controller: the panel rises into place, and the
// closing clip's last event hides the box.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "support/GameContent.h"
#include "ui/DeactiveMessageBox.h"

namespace {

// Builds a box by hand, with a backdrop image and a child panel, and lets the loaded controller
// animate it. Each trigger is followed by a few 0.02 s frames, and the panel's offset, the
// backdrop's alpha and the box's active flag are sampled along the way. Opening has to finish
// before the closing trigger is set.
TEST(DialogAnimation, ABoxRisesIntoPlaceAndHidesAtTheEndOfItsClosingClip) {
    World world;
    ContentLibrary content(world);
    LoadGameContent(content);
    // A fatal failure inside a helper returns only from the helper, so the test has to stop itself
    // here.
    if (::testing::Test::HasFatalFailure()) return;
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = world.CreateObject("Box", canvas);
    box->AddComponent<RectTransform>();
    auto* backdrop = box->AddComponent<Image>();
    auto* animator = box->AddComponent<Animator>();
    animator->controller = content.Assets().Find<AnimatorController>("DialogOpenClose");
    box->AddComponent<DeactiveMessageBox>();
    auto* panel = world.CreateObject("Panel", box)->AddComponent<RectTransform>();
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);
    };

    animator->SetTrigger("TriOpen");
    frames(1);
    EXPECT_LT(panel->animatedOffset.y, -500.0f);  // starts below the screen
    frames(15);
    EXPECT_NEAR(panel->animatedOffset.y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0.55f);

    animator->SetTrigger("TriClose");
    // After 0.12 s the clip is still running; by 0.28 s its end has been reached.
    frames(6);
    EXPECT_TRUE(box->ActiveSelf());
    frames(8);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_LT(panel->animatedOffset.y, -500.0f);
}

}  // namespace
