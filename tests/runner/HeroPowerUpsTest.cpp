// The power-ups on the runner: the lane of a pickup, the flights and their panels, the models
// carried, how one power-up replaces another, the multiplier, the hoverboard and the tutorial's
// board step, and the durations at the upgrade levels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "platform/physics/Rigidbody.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "ui/PanelShowUseItem.h"

namespace {

using T = TypeAniRun;

// Drives the runner's power-ups through RunFunctionItem and UseSkis, then compares the flags and
// multipliers in Modules, the runner's animation family, the models hanging from it and the timer
// panels. A power-up sets its flags at once, while panels count and destroyed models disappear as
// frames run, so many checks come after a RunFrames call. Panels are found under containMesItems
// by their item kind, and models by name in the runner's hierarchy. SetUp puts the containers and
// prefabs into Modules before ReStart; they are shared statics, which the base fixture resets
// around each test.
class HeroPowerUpsTest : public HeroFixture {
protected:
    // The base SetUp resets Modules and loads the content, so it has to run before the prefabs are
    // stored. The label is kept as well, because tests read the multiplier's text from it.
    void SetUp() override {
        HeroFixture::SetUp();
        Modules::gameGuide = "NO";
        Modules::containMesItems = world.CreateObject("ContainMesItems");
        Modules::containEffectAddPoint = world.CreateObject("ContainEffectAddPoint");
        Modules::panelShowEatItemsLeft = content.Prefab("PanelShowEatItemsLeft");
        Modules::panelShowEatItemsRight = content.Prefab("PanelShowEatItemsRight");
        Modules::panelEffectAddPoint = content.Prefab("PanelEffectAddPoint");
        Modules::itemShoeLeft = content.Prefab("CarriedShoeLeft");
        Modules::itemShoeRight = content.Prefab("CarriedShoeRight");
        Modules::itemMagnet = content.Prefab("CarriedMagnet");
        Modules::itemRocket = content.Prefab("CarriedRocket");
        Modules::itemCable = content.Prefab("CarriedCable");
        GameObject* label = world.CreateObject("TextXPointPlay");
        multiplierLabel = label->AddComponent<Text>();
        Modules::textXPointPlay = label;
        Modules::mainCharacter = heroObject;
        RunFrames(10);  // settled on the floor
        hero->ReStart();
        RunFrames(2);
    }
    // Applies the item without any pickup object. The last argument is false for an item found on
    // the track; the test of bought boosters passes true.
    void Take(TypeItems kind, float x = 0.0f) { hero->RunFunctionItem(kind, x, false); }
    float Y() const { return heroObject->GetTransform().Position().y; }
    // The carried models of that name on the runner (destroyed ones go at a frame's end).
    int Models(const std::string& name) const {
        // The total is passed down by reference, so one counter serves the whole walk through the
        // hierarchy.
        int count = 0;
        Count(*heroObject, name, count);
        return count;
    }
    // Goes through children at every depth, since a model may hang from an inner part of the
    // runner. Names must match exactly, and the starting object itself is not counted.
    static void Count(const GameObject& object, const std::string& name, int& count) {
        for (const GameObject* child : object.Children()) {
            if (child->Name() == name) ++count;
            Count(*child, name, count);
        }
    }
    // Leaves out panels already marked as removed, which can still be children until they are
    // destroyed. The pointers belong to the world, so ask again after frames in which a panel may
    // close.
    std::vector<PanelShowUseItem*> Panels(TypeItems kind) const {
        std::vector<PanelShowUseItem*> found;
        for (GameObject* child : Modules::containMesItems->Children()) {
            auto* panel = child->GetComponent<PanelShowUseItem>();
            if (panel && !panel->Removed() && panel->codeItemNow == kind) found.push_back(panel);
        }
        return found;
    }
    // Flights widen the collider through its transform's scale, so the scale is read and not the
    // collider's size.
    float ColliderWidth() const { return hero->myCollider->GetTransform().LocalScale().x; }

