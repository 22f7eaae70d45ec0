// The chaser on its own: a copy of the chaser prefab behind a copy of the runner on a floor,
// in play. Its delay line, the near/far moves with their sounds, showing and hiding, and the
// distance's recovery after stumbles.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HeroTestSupport.h"

#include "platform/audio/AudioSource.h"
#include "runner/EnemyController.h"

namespace {

std::shared_ptr<AudioClip> Tone(const char* name) {
    return std::make_shared<AudioClip>(name, 1000, std::vector<int16_t>(200, 100));
}

class EnemyControllerTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Modules::mainCharacter = heroObject;
        Modules::gameGuide = "NO";
        chaserObject = world.Instantiate(*content.Prefab("Chaser"));
        chaser = chaserObject->GetComponent<EnemyController>();
        ASSERT_NE(chaser, nullptr);
        sound = world.CreateObject("Sounds")->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        Modules::audioSource.emplace_back(sound);
        Modules::audioPoNear = Tone("near");
        Modules::audioPoFar = Tone("far");
        RunFrames(2);  // the runner settles on the floor
    }
    // One frame of one physics step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.RunFrame(0.02f);
    }
    glm::vec3 At() const { return chaserObject->GetTransform().Position(); }
    bool Shown() const {
        for (GameObject* child : chaserObject->Children()) {
            if (!child->ActiveSelf()) return false;
        }
        return !chaserObject->Children().empty();
    }
    // The sound played last, "" for none.
    std::string Heard() const { return sound->clip ? sound->clip->Name() : ""; }

    GameObject* chaserObject = nullptr;
    EnemyController* chaser = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(EnemyControllerTest, HoldsItsPlaceUntilTheDelayLineIsFullThenRetracesTheRunner) {
    Modules::distanceEnemy = 1;
    chaser->ReStart(false);
    const glm::vec3 placed = At();
    EXPECT_EQ(placed.x, chaser->pointX);
    EXPECT_EQ(placed.z, chaser->pointZNear);
    EXPECT_TRUE(Shown());
    // The runner is somewhere else at once; the chaser does not know yet.
    heroObject->GetTransform().SetPosition({2.0f, heroObject->GetTransform().Position().y, 0});
    Step(chaser->timeDelayFollow - 1);
    EXPECT_EQ(At().x, placed.x);
    EXPECT_EQ(chaser->stepHero.Size(), static_cast<size_t>(chaser->timeDelayFollow - 1));
    // The line is full: the oldest position, minus the restart offset, draws it across.
    Step();
    EXPECT_GT(At().x, placed.x);
    EXPECT_NEAR(chaser->pointNewEnemy.x, 2.0f, 1e-4f);
    EXPECT_EQ(At().z, chaser->pointZNear) << "depth changes only by a near/far move";
    EXPECT_EQ(chaser->stepHero.Size(), static_cast<size_t>(chaser->timeDelayFollow - 1));
    // A restart empties the line and keeps its room.
    const size_t room = chaser->stepHero.Capacity();
    chaser->ReStart(false);
    EXPECT_EQ(chaser->stepHero.Size(), 0u);
    EXPECT_EQ(chaser->aniHero.Size(), 0u);
    EXPECT_EQ(chaser->stepHero.Capacity(), room);
    // A longer line set while it runs takes its room and fills up to its new length.
    chaser->timeDelayFollow = 25;
    Step(40);
    EXPECT_EQ(chaser->stepHero.Size(), 24u);
}

TEST_F(EnemyControllerTest, NothingMovesInTheMenuTheStartOrAPause) {
    Modules::distanceEnemy = 1;
    chaser->ReStart(false);
    for (StatusGame resting : {StatusGame::menu, StatusGame::start, StatusGame::pause}) {
        Modules::statusGame = resting;
        Modules::distanceEnemy = 2;
        Step(15);
        EXPECT_EQ(chaser->stepHero.Size(), 0u);
        EXPECT_FALSE(chaser->mesMoveNearFar);
        EXPECT_EQ(At().z, chaser->pointZNear);
        Modules::distanceEnemy = 1;
    }
}

TEST_F(EnemyControllerTest, ADistanceOfZeroStartsNoMove) {
    Modules::distanceEnemy = 1;
    chaser->ReStart(false);
    Modules::distanceEnemy = 0;
    Step(5);
    EXPECT_FALSE(chaser->mesMoveNearFar);
    EXPECT_EQ(chaser->oldDistanceEnemy, 1);
    EXPECT_EQ(At().z, chaser->pointZNear);
    EXPECT_EQ(Heard(), "");
}

