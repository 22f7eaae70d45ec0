/*
 * Drives the runner through swipes in a simulated world, one fixed frame at a time, and checks
 * lanes, heights, timings and animation states against worked numbers. Each test starts from a
 * hero restarted on the floor; it then calls a move, lets RunUntil step frames until a flag flips
 * or a time limit passes, and compares the result. Landings are mostly triggered by hand through
 * Land(), which clears the jump and then runs any buffered swipe. Game-wide switches live in
 * Modules as static state, so cases that flip them inside a loop put them back before the next
 * case.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/widgets/Text.h"
#include "runner/CameraController.h"
#include "services/AllLanguages.h"

namespace {

using T = TypeAniRun;

class HeroMovementTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // With the tutorial on, swipes off the outer lane are refused and steps advance, so the
        // tests start with it off.
        Modules::gameGuide = "NO";
        RunFrames(10);  // settled on the floor
        // The restart comes after the settling frames, so a test does not begin with leftovers of
        // the drop onto the floor.
        hero->ReStart();
        RunFrames(2);
    }
    // What the contact logic does when a falling runner touches the ground from above.
    void Land() {
        // The terrain contact comes first, as it ends the jump or fall. The running state is
        // restored only when no roll is under way, which would otherwise be cut short. The
        // buffered swipe goes last, so that it starts from the landed state.
        hero->HandleOnTerrain();
        if (!hero->isDown) hero->SetReturnRunBasic(false);
        hero->AutoControlLast();
    }
    float X() const { return heroObject->GetTransform().Position().x; }
    float Y() const { return heroObject->GetTransform().Position().y; }
    // A static box on a layer, its top at `top`.
    GameObject* Block(glm::vec3 center, glm::vec3 size, const char* layer = "RQX-Terrain") {
        // Position is the centre of the box, so callers pass the wanted top minus half the height:
        // a centre at y = -0.5 with height 1 gives a top at 0.
        GameObject* block = world.CreateObject("Block");
        block->SetLayer(Layers::NameToLayer(layer));
        block->GetTransform().SetLocalPosition(center);
        block->AddComponent<BoxCollider>()->size = size;
        return block;
    }
};

TEST_F(HeroMovementTest, ASwipeMovesOneLaneAtTheLateralSpeedAndSnapsToItsCentre) {
    struct Case {
        bool left;
        int lane;
        float x;
    };
    // The cases depend on their order, each starting in the lane where the last one ended: 0 to
    // -1, back to 0, on to 1, back to 0.
    for (const Case& c :
         {Case{true, -1, -5.0f}, Case{false, 0, 0.0f}, Case{false, 1, 5.0f}, Case{true, 0, 0.0f}}) {
        c.left ? hero->MoveLeft(false) : hero->MoveRight(false);
        EXPECT_FALSE(hero->doneMoveLeftRight);
        EXPECT_EQ(hero->mesAniRunNow, c.left ? T::moveNormalLeft : T::moveNormalRight);
        // 5 / 24 is about 0.208 s, or 12.5 frames, so the end can only be seen on a whole frame;
        // hence the tolerance of one frame.
        float took = RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
        // 5 units at numSpeedAct (2) x speedMoveLeftRight (12) = 24 units a second.
        EXPECT_NEAR(took, 5.0f / 24.0f, 1.0f / 60.0f);
        EXPECT_EQ(hero->numberLaneOld, c.lane);
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_FLOAT_EQ(heroObject->GetTransform().Position().z, 0.0f);
    }
}

TEST_F(HeroMovementTest, RefusedSwipesLeaveTheNewestInTheBufferAndItRunsWhenTheLaneChangeEnds) {
    // The argument says whether a swipe refused during a lane change may be buffered. The buffer
    // holds a single code, 1 for left, 2 for right and 4 for a roll, so a later swipe overwrites
    // an earlier one.
    hero->MoveLeft(false);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->addMoreMove, 1);
    hero->MoveRight(true);
    EXPECT_EQ(hero->addMoreMove, 2);
    hero->MoveRight(false);  // not buffered: the older one stays
    EXPECT_EQ(hero->addMoreMove, 2);
    // Waits on the lane number, not on doneMoveLeftRight: the buffered swipe starts at once, so
    // that flag is already false again when the first change has ended.
    RunUntil([&] { return hero->numberLaneOld == -1; }, 2.0f);
    // The buffered right swipe started as soon as the left one ended.
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_FALSE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->addMoreMove, 0);
    RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
    EXPECT_EQ(hero->numberLaneOld, 0);
}

TEST_F(HeroMovementTest, ABufferedMoveOffTheOuterLaneIsKeptNotRun) {
    hero->MoveLeft(false);
    RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
    // The code for a left swipe is planted directly while the hero stands in lane -1.
    // AutoControlLast must neither start the move towards -2 nor drop the code.
    hero->addMoreMove = 1;
    hero->AutoControlLast();
    EXPECT_EQ(hero->numberLaneNew, -1);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->addMoreMove, 1);
}

TEST_F(HeroMovementTest, OffTheOuterLaneOnlyWhereAllowedAndPastTheWorldsEdgeTheRunEnds) {
    hero->MoveLeft(false);
    RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
    struct Refusal {
        const char* why;
        void (*set)();
    };
    for (const Refusal& r : {Refusal{"tutorial", [] { Modules::gameGuide = "YES"; }},
                             Refusal{"bonus road", [] { Modules::useBonus = true; }},
                             Refusal{"flying", [] { Modules::useCable = true; }}}) {
        r.set();
        // The planted roll code acts as a marker: the swipe allows buffering, so if this refusal
        // buffered like a busy one, the 4 would become 1.
        hero->addMoreMove = 4;
        hero->MoveLeft(true);
        EXPECT_TRUE(hero->doneMoveLeftRight) << r.why;
        EXPECT_EQ(hero->addMoreMove, 4) << r.why << ": the refusal keeps the buffer";
        // Both kinds of switch are reset after each case, so that every refusal is shown to come
        // from its own condition, and so that the swipe after the loop is allowed.
        Modules::gameGuide = "NO";
        Modules::useBonus = Modules::useCable = false;
    }
    hero->MoveLeft(false);
    RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
    EXPECT_FLOAT_EQ(X(), -10.0f);
    RunFrames(5);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "x = -10 is still inside the world";
    hero->MoveLeft(false);
    RunUntil([&] { return Modules::statusGame != StatusGame::play; }, 2.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_LT(X(), -10.0f);
}

TEST_F(HeroMovementTest, ANormalJumpClimbsFiveUnitsHangsAFifthOfASecondAndFalls) {
    // The camera has to exist before the jump: taking off sets its timeFollow to 1, and the start
    // of the fall puts originTimeFollow back.
    GameObject* view = world.CreateObject("MainCamera");
    CameraController* camera = view->AddComponent<CameraController>();
    RunFrames(1);
    hero->MoveUp(false);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    EXPECT_EQ(hero->mesAniRunNow, T::jumpNormal);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f) << "the camera trails the jump";
    // maxHeightJump is a height in the world, not a rise, so it can be compared with Y() directly.
    // It is near 5 here because the floor is at about 0.
    float apex = hero->maxHeightJump;
    EXPECT_NEAR(apex, 5.0f, 0.05f);
    RunUntil([&] { return Y() >= apex; }, 3.0f);
    // Timing starts once the apex is reached, so this measures only the hang, up to the moment
    // checkFalling turns true.
    float hung = RunUntil([&] { return hero->checkFalling; }, 3.0f);
    EXPECT_NEAR(hung, 0.2f, 1.5f / 60.0f);
    EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_FALSE(hero->doneJumpHero);  // until the landing
    RunFrames(30);
    EXPECT_LT(Y(), apex - 1.0f) << "it falls by gravity";
    Land();
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

// The climb slows from full speed to two thirds over its first 50/60 s, whatever the frame
// rate: the same jump reaches the same heights at 30, 60 and 144 frames a second. (Counted per
// frame, the 30 fps jump would climb faster and the 144 fps one slower.)
TEST_F(HeroMovementTest, TheJumpArcIsTheSameAtAnyFrameRate) {
    struct Arc {
        float apexTime = 0.0f;
        float hang = 0.0f;                 // at the apex before the fall
        float height[2] = {0.0f, 0.0f};    // at 1/6 s and 1/3 s
        float slowdown[2] = {0.0f, 0.0f};  // timeBeginJump then
    };
    auto jumpAt = [&](int fps) {
        const float frame = 1.0f / static_cast<float>(fps);
        RunFrames(60, frame);
        // Clears the state left by the previous jump, so that MoveUp starts a new one. Heights are
        // then taken relative to the ground read just before take-off.
        Land();
        RunFrames(10, frame);
        float ground = Y();
        hero->MoveUp(false);
        Arc arc;
        int frames = 0;
        // The limit of 3 * fps frames is three simulated seconds at any rate, so a jump that never
        // reaches its apex fails the checks instead of looping forever.
        while (Y() < hero->maxHeightJump && frames < 3 * fps) {
            world.RunFrame(frame);
            ++frames;
            for (int i = 0; i < 2; ++i) {
                // The division is in integers and is exact for the rates used: frames 5 and 10 at
                // 30 fps, 10 and 20 at 60, 24 and 48 at 144. A rate not divisible by 6 would be
                // sampled slightly early and its heights would not be comparable.
                if (frames == fps * (i + 1) / 6) {
                    arc.height[i] = Y() - ground;
                    arc.slowdown[i] = hero->timeBeginJump;
                }
            }
        }
        arc.apexTime = frames * frame;
        arc.hang = RunUntil([&] { return hero->checkFalling; }, 3.0f, frame);
        return arc;
    };
    Arc at60 = jumpAt(60);
    // At 60 frames a second the slowdown grows by 0.01 a frame, as it always did.
    EXPECT_NEAR(at60.slowdown[0], 1.10f, 1e-4f);
    EXPECT_NEAR(at60.slowdown[1], 1.20f, 1e-4f);
    EXPECT_NEAR(at60.hang, 0.2f, 1.5f / 60.0f);
    for (int fps : {30, 144}) {
        Arc other = jumpAt(fps);
        // The apex is seen only on whole frames, so the times may differ by up to a frame of the
        // slowest rate, 1/30 s.
        EXPECT_NEAR(other.apexTime, at60.apexTime, 1.0f / 30.0f) << fps;
        EXPECT_NEAR(other.hang, 0.2f, 1.5f / static_cast<float>(fps)) << fps;
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(other.slowdown[i], at60.slowdown[i], 1e-3f) << fps;
            EXPECT_NEAR(other.height[i], at60.height[i], 0.02f) << fps;
        }
    }
}

TEST_F(HeroMovementTest, SneakersJumpHigherAndHangLongerUnlessARoofIsTooLow) {
    struct Case {
        float roofBottom;  // 0: no roof
        float rise;
        float hang;
    };
    // A roof at 12 leaves the full rise of 7, while one at 10 brings it down to the normal 5. The
    // longer hang of 0.5 s and the power clip stay in all three cases.
    for (const Case& c :
         {Case{0.0f, 7.0f, 0.5f}, Case{12.0f, 7.0f, 0.5f}, Case{10.0f, 5.0f, 0.5f}}) {
        GameObject* roof = c.roofBottom > 0
                               ? Block({0, c.roofBottom + 0.5f, 0}, {40, 1, 40}, "RQX-Barrier")
                               : nullptr;
        Modules::usePower = true;
        RunFrames(60);
        Land();
        float ground = Y();
        hero->MoveUp(false);
        EXPECT_NEAR(hero->maxHeightJump - ground, c.rise, 1e-3f) << c.roofBottom;
        EXPECT_EQ(hero->mesAniRunNow, T::jumpPower);
        RunUntil([&] { return Y() >= hero->maxHeightJump; }, 3.0f);
        float hung = RunUntil([&] { return hero->checkFalling; }, 3.0f);
        EXPECT_NEAR(hung, c.hang, 2.5f / 60.0f) << c.roofBottom;
        if (roof) world.Destroy(roof);
        // Runs a frame without the roof before the next case places its own.
        RunFrames(1);
    }
}

TEST_F(HeroMovementTest, ARollHalvesTheColliderForAsLongAsItsClipPlays) {
    GameObject* collider = hero->myCollider.Get();
    ASSERT_NE(collider, nullptr);
    const float fullScale = collider->GetTransform().LocalScale().y;
    const float fullY = collider->GetTransform().LocalPosition().y;
    hero->MoveDown(false);
    EXPECT_TRUE(hero->isDown);
    // Scale and height are halved together. Shrinking the box about its middle alone would lift
    // its underside off the ground.
    EXPECT_FLOAT_EQ(collider->GetTransform().LocalScale().y, fullScale * 0.5f);
    EXPECT_FLOAT_EQ(collider->GetTransform().LocalPosition().y, fullY * 0.5f);
    // The roll clip lasts 2.4 s at three times its speed.
    float rolled = RunUntil([&] { return !hero->isDown; }, 3.0f);
    EXPECT_NEAR(rolled, 0.8f, 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(collider->GetTransform().LocalScale().y, fullScale);
    EXPECT_FLOAT_EQ(collider->GetTransform().LocalPosition().y, fullY);
    EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
    // A roll swiped while rolling is buffered and rolls again as soon as running resumes.
    hero->MoveDown(false);
    hero->MoveDown(true);
    EXPECT_EQ(hero->addMoreMove, 4);
    // 50 frames are about 0.83 s, just past the first roll's 0.8 s. The hero can still be rolling
    // only because the buffered roll has started, which also empties the buffer.
    RunFrames(50);
    EXPECT_TRUE(hero->isDown);
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroMovementTest, ARollEndsAJumpWithAPushDownAndAJumpEndsARoll) {
    hero->MoveUp(false);
    RunFrames(10);
    hero->MoveDown(false);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_FALSE(hero->mesStartJump);
    // The push scales with the game speed and numSpeedAct, so it is computed from the live values
    // rather than written as a fixed number.
    EXPECT_NEAR(heroObject->GetComponent<Rigidbody>()->velocity.y,
                -20.0f * Modules::speedGame * hero->numSpeedAct, 1e-3f);
    // Only the contact is reported, not a full Land(), since the roll has to go on. The 20 frames
    // that follow are a third of a second, less than the 0.8 s of a roll.
    hero->HandleOnTerrain();
    RunFrames(20);
    ASSERT_TRUE(hero->isDown);
    // Set by hand so that MoveUp meets the ordinary roll clip, whichever one the roll begun in
    // mid-air left behind.
    hero->mesAniRunNow = T::downNormal;
    hero->MoveUp(false);
    EXPECT_FALSE(hero->isDown);
    EXPECT_FLOAT_EQ(hero->myCollider->GetTransform().LocalScale().y, hero->originScaleY);
    EXPECT_TRUE(hero->mesStartJump);
}

// A lane change that ends over a gap: a fall with its clip when no ground is within 5.5 below,
// otherwise just a drop.
TEST_F(HeroMovementTest, AMoveOverAGapFallsOnlyWhenTheGroundIsFarBelow) {
    world.Destroy(floor);
    // The block spans x from -1.5 to 1.5, so the left lane at -5 has nothing under it except what
    // each case adds.
    Block({0, -0.5f, 0}, {3, 1, 40});  // only the centre lane has a floor here
    RunFrames(1);
    struct Case {
        float lowerGround;  // the top of the ground beside the centre lane
        bool falls;
    };
    // From a height of about 0, ground at -3 is within the 5.5 limit and counts as a drop, while
    // ground at -20 is beyond it and starts the fall state with its clip.
    for (const Case& c : {Case{-3.0f, false}, Case{-20.0f, true}}) {
        GameObject* below = Block({-5, c.lowerGround - 0.5f, 0}, {4, 1, 40});
        RunFrames(1);
        hero->MoveLeft(false);
        RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
        EXPECT_EQ(hero->checkFalling, c.falls) << c.lowerGround;
        EXPECT_EQ(hero->mesAniRunNow == T::fallNormal, c.falls) << c.lowerGround;
        EXPECT_EQ(hero->statusHero == StatusHero::fall, c.falls) << c.lowerGround;
        // Back to the centre for the next case.
        world.Destroy(below);
        heroObject->GetTransform().SetPosition({0, 0, 0});
        hero->ReStart();
        // Reports the contact again, so that a fall from the previous case is over before the next
        // swipe.
        hero->HandleOnTerrain();
        RunFrames(5);
    }
}

TEST_F(HeroMovementTest, ABounceBackReturnsToTheLaneLeftAndLooksBack) {
    hero->MoveRight(false);
    // Five frames at 24 units a second cover about 2 units, so the hero is between lanes 0 and 1
    // when the bounce comes.
    RunFrames(5);
    float reached = X();
    ASSERT_GT(reached, 0.5f);
    hero->HandleBackHero(1.0f);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_EQ(hero->numberLaneNew, 0);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->addMoreMove, 1) << "a bounce back pending: buffered";
    RunUntil([&] { return hero->doneBackHero; }, 3.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Either side is accepted, as the test only requires that a look-back clip is playing.
    EXPECT_TRUE(hero->mesAniRunNow == T::seeSideLeft || hero->mesAniRunNow == T::seeSideRight);
}

TEST_F(HeroMovementTest, TheCeilingCheckLocksTheHeadStartUnderARoofOnly) {
    struct Case {
        const char* roofLayer;  // nullptr: open sky
        bool before;
        bool after;
    };
    // Open sky switches the flag on and a barrier switches it off. A roof on another layer leaves
    // it alone, which takes two cases, one from each starting value, to show.
    for (const Case& c : {Case{nullptr, false, true}, Case{"RQX-Barrier", true, false},
                          Case{"Default", true, true}, Case{"Default", false, false}}) {
        GameObject* roof = c.roofLayer ? Block({0, 6, 0}, {40, 1, 40}, c.roofLayer) : nullptr;
        Modules::allowUseHoverbike = c.before;
        // The condition is never true, so RunUntil serves as a plain timer, long enough for at
        // least one check to fall inside it.
        RunUntil([] { return false; }, 0.55f);  // the check runs every 0.5 s
        EXPECT_EQ(Modules::allowUseHoverbike, c.after) << (c.roofLayer ? c.roofLayer : "open");
        if (roof) world.Destroy(roof);
        RunFrames(1);
    }
}

TEST_F(HeroMovementTest, GroundHeightIsTheFirstTerrainBelowTheTrackCentre) {
    EXPECT_NEAR(hero->GetGroundNear(), 0.0f, 1e-3f);
    Block({0, -3.0f, 0}, {40, 1, 40}, "RQX-Barrier");  // an obstacle's top
    world.Destroy(floor);
    RunFrames(1);
    // 0 is also a valid ground height, so a caller cannot tell from the result alone that no
    // terrain was found.
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0.0f) << "no terrain below: nothing qualifies";
    Block({0, -6.0f, 0}, {40, 1, 40});
    RunFrames(1);
    // The barrier's top at -2.5 is nearer but on the wrong layer; the terrain's top is -6 + 0.5 =
    // -5.5.
    EXPECT_NEAR(hero->GetGroundNear(), -5.5f, 1e-3f) << "under an obstacle, the terrain";
}

TEST_F(HeroMovementTest, TheTutorialAdvancesOnlyOnItsOwnStep) {
    GameObject* panel = world.CreateObject("PanelGameGuide");
    Text* text = world.CreateObject("TextGuide", panel)->AddComponent<Text>();
    GameObject* arrow = world.CreateObject("ArrowGuide", panel);
    Modules::panelGameGuide = panel;
    Modules::gameGuide = "YES";
    struct Case {
        void (*action)(HeroController&);
        int stepAfter;
        const std::string* text;
        float arrowZ;  // -1: hidden
    };
    const int language = Modules::indexLanguage;
    // This leaves the hero in lane 1, so the later left and right swipes go to 0 and back to 1.
    // They stay within the three lanes, as the tutorial refuses anything further out.
    hero->MoveRight(false);  // step 0 asks for a left swipe: performed, step unchanged
    EXPECT_EQ(Modules::stepGuide, 0);
    RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
    // Each row performs the swipe its step asks for and expects the text and arrow of the
    // following step. The rows must stay in this order because stepGuide carries over.
    for (const Case& c : {Case{[](HeroController& h) { h.MoveLeft(false); }, 1,
                               &AllLanguages::playSwipeRight[language], 180},
                          Case{[](HeroController& h) { h.MoveRight(false); }, 2,
                               &AllLanguages::playSwipeUp[language], 270},
                          Case{[](HeroController& h) { h.MoveUp(false); }, 3,
                               &AllLanguages::playSwipeDown[language], 90},
                          Case{[](HeroController& h) { h.MoveDown(false); }, 4,
                               &AllLanguages::playUseHoverboard[language], -1}}) {
        c.action(*hero);
        EXPECT_EQ(Modules::stepGuide, c.stepAfter);
        EXPECT_EQ(text->text, *c.text);
        if (c.arrowZ < 0) {
            EXPECT_FALSE(arrow->ActiveSelf());
        } else {
            EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, c.arrowZ, 1e-3f);
        }
        // The next swipe needs a hero that is running again: the lane change is awaited, 60 frames
        // outlast the 0.8 s roll, and Land() ends the jump.
        RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
        RunFrames(60);
        Land();
    }
}

TEST_F(HeroMovementTest, FallingOutOfTheWorldEndsTheRun) {
    world.Destroy(floor);
    // Nothing is left to land on, so the fall itself must end the run; the limit of 10 s keeps a
    // failure from hanging the test.
    RunUntil([&] { return Modules::statusGame != StatusGame::play; }, 10.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_LT(Y(), -50.0f);
    EXPECT_FALSE(Modules::startViewOnline);
}

TEST_F(HeroMovementTest, ADisplayCopyLosesItsBodyAndIgnoresTheRestart) {
    hero->SetupShowMenu(2);
    RunFrames(1);
    EXPECT_EQ(heroObject->GetComponent<Rigidbody>(), nullptr);
    heroObject->GetTransform().SetPosition({3, 1, 4});
    hero->ReStart();
    RunFrames(3);
    // The exact comparison covers two things: ReStart did not move the copy, and without a body
    // nothing pulled it down during the three frames.
    EXPECT_EQ(heroObject->GetTransform().Position(), glm::vec3(3, 1, 4));
}

}  // namespace