    Text* multiplierLabel = nullptr;
};

TEST_F(HeroPowerUpsTest, APickupPutsTheRunnerInItsLaneRoundingHalvesToEven) {
    struct Case {
        float x;
        int lane;
    };
    // The x is rounded and then held to -1..1: 1.5 gives 2 and so lane 1, and 12 gives lane 1 as
    // well. The halves 0.5 and -0.5 both go to 0, where rounding away from zero would give 1 and
    // -1.
    for (const Case& c : {Case{-5.0f, -1}, Case{1.4f, 0}, Case{1.5f, 1}, Case{2.5f, 1},
                          Case{-1.5f, -1}, Case{0.5f, 0}, Case{-0.5f, 0}, Case{12.0f, 1}}) {
        EXPECT_EQ(HeroController::LaneOfItem(c.x), c.lane) << c.x;
        hero->MoveLeft(false);  // a lane change under way is overridden
        hero->SetLaneFollowItem(c.x);
        EXPECT_EQ(hero->numberLaneOld, c.lane) << c.x;
        // The old and the new lane must agree; if they differed, the lane change begun above would
        // still be under way.
        EXPECT_EQ(hero->numberLaneNew, c.lane) << c.x;
        // Lanes are 5 apart, and the runner goes to the lane's centre rather than to the item's x:
        // an item at 1.5 puts it at 5, one at 1.4 at 0.
        EXPECT_FLOAT_EQ(heroObject->GetTransform().Position().x, c.lane * 5.0f) << c.x;
        EXPECT_FLOAT_EQ(hero->GetOldPoint().x, c.lane * 5.0f) << c.x;
        hero->ResetStatus();
    }
}

TEST_F(HeroPowerUpsTest, AJetpackFliesWhileItsPanelLastsThenFallsAndEnds) {
    // Starts at 0 so that the rise to 2 can be seen.
    Modules::distanceEnemy = 0;
    Take(TypeItems::jetpack, 5.0f);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_EQ(Modules::distanceEnemy, 2) << "the chaser falls back at every flight start";
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    // The collider is twice as wide in flight and must get its original width back at the end.
    EXPECT_FLOAT_EQ(ColliderWidth(), 2.0f * hero->originScaleX);
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_EQ(hero->typeAniRun, T::runRocket);
    ASSERT_EQ(Panels(TypeItems::jetpack).size(), 1u);
    RunFrames(1);
    EXPECT_EQ(Models("Rocket"), 1);
    // RunUntil gives up silently after its limit, so the height check that follows is what fails
    // if the top is not reached.
    RunUntil([&] { return Y() >= hero->jumpRocketHeight; }, 4.0f);
    EXPECT_FLOAT_EQ(Y(), hero->jumpRocketHeight);
    RunFrames(60);  // hovering at the top while the panel lasts
    EXPECT_FLOAT_EQ(Y(), hero->jumpRocketHeight);
    EXPECT_TRUE(Modules::useRocket);
    // Ends the panel by hand instead of waiting out its time; the flight then has to end by itself
    // within the limit.
    Panels(TypeItems::jetpack).front()->RemovePanel(true);
    RunUntil([] { return !Modules::useRocket; }, 1.5f);
    EXPECT_FALSE(Modules::useRocket);
    // The rocket state ends when the fall begins and not on landing, so the runner is still
    // falling here while speed and width are already back to normal.
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FLOAT_EQ(ColliderWidth(), hero->originScaleX);
    // A destroyed model stays in the hierarchy until the frame ends, so it is counted after one
    // more frame.
    RunFrames(1);
    EXPECT_EQ(Models("Rocket"), 0);
    EXPECT_EQ(hero->typeAniRun, T::runNormal);
}

TEST_F(HeroPowerUpsTest, AJetpackWhosePanelGoesDuringTheClimbFallsAMomentAfterTheTop) {
    Take(TypeItems::jetpack);
    RunFrames(1);  // the panel starts counting
    // With the panel gone this early, the climb must still go on to full height; it is not cut
    // short.
    Panels(TypeItems::jetpack).front()->RemovePanel(true);
    RunUntil([&] { return Y() >= hero->jumpRocketHeight; }, 4.0f);
    // The clock starts at the top, so this is the time spent there before the fall. The tolerance
    // of 0.05 s is three frames.
    float hang = RunUntil([] { return !Modules::useRocket; }, 2.0f);
    EXPECT_NEAR(hang, hero->timeFallNormal, 0.05f);
}

TEST_F(HeroPowerUpsTest, AJetpackTakenWhileFlyingRestartsItsPanelAndCarriesOneModel) {
    Take(TypeItems::jetpack);
    // One second, so that the panel has counted some steps and a restart can be told from a fresh
    // start.
    RunFrames(60);
    PanelShowUseItem* panel = Panels(TypeItems::jetpack).front();
    EXPECT_GT(panel->runTimeCool, 0);
    Take(TypeItems::jetpack);
    RunFrames(1);
    ASSERT_EQ(Panels(TypeItems::jetpack).size(), 1u);
    // The same object is still there: taking the item again rewinds its panel and does not add
    // another.
    EXPECT_EQ(Panels(TypeItems::jetpack).front(), panel);
    // The frame after the restart may already have counted one step, so 1 is accepted as well as
    // 0.
    EXPECT_LE(panel->runTimeCool, 1);
    EXPECT_EQ(Models("Rocket"), 1);
}

TEST_F(HeroPowerUpsTest, AHoverbikeAndAJetpackReplaceEachOther) {
    Take(TypeItems::hoverbike);
    RunFrames(1);
    EXPECT_EQ(Models("Cable"), 1);
    EXPECT_EQ(hero->typeAniRun, T::runCable);
    Take(TypeItems::jetpack);
    RunFrames(1);
    // The flags of the two flights must not be on together: the second one switches the first off
    // before the frame has ended.
    EXPECT_FALSE(Modules::useCable);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_EQ(Models("Cable"), 0);
    EXPECT_EQ(Models("Rocket"), 1);
    // The old panel may be gone already or merely wound to its end, and either will do. The size
    // is tested first because front() needs a panel to be there.
    EXPECT_TRUE(Panels(TypeItems::hoverbike).empty() ||
                Panels(TypeItems::hoverbike).front()->runTimeCool ==
                    Panels(TypeItems::hoverbike).front()->totalTime);
    // The old panel runs its ending while the new flight is on, and that ending must not clear the
    // new flight's flag or model.
    RunFrames(30);  // the hoverbike's panel closes without taking the jetpack down
    EXPECT_TRUE(Panels(TypeItems::hoverbike).empty());
    EXPECT_TRUE(Modules::useRocket);
}

TEST_F(HeroPowerUpsTest, ATrampolineDuringTheHoverbikeEndsItAndJumpsAtNormalSpeed) {
    Take(TypeItems::hoverbike);
    RunFrames(30);
    Take(TypeItems::trampoline);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FALSE(Modules::useCable);
    // The trampoline gives 1.5 when taken from a run, as the next test shows, but 1 when it breaks
    // off the hoverbike.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(hero->typeAniRun, T::runJumper);
    PanelShowUseItem* bike = Panels(TypeItems::hoverbike).front();
    EXPECT_EQ(bike->runTimeCool, bike->totalTime) << "its panel ends at the next step";
    RunFrames(30);
    EXPECT_TRUE(Panels(TypeItems::hoverbike).empty());
    EXPECT_EQ(Models("Cable"), 0);
    // Up to 20, 2.2 s at the top, then the fall ends the trampoline.
    RunUntil([&] { return Y() >= hero->jumpJumperHeight; }, 4.0f);
    // Measured from the top of the jump, so the climb is not part of the 2.2 s.
    float hang = RunUntil([] { return !Modules::useJumper; }, 4.0f);
    EXPECT_NEAR(hang, 2.2f, 0.05f);
}

TEST_F(HeroPowerUpsTest, ATrampolineOnItsOwnRunsTheTrackAtOneAndAHalf) {
    // An x of -5 is beyond the lanes' range once rounded, so it is held to lane -1.
    Take(TypeItems::trampoline, -5.0f);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.5f);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_TRUE(Panels(TypeItems::trampoline).empty()) << "the trampoline has no timer panel";
}