// Near and far: the sound at once, the body shown at once coming near but hidden only on
// arrival going far, at speedMoveNearFar x speedGame units a second.
TEST_F(EnemyControllerTest, NearAndFarMovesPlayTheirSoundsAndShowOrHideTheChaser) {
    struct Case {
        int from, to;
        const char* sound;
        bool shownOnTheWay, shownOnArrival;
    };
    for (const Case& c : {Case{2, 1, "near", true, true}, Case{1, 2, "far", true, false}}) {
        Modules::distanceEnemy = c.from;
        chaser->ReStart(false);
        chaser->oldDistanceEnemy = c.from;
        sound->clip = nullptr;
        const float from = At().z;
        const float to = c.to == 1 ? chaser->pointZNear : chaser->pointZFar;
        Modules::distanceEnemy = c.to;
        Step();
        EXPECT_EQ(Heard(), c.sound) << c.from << " to " << c.to;
        EXPECT_TRUE(chaser->mesMoveNearFar);
        EXPECT_EQ(Shown(), c.shownOnTheWay) << c.from << " to " << c.to;
        EXPECT_NEAR(std::abs(At().z - from), 15 * Modules::speedGame * 0.02f, 1e-4f);
        Step(200);
        EXPECT_FALSE(chaser->mesMoveNearFar);
        EXPECT_EQ(At().z, to);
        EXPECT_EQ(Shown(), c.shownOnArrival) << c.from << " to " << c.to;
    }
}

TEST_F(EnemyControllerTest, AtTheTopSpeedANearFarMoveRuns22Point5UnitsASecond) {
    Modules::distanceEnemy = 1;
    chaser->ReStart(false);
    Modules::speedGame = 1.5f;
    Modules::distanceEnemy = 2;
    const float from = At().z;
    world.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(chaser->speedMove, 22.5f);
    EXPECT_NEAR(from - At().z, 2.25f, 1e-4f);
}

// The bonus road hides the chaser as it begins; until it ends nothing shows it again.
TEST_F(EnemyControllerTest, OnTheBonusRoadTheChaserStaysHiddenEvenNear) {
    Modules::distanceEnemy = 1;
    chaser->ReStart(false);
    chaser->HideMesh();
    Modules::useBonus = true;
    chaser->SetNearFarPoint(true);
    EXPECT_FALSE(Shown());
    chaser->ShowMesh();
    EXPECT_FALSE(Shown());
    Modules::distanceEnemy = 2;
    Step();
    Modules::distanceEnemy = 1;
    Step(100);
    EXPECT_EQ(At().z, chaser->pointZNear);
    EXPECT_FALSE(Shown());
    Modules::useBonus = false;
    chaser->ShowMesh();
    EXPECT_TRUE(Shown());
}

TEST_F(EnemyControllerTest, MirrorsTheRunnersJumpLateAndRunsAgainAfterIt) {
    Modules::distanceEnemy = 1;
    chaser->ReStart(false);
    ClipPlayer* clips = chaser->aniEnemy.Get();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->CurrentClipName(), "Chaser.Run");
    hero->statusHero = StatusHero::jump;
    Step(chaser->timeDelayFollow - 1);
    EXPECT_EQ(clips->CurrentClipName(), "Chaser.Run");
    Step();
    EXPECT_EQ(clips->CurrentClipName(), "Chaser.Jump");
    hero->statusHero = StatusHero::run;
    Step(chaser->timeDelayFollow + 40);
    EXPECT_EQ(clips->CurrentClipName(), "Chaser.Run");
}

TEST_F(EnemyControllerTest, AtTheEndOfARunItSeizesACaughtRunnerAndStandsStunnedByACrash) {
    struct Case {
        StatusHero runner;
        const char* clip;
    };
    for (const Case& c :
         {Case{StatusHero::fallC, "Chaser.Attack"}, Case{StatusHero::fallA, "Chaser.Stan"},
          Case{StatusHero::fallB, "Chaser.Stan"}}) {
        Modules::statusGame = StatusGame::play;
        Modules::distanceEnemy = 1;
        chaser->ReStart(false);
        hero->statusHero = c.runner;
        Modules::statusGame = StatusGame::over;
        Step();
        EXPECT_EQ(chaser->aniEnemy->CurrentClipName(), c.clip);
        EXPECT_TRUE(chaser->overGame);
        EXPECT_EQ(chaser->mesRunAniNow, c.runner);
    }
}

// Each stumble that is no catch schedules its own recovery; each adds one step, never beyond 2.
TEST_F(EnemyControllerTest, TwoStumblesInQuickSuccessionScheduleTwoRecoveries) {
    Modules::distanceEnemy = 2;
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    RunFrames(30, 0.02f);
    Modules::distanceEnemy = 2;  // a flight takes the chaser back between the two
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    RunFrames(250 - 30 + 5, 0.02f);  // the first recovery, timeFarEnemy after the first
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    RunFrames(40, 0.02f);  // the second
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FALSE(hero->IsInvoking("UpdateFarEnemy"));
}

}  // namespace
