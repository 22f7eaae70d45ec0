/*
 * Runs a dialog through its whole life with an Animator on an OpenCloseController: shown, opened
 * by "TriOpen", closed by "TriClose" and hidden by an event at the end of its closing clip.
 * DialogTest builds the dialog in code, and the frame counts rely on one rule: the frame that
 * takes a trigger enters the new state at time zero, and later frames advance it by a quarter of a
 * second. The last test fills a ClipPlayer and an Animator from JSON instead, where clips and
 * controllers are given by name and looked up in an asset list.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationClipBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/OpenCloseController.h"
#include "platform/core/Reflection.h"

namespace {

using animtest::RunFrames;

// A dialog as the interface builds one: a root with the animator and the component whose
// "HideObject" ends the closing clip, and a "Panel" child that pops in and out.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Half a second long, so a quarter-second frame brings scale and alpha halfway. The event
        // at time 0 shows in the log that the clip really started from its beginning.
        auto open =
            AnimationClipBuilder("DialogOpen")
                .Scale("Panel", {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}})
                .ColorProperty("", "tint", {{0, Color{1, 1, 1, 0}}, {0.5f, Color{1, 1, 1, 1}}})
                .Event(0, "Mark", std::string("opening"))
                .Build();
        auto close = AnimationClipBuilder("DialogClose")
                         .Scale("Panel", {{0, {1, 1, 1}}, {0.5f, {0, 0, 1}}})
                         .Event(0.5f, "HideObject")
                         .Build();
        dialog = world.CreateObject("MessageBox");
        panel = world.CreateObject("Panel", dialog);
        log = dialog->AddComponent<animtest::EventLog>();
        animator = dialog->AddComponent<Animator>();
        animator->controller = OpenCloseController::Make("Dialog", open, close);
        // The tests begin with a hidden dialog, so showing it enables the animator as it would in
        // use.
        dialog->SetActive(false);
    }
    // The clips scale x and y alike and keep z at 1, so x stands for the panel's size.
    float PanelScale() const { return panel->GetTransform().LocalScale().x; }
    // How the game opens a dialog: show it, then fire "TriOpen".
    void Open() {
        dialog->SetActive(true);
        animator->SetTrigger("TriOpen");
    }

    World world;
    GameObject* dialog = nullptr;
    GameObject* panel = nullptr;
    animtest::EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(DialogTest, OpensStaysOpenClosesAndHidesItselfThenOpensAgain) {
    // The second round starts from what the dialog left behind when it hid itself, so a leftover
    // trigger or state would fail here.
    for (int round = 0; round < 2; ++round) {
        log->calls.clear();
        Open();
        // Setting a trigger does not change the state at once; the next frame takes it.
        EXPECT_TRUE(animator->IsInState("Hidden")) << round;
        // This frame enters Open at time zero: the scale is still 0, but the event at 0 has fired.
        RunFrames(world, 1);
        EXPECT_TRUE(animator->IsInState("Open")) << round;
        EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
        EXPECT_EQ(log->calls, std::vector<std::string>{"opening"});
        RunFrames(world, 1);
        EXPECT_FLOAT_EQ(PanelScale(), 0.5f);
        EXPECT_FLOAT_EQ(log->tint.a, 0.5f);
        RunFrames(world, 6);  // the opening is over: the dialog stays open
        EXPECT_TRUE(animator->IsInState("Open"));
        EXPECT_FLOAT_EQ(PanelScale(), 1.0f);

        animator->SetTrigger("TriClose");
        // The first frame enters Close at full size, the second is 0.25 s into the 0.5 s clip,
        // hence scale 0.5. The third reaches the event at 0.5 and hides the dialog.
        RunFrames(world, 2);
        EXPECT_TRUE(animator->IsInState("Close"));
        EXPECT_FLOAT_EQ(PanelScale(), 0.5f);
        EXPECT_TRUE(dialog->ActiveSelf());
        RunFrames(world, 1);
        EXPECT_FALSE(dialog->ActiveSelf()) << round;
        EXPECT_EQ(log->calls, (std::vector<std::string>{"opening", "HideObject"}));
        // Hiding disabled the animator, which went back to its start.
        EXPECT_TRUE(animator->IsInState("Hidden"));
        EXPECT_FALSE(animator->GetBool("TriClose"));
    }
}

TEST_F(DialogTest, TriggersReachTheAnimatorByNameAndReopeningRestartsTheOpening) {
    dialog->SetActive(true);
    // Sends the trigger by method name through the object, without a pointer to the animator.
    ASSERT_TRUE(dialog->SendMessage("SetTrigger", std::string("TriOpen")));
    // One frame to enter the state and two quarters to finish the clip.
    RunFrames(world, 3);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    // A panel shown again resets both triggers and fires "TriOpen": the opening starts over.
    animator->ResetTrigger("TriOpen");
    animator->ResetTrigger("TriClose");
    // The animator is already in Open, so this checks that the trigger enters the same state anew:
    // scale goes from 1 back to 0.
    animator->SetTrigger("TriOpen");
    RunFrames(world, 1);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    // Closing works from a dialog that was shown but never opened, too.
    animator->Play("Hidden");
    animator->SetTrigger("TriClose");
    RunFrames(world, 3);
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(DialogTest, OpensWhileTheGameIsPausedOnRealTime) {
    world.Time().timeScale = 0.0f;
    animator->unscaledTime = true;
    Open();
    // The same three frames as in an unpaused opening, since the animator counts real time.
    RunFrames(world, 3);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

}  // namespace

namespace {

using animtest::AssetList;

TEST(AnimationFieldsTest, PlayersTakeTheirClipsAndControllerFromDataByName) {
    auto open =
        AnimationClipBuilder("PanelOpen").Scale("", {{0, {0, 0, 0}}, {1, {1, 1, 1}}}).Build();
    auto close =
        AnimationClipBuilder("PanelClose").Scale("", {{0, {1, 1, 1}}, {0.5f, {0, 0, 0}}}).Build();
    // Holds the assets that the names in the JSON are looked up in.
    AssetList library;
    library.assets = {open, close, OpenCloseController::Make("Panel", open, close)};
    World world;
    GameObject* panel = world.CreateObject("Panel");
    auto* player = panel->AddComponent<ClipPlayer>();
    auto* animator = panel->AddComponent<Animator>();
    std::string error;
    ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*player),
                                     nlohmann::json::parse(R"({"clip": "PanelOpen",
                                         "clips": ["PanelOpen", "PanelClose"],
                                         "playAutomatically": false, "unscaledTime": true})"),
                                     &library, error))
        << error;
    ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*animator),
                                     nlohmann::json::parse(R"({"controller": "Panel"})"), &library,
                                     error))
        << error;
    // The length is found by name, which shows that the "clips" list was filled, not just "clip".
    EXPECT_FLOAT_EQ(player->Length("PanelClose"), 0.5f);
    EXPECT_TRUE(player->unscaledTime);
    // The start state is reported without a single frame having run.
    EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
    // A name that is not in the list makes the whole call fail instead of leaving an empty
    // reference behind a success.
    EXPECT_FALSE(Reflection::FromJson(Reflection::Of(*animator),
                                      nlohmann::json::parse(R"({"controller": "Nope"})"), &library,
                                      error));
}

}  // namespace