TEST_F(HeroPowerUpsTest, AMagnetOnTheJetpackSwitchesToItsMagnetFamilyAtOnce) {
    Take(TypeItems::jetpack);
    Take(TypeItems::magnet);
    // Checked before any frame runs: both the animation family and the clip being played must have
    // changed within the call.
    EXPECT_EQ(hero->typeAniRun, T::runRocketMagnet);
    EXPECT_EQ(player->CurrentClipName(), hero->aniRunRocketMagnet->Name());
    RunFrames(1);
    EXPECT_EQ(Models("Magnet"), 1);
    // Taking the magnet off in flight leads back to the plain rocket family and not to running.
    hero->RemoveMagnetItem(true);
    EXPECT_EQ(hero->typeAniRun, T::runRocket);
    RunFrames(1);
    EXPECT_EQ(Models("Magnet"), 0);
}

TEST_F(HeroPowerUpsTest, AMagnetTakenInARollEndsTheRollAndInAJumpRunsAtOnce) {
    hero->MoveDown(false);
    ASSERT_TRUE(hero->isDown);
    Take(TypeItems::magnet);
    EXPECT_FALSE(hero->isDown) << "a magnet taken in a roll ends the roll";
    EXPECT_EQ(hero->typeAniRun, T::runMagnet);
    // The clip is checked as well as the family, since the family could change while the roll's
    // clip went on playing.
    EXPECT_EQ(player->CurrentClipName(), hero->aniRunMagnet->Name());
    hero->RemoveMagnetItem(true);
    EXPECT_EQ(hero->typeAniRun, T::runNormal);
    // Half a second for the runner to settle before the jump is asked for.
    RunFrames(30);
    hero->MoveUp(false);
    RunFrames(5);
    // Makes sure that the runner is really in the air; otherwise the last check would just repeat
    // the case on the ground.
    ASSERT_FALSE(hero->doneJumpHero);
    Take(TypeItems::magnet);
    EXPECT_EQ(hero->mesAniRunNow, T::runMagnet);
}

