/*
 * Plays small clips built in code on a test figure and checks where its "Body" child, its event
 * log and its flags end up after a counted number of frames. Most tests hand their clips to
 * MakePlayer, start one by name, step the world and read the pose back through BodyX. RunFrames
 * without a step length advances a quarter of a second per frame, so four frames make one second
 * of clip at speed 1. Poses and events change while the world runs frames, so each check of them
 * follows a RunFrames or RunFrame call.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationClipBuilder.h"
#include "platform/anim/ClipPlayer.h"

namespace {

using animtest::Figure;
using animtest::quarter;
using animtest::RunFrames;

// Body slides along x from 0 to 4 in one second.
AssetRef<AnimationClip> Slide(WrapMode wrap = WrapMode::once, std::string name = "Slide") {
    // Four units in one second is one unit per quarter-second frame, so at speed 1 the expected x
    // equals the number of frames played.
    return AnimationClipBuilder(std::move(name))
        .Position("Body", {{0, {0, 0, 0}}, {1, {4, 0, 0}}})
        .Wrap(wrap)
        .Build();
}

AssetRef<AnimationClip> HoldX(std::string name, float x) {
    // Two equal keys keep x constant over a one-second length, and looping keeps the clip playing
    // however long a test runs.
    return AnimationClipBuilder(std::move(name))
        .PositionAxis("Body", AnimationClipBuilder::Axis::x, {{0, x}, {1, x}})
        .Loop()
        .Build();
}

// Notes in its LateUpdate where the body is, as a camera following a bone would.
class BodyWatcher : public Component<BodyWatcher> {
public:
    static constexpr const char* className = "BodyWatcher";
    GameObject* body = nullptr;
    // The slide never gives -1, so a LateUpdate that did not run would show up in the comparison.
    float seenX = -1.0f;

protected:
    void LateUpdate() override { seenX = body->GetTransform().LocalPosition().x; }
};

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayer* MakePlayer(std::vector<AssetRef<AnimationClip>> clips) {
        ClipPlayer* player = figure.root->AddComponent<ClipPlayer>();
        // The clips arrive after the component has been added, so the tests using this helper
        // start playback themselves with Play.
        player->clips = std::move(clips);
        return player;
    }
    float BodyX() const { return figure.body->GetTransform().LocalPosition().x; }

    // Must stay declared before the figure, which is built from it and destroyed before it.
    World world;
    Figure figure{world};
};

TEST_F(ClipPlayerTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode wrap;
        int frames;
        float x;
        bool playing;
    };
    // The clip lasts exactly four frames, so frame 4 lands on its end. There, once shows the last
    // pose, x = 4, and already counts as stopped; loop wraps to 0 and is at 1 a frame later. After
    // six frames clampForever still holds 4 and still counts as playing.
    for (const Case& c : std::vector<Case>{{WrapMode::once, 3, 3.0f, true},
                                           {WrapMode::once, 4, 4.0f, false},
                                           {WrapMode::once, 6, 4.0f, false},
                                           {WrapMode::loop, 4, 0.0f, true},
                                           {WrapMode::loop, 5, 1.0f, true},
                                           {WrapMode::clampForever, 6, 4.0f, true}}) {
        // Each case gets its own world and figure, so no pose or playing clip carries over from
        // the case before.
        World caseWorld;
        Figure caseFigure(caseWorld);
        auto* player = caseFigure.root->AddComponent<ClipPlayer>();
        player->clips = {Slide(c.wrap)};
        ASSERT_TRUE(player->Play("Slide"));
        RunFrames(caseWorld, c.frames);
        const char* wrapName = EnumNames(c.wrap)[static_cast<int>(c.wrap)].data();
        EXPECT_FLOAT_EQ(caseFigure.body->GetTransform().LocalPosition().x, c.x)
            << wrapName << " after " << c.frames;
        EXPECT_EQ(player->IsPlaying(), c.playing) << wrapName << " after " << c.frames;
        EXPECT_EQ(player->IsPlaying("Slide"), c.playing) << wrapName;
    }
}

TEST_F(ClipPlayerTest, SpeedScalesTimeAndAZeroTimeScaleFreezesIt) {
    ClipPlayer* player = MakePlayer({Slide(WrapMode::clampForever)});
    ASSERT_TRUE(player->Play("Slide", 0.5f, WrapMode::clampForever));
    // Two frames are 0.5 s, which at speed 0.5 move the clip on by 0.25 s: a quarter of the way
    // from 0 to 4 is x = 1.
    RunFrames(world, 2);
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);  // half a second of clip after half a second

    world.Time().timeScale = 0.0f;
    // Frames still run at time scale 0 but add no game time, so both the pose and the clip's
    // position stay at a quarter.
    RunFrames(world, 4);
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);
    EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.25f);

    // A player on real time runs on through the pause (the resume countdown's number).
    player->unscaledTime = true;
    // The speed still applies on real time: 0.5 s at 0.5 adds 0.25 s, taking the clip from 0.25 to
    // 0.5 and x to 2.
    RunFrames(world, 2);
    EXPECT_FLOAT_EQ(BodyX(), 2.0f);
}

TEST_F(ClipPlayerTest, PlayContinuesAPlayingClipWhilePlayWithSettingsRestartsIt) {
    ClipPlayer* player = MakePlayer({Slide(WrapMode::loop), HoldX("Stand", 9)});
    player->Play("Slide");
    RunFrames(world, 2);
    // Plain Play leaves the running clip where it is, so two frames before and one after add up to
    // x = 3. A restart would give 1.
    player->Play("Slide");
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(BodyX(), 3.0f);

    // Passing speed and wrap mode rewinds the clip even though it is already playing, so one frame
    // later x is 1 and not 4.
    player->Play("Slide", 1.0f, WrapMode::loop);
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);

    // Playing another clip stops this one, which starts over when played again.
    player->Play("Stand");
    RunFrames(world, 1);
    EXPECT_FALSE(player->IsPlaying("Slide"));
    EXPECT_EQ(player->CurrentClipName(), "Stand");
    // Slide had reached x = 1 when Stand took over. Resuming from there would give 2; starting
    // over gives 1 after one frame.
    player->Play("Slide");
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);
}

TEST_F(ClipPlayerTest, UnknownClipsAreRefusedAndChangeNothing) {
    ClipPlayer* player = MakePlayer({Slide()});
    player->Play("Slide");
    RunFrames(world, 1);
    // Refused calls return false and leave Slide as the current clip. The queries on an unknown
    // name answer with null, zero or false, so a caller has to check GetState before using it.
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_FALSE(player->CrossFade("Missing", 0.5f));
    EXPECT_EQ(player->GetState("Missing"), nullptr);
    EXPECT_FLOAT_EQ(player->Length("Missing"), 0.0f);
    EXPECT_FALSE(player->IsPlaying("Missing"));
    EXPECT_EQ(player->CurrentClipName(), "Slide");
    EXPECT_FLOAT_EQ(player->Length("Slide"), 1.0f);
}

TEST_F(ClipPlayerTest, CrossFadeBlendsFromTheOldClipToTheNew) {
    ClipPlayer* player = MakePlayer({HoldX("Left", 0), HoldX("Right", 8)});
    player->Play("Left");
    RunFrames(world, 1);
    // The fade takes four frames. After the first, Right weighs 0.25 and Left 0.75, so x = 0 *
    // 0.75 + 8 * 0.25 = 2. After the fourth, Right has the full weight and Left has been stopped.
    ASSERT_TRUE(player->CrossFade("Right", 1.0f));
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(BodyX(), 2.0f);
    EXPECT_FLOAT_EQ(player->GetState("Right")->Weight(), 0.25f);
    RunFrames(world, 3);
    EXPECT_FLOAT_EQ(BodyX(), 8.0f);
    EXPECT_FALSE(player->IsPlaying("Left"));
    EXPECT_EQ(player->CurrentClipName(), "Right");
}

TEST_F(ClipPlayerTest, EventsFireOncePerCrossingIncludingLongFramesAndTheLoopEnd) {
    // Events sit on both ends of the loop, because time 1 of one pass and time 0 of the next fall
    // on the same moment and both have to fire.
    auto clip = AnimationClipBuilder("Beat")
                    .Event(0.0f, "Mark", std::string("A"))
                    .Event(0.25f, "Mark", std::string("B"))
                    .Event(0.5f, "Mark", std::string("C"))
                    .Event(1.0f, "Mark", std::string("D"))
                    .Length(1.0f)
                    .Loop()
                    .Build();
    ClipPlayer* player = MakePlayer({clip});
    player->Play("Beat");
    // A reference to the figure's own log, so clearing it before each step leaves just the events
    // of that frame.
    auto& calls = figure.log->calls;
    struct Step {
        float seconds;
        std::vector<std::string> fired;
    };
    // The first frame covers 0 to 0.25 with both ends included, giving A and B. Frame 4 reaches
    // the end, so D fires and then A of the next pass. The one-second frame starts just after that
    // A and so gives B, C, D and A again, in time order. A frame of no length fires nothing, even
    // though the clip stands on an event.
    for (const Step& step : std::vector<Step>{{0.25f, {"A", "B"}},
                                              {0.25f, {"C"}},
                                              {0.25f, {}},
                                              {0.25f, {"D", "A"}},
                                              {1.0f, {"B", "C", "D", "A"}},
                                              {0.0f, {}}}) {
        calls.clear();
        world.RunFrame(step.seconds);
        EXPECT_EQ(calls, step.fired) << "at " << world.Time().time;
    }
}

TEST_F(ClipPlayerTest, AClipPlayedOnceFiresItsEndEventOnce) {
    // Both events share time 0.5 and are expected in the order they were added. Four frames run to
    // 1 s, well past them, so a repeated firing would show in the log.
    auto clip = AnimationClipBuilder("Pop").Event(0.5f, "Step").Event(0.5f, "Count", 2).Build();
    ClipPlayer* player = MakePlayer({clip});
    player->Play("Pop");
    RunFrames(world, 4);
    EXPECT_EQ(figure.log->calls, (std::vector<std::string>{"Step", "Count:2"}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, DrivesColoursNumbersAndActiveFlagsOfTheTree) {
    // The empty path addresses the object carrying the player, whose log component holds tint and
    // fill; the other paths lead down the tree from there.
    auto clip = AnimationClipBuilder("Glow")
                    .ColorProperty("", "tint", {{0, Color{1, 1, 1, 0}}, {1, Color{1, 1, 1, 1}}})
                    .FloatProperty("", "fill", {{0, 0}, {1, 1}})
                    .Active("Body/ArmL", {{0, true}, {0.5f, false}})
                    .Rotation("Body", {{0, {0, 0, 0}}, {1, {0, 90, 0}}})
                    .Build();
    ClipPlayer* player = MakePlayer({clip});
    player->Play("Glow");
    // At 0.25 s the flag's second key, at 0.5, has not been reached, so the arm is still active.
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(figure.log->tint.a, 0.25f);
    EXPECT_FLOAT_EQ(figure.log->fill, 0.25f);
    EXPECT_TRUE(figure.arm->ActiveSelf());
    // At 0.5 s the flag switches exactly on its key, and the rotation is halfway: 90 * 0.5 = 45
    // degrees.
    RunFrames(world, 1);
    EXPECT_FALSE(figure.arm->ActiveSelf());
    EXPECT_NEAR(figure.body->GetTransform().LocalEulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(ClipPlayerTest, PlaysTheDefaultClipWhenEnabledAndFollowsFieldChanges) {
    auto* player = figure.root->AddComponent<ClipPlayer>();
    player->clip = Slide(WrapMode::loop);
    // The clip was set after the component was added to an active object, so the object is
    // switched off and on to get the enabling that starts it.
    figure.root->SetActive(false);
    figure.root->SetActive(true);
    EXPECT_EQ(player->CurrentClipName(), "Slide");

    // A copy plays its own clips on its own tree.
    GameObject* copy = world.Instantiate(*figure.root);
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(copy->FindChild("Body")->GetTransform().LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(BodyX(), 1.0f);

    // Clips added later are found, and children added later are animated after a rebind.
    player->AddClip(HoldX("Stand", 5));
    // With the old child renamed, the path "Body" can match just the new one, which the player
    // reaches after Rebind.
    figure.body->SetName("OldBody");
    world.CreateObject("Body", figure.root);
    player->Rebind();
    ASSERT_TRUE(player->Play("Stand"));
    RunFrames(world, 1);
    EXPECT_FLOAT_EQ(figure.root->FindChild("Body")->GetTransform().LocalPosition().x, 5.0f);
}

TEST_F(ClipPlayerTest, LateUpdatesSeeTheFramesPoseWhateverTheirOrder) {
    // The watcher comes first in the update order, the player after it.
    auto* watcher = figure.root->AddComponent<BodyWatcher>();
    watcher->body = figure.body;
    ClipPlayer* player = MakePlayer({Slide()});
    player->Play("Slide");
    // Ten frames of 0.05 s bring x to about 2. A watcher that saw the previous frame's pose would
    // be 0.2 behind.
    RunFrames(world, 10, 0.05f);
    EXPECT_FLOAT_EQ(watcher->seenX, BodyX());
    // Guards against a pass in which nothing moved and both values were still 0.
    EXPECT_GT(BodyX(), 1.0f);
}

}  // namespace