TEST_F(HeroPowerUpsTest, TwoBoughtBoostersAndAMultiplierMakeSixAndItsEndThreeAgain) {
    // Bought boosters each add one to the starting 1, giving 3.
    hero->RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);
    hero->RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);
    EXPECT_EQ(Modules::xPointPlayer, 3);
    Take(TypeItems::xpoint);
    // The multiplier doubles what is there, 3 to 6, and numberXpoint keeps the 3 it added so that
    // the end can take exactly that off again.
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(Modules::numberXpoint, 3);
    // 25 frames are about 0.42 s, past the delay after which the label is rewritten.
    RunFrames(25);  // UpdateXPoint 0.3 s later
    EXPECT_EQ(multiplierLabel->text, "x6");
    Take(TypeItems::xpoint);  // a second one only restarts the panel
    // Without this rule a second multiplier would double again to 12, while its end would take off
    // one share only.
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(Panels(TypeItems::xpoint).size(), 1u);
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 3);
    // At the end the label is rewritten within the call, without the delay seen at the start.
    EXPECT_EQ(multiplierLabel->text, "x3");
    hero->RemoveXPointItem();  // not set any more: nothing changes
    EXPECT_EQ(Modules::xPointPlayer, 3);
    // A picked-up score booster is a stored boost, not a multiplier.
    Take(TypeItems::scoreBooster);
    EXPECT_EQ(Modules::xPointPlayer, 3);
}

TEST_F(HeroPowerUpsTest, SneakersCarryTwoShoesUntilTheirEnd) {
    // Taken twice on purpose: the second pair must not hang another two shoes on the runner.
    Take(TypeItems::sneaker);
    Take(TypeItems::sneaker);
    RunFrames(1);
    EXPECT_TRUE(Modules::usePower);
    EXPECT_EQ(Models("ShoeLeft"), 1);
    EXPECT_EQ(Models("ShoeRight"), 1);
    hero->RemovePowerItem();
    RunFrames(1);
    EXPECT_FALSE(Modules::usePower);
    EXPECT_EQ(Models("ShoeLeft") + Models("ShoeRight"), 0);
}

TEST_F(HeroPowerUpsTest, TheHoverboardIsRefusedWithoutABoardOutsidePlayAndWhileFlying) {
    // A state in which the board must be refused. Every field is set again for each case, so
    // nothing carries over from the one before.
    struct Case {
        const char* what;
        int boards;
        StatusGame status;
        bool flying;
        const char* guide;
        int step;
    };
    // Each case has one thing against it. Step 4 is the tutorial step that asks for the board, yet
    // without a board it is refused too, and step 3 is refused although there are boards.
    for (const Case& c : {Case{"no board", 0, StatusGame::play, false, "NO", 0},
                          Case{"no board, tutorial step 4", 0, StatusGame::play, false, "YES", 4},
                          Case{"tutorial step 3", 3, StatusGame::play, false, "YES", 3},
                          Case{"paused", 3, StatusGame::pause, false, "NO", 0},
                          Case{"flying", 3, StatusGame::play, true, "NO", 0}}) {
        Modules::totalSkis = c.boards;
        Modules::statusGame = c.status;
        Modules::useCable = c.flying;
        Modules::gameGuide = c.guide;
        Modules::stepGuide = c.step;
        hero->UseSkis();
        EXPECT_FALSE(Modules::useSkis) << c.what;
        // A refusal must leave everything as it was: no board spent, no tutorial step taken and no
        // panel opened.
        EXPECT_EQ(Modules::totalSkis, c.boards) << c.what;
        EXPECT_EQ(Modules::stepGuide, c.step) << c.what;
        EXPECT_EQ(Modules::gameGuide, c.guide) << c.what;
        EXPECT_TRUE(Panels(TypeItems::hoverboard).empty()) << c.what;
    }
}

TEST_F(HeroPowerUpsTest, TheBoardStepOfTheTutorialEndsItOrGoesOnToTheHeadStart) {
    GameObject* guide = world.CreateObject("GameGuide");
    Text* hint = world.CreateObject("TextGuide", guide)->AddComponent<Text>();
    Image* icon = world.CreateObject("IconItemBuy", guide)->AddComponent<Image>();
    Modules::panelGameGuide = guide;
    // With no head start in store the tutorial has nothing more to show and ends; with two it goes
    // on to teach them.
    for (int headStarts : {0, 2}) {
        // The first pass hides the guide and uses up a board, so each pass sets the whole state
        // again.
        guide->SetActive(true);
        icon->SetEnabled(false);
        Modules::gameGuide = "YES";
        Modules::stepGuide = 4;
        Modules::totalHeadStart = headStarts;
        Modules::totalSkis = 2;
        Modules::useSkis = false;
        Modules::allowUseHoverbike = false;
        hero->UseSkis();
        EXPECT_TRUE(Modules::useSkis) << headStarts;
        EXPECT_EQ(Modules::totalSkis, 1) << headStarts;
        // The step moves on to 5 in both cases; the gameGuide value is what tells an ended
        // tutorial from a running one.
        EXPECT_EQ(Modules::stepGuide, 5) << headStarts;
        if (headStarts == 0) {
            EXPECT_EQ(Modules::gameGuide, "NO");
            EXPECT_EQ(hint->text, AllLanguages::playBeginMove[0]);
            // 50 frames are about 0.83 s and the 20 after them make 1.17 s, so the two checks lie
            // on either side of the one second.
            RunFrames(50);
            EXPECT_TRUE(guide->ActiveSelf()) << "the last hint stays a second";
            RunFrames(20);
            EXPECT_FALSE(guide->ActiveSelf());
        } else {
            EXPECT_EQ(Modules::gameGuide, "YES");
            // The head start was locked before the step and has to be opened here, or the runner
            // could not do what the hint asks.
            EXPECT_TRUE(Modules::allowUseHoverbike);
            EXPECT_EQ(hint->text, AllLanguages::playUseHoverbike[0]);
            EXPECT_TRUE(icon->Enabled());
            // As long as the wait in the other branch, to show that this hint is not hidden after
            // a second.
            RunFrames(70);
            EXPECT_TRUE(guide->ActiveSelf());
        }
        // Takes the board off before the next pass, and the frame lets its model go.
        hero->RemoveSkisItem(true);
        RunFrames(1);
    }
}

TEST_F(HeroPowerUpsTest, TheHoverboardTakesOneCrashAndIsGone) {
    // Two boards, so that the one spent on use can be told from the one that must be left.
    Modules::totalSkis = 2;
    hero->UseSkis();
    RunFrames(1);
    ASSERT_TRUE(Modules::useSkis);
    EXPECT_EQ(Models("Skis"), 1);
    EXPECT_EQ(hero->skisNow.Get()->Name(), "Skis");
    // Called directly, without an obstacle. The run has to go on: the status stays at play and
    // just the board is given up.
    hero->RebornSkis();  // the crash the board absorbs
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The board may take a moment to go, so up to a second is allowed; the check after it fails if
    // it is still on.
    RunUntil([] { return !Modules::useSkis; }, 1.0f);
    EXPECT_FALSE(Modules::useSkis);
    RunFrames(1);
    EXPECT_EQ(Models("Skis"), 0);
    EXPECT_TRUE(Panels(TypeItems::hoverboard).empty());
    // The board was paid for when UseSkis put it on, 2 to 1, so the crash itself must not take
    // another.
    EXPECT_EQ(Modules::totalSkis, 1) << "only the board in use is lost";
    EXPECT_TRUE(hero->typeAniRun == T::runNormal || hero->typeAniRun == T::runMagnet);
}

TEST_F(HeroPowerUpsTest, PanelDurationsFollowTheUpgradeLevels) {
    // The levels are set before the items are taken, since a panel gets its range of seconds when
    // it is opened. The multiplier is left at its default level.
    Modules::levelUpgradeMagnet = 2;
    Modules::levelUpgradeSkis = 1;
    Modules::totalSkis = 1;
    Take(TypeItems::magnet);
    hero->UseSkis();
    Take(TypeItems::xpoint);
    struct Case {
        TypeItems kind;
        glm::vec2 range;
    };
    for (const Case& c : {Case{TypeItems::magnet, {11, 16}}, Case{TypeItems::hoverboard, {13, 15}},
                          Case{TypeItems::xpoint, {5, 10}}}) {
        ASSERT_EQ(Panels(c.kind).size(), 1u);
        PanelShowUseItem* panel = Panels(c.kind).front();
        EXPECT_EQ(panel->timeUseItem, c.range);
        // The range is compared with fixed numbers and with GetTimeItemUse, so the panel and the
        // table cannot drift apart unnoticed.
        EXPECT_EQ(panel->timeUseItem, Modules::GetTimeItemUse(c.kind));
    }
    // The panel settles its total time when it starts to run, which takes a frame.
    RunFrames(1);
    for (const Case& c :
         {Case{TypeItems::magnet, {11, 16}}, Case{TypeItems::hoverboard, {13, 15}}}) {
        PanelShowUseItem* panel = Panels(c.kind).front();
        // The total is counted in steps, 50 to a second: 11 to 16 s for the magnet is 550 to 800
        // steps, 13 to 15 s for the board 650 to 750.
        EXPECT_GE(panel->totalTime, static_cast<int>(c.range.x) * 50);
        EXPECT_LE(panel->totalTime, static_cast<int>(c.range.y) * 50);
    }
}

TEST_F(HeroPowerUpsTest, ARevivalTakesEveryModelOffAndTheMultipliersShareBack) {
    Modules::totalSkis = 1;
    // Several power-ups are worn at once, because the reset must clear them together and not just
    // the last one taken.
    hero->UseSkis();
    Take(TypeItems::sneaker);
    Take(TypeItems::magnet);
    Take(TypeItems::xpoint);
    RunFrames(1);
    // Without boosters the multiplier makes 2 out of 1, so its share is 1.
    EXPECT_EQ(Modules::xPointPlayer, 2);
    // One call has to do what the separate removals do in the other tests; the frame after it lets
    // the destroyed models go before they are counted.
    hero->ResetItemUse();
    RunFrames(1);
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"}) {
        EXPECT_EQ(Models(name), 0) << name;
    }
    // Only the multiplier's share is taken back, 2 - 1, which leaves the starting value and not 0.
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(multiplierLabel->text, "x1");
}

}  // namespace
