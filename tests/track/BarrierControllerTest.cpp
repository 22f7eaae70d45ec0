/*
 * Checks when a track barrier shows, moves, sounds its horn and switches off. The fixture builds a
 * small world with a runner and a segment that carries the barriers, and puts the shared Modules
 * state into a plain run before each test. A test then places barriers with Barrier, starts an
 * appearance with CallStart and advances the physics with Steps, reading the result from active
 * flags and positions. Modules is global, so it is reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "state/Modules.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace {

class BarrierControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        // With "YES" a barrier stays hidden even in a run, so the tests that expect one to show
        // depend on this.
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 1.0f;
        Random::InitState(3);
        runner = world.CreateObject("Runner");
        Modules::mainCharacter = runner;
        segment = world.CreateObject("Segment");
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    // z is the barrier's centre within the segment, so its near end lies at z - length / 2:
    // Barrier(104, 10) has it at 99. The speed is the change of z in one step at game speed 1,
    // negative towards the runner. The lights start off because the horn test takes their
    // switching on as the sign that the horn sounded.
    BarrierController* Barrier(float z, float length, float speed = 0.0f) {
        GameObject* object = world.CreateObject("Barrier", segment);
        object->GetTransform().SetLocalPosition({0, 0, z});
        auto* barrier = object->AddComponent<BarrierController>();
        barrier->lengthBarrier = length;
        barrier->speedMove = speed;
        GameObject* lights = world.CreateObject("Lights", object);
        lights->SetActive(false);
        barrier->listLights = lights;
        return barrier;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(GameTime::fixedDeltaTime);
    }
    float Z(const BarrierController* barrier) const {
        return barrier->GetGameObject().GetTransform().Position().z;
    }

    World world;
    GameObject* runner = nullptr;
    GameObject* segment = nullptr;
};

TEST_F(BarrierControllerTest, AppearsAtItsChanceOrGivesWayToItsReplacement) {
    // At 0 and 100 percent the outcome must not depend on the draw, so all twenty rounds have to
    // agree. Both objects get their starting flags back before each round.
    for (int percent : {0, 100}) {
        SCOPED_TRACE(percent);
        BarrierController* barrier = Barrier(60, 2);
        barrier->percentShow = percent;
        GameObject* other = world.CreateObject("Coins", segment);
        other->SetActive(false);
        GameObject* coin = world.CreateObject("Coin", other);
        coin->AddComponent<ItemInformation>();
        coin->GetTransform().SetLocalPosition({0, 1, 60});
        barrier->objectOther = other;
        for (int round = 0; round < 20; ++round) {
            barrier->GetGameObject().SetActive(true);
            other->SetActive(false);
            barrier->CallStart();
            EXPECT_EQ(barrier->GetGameObject().ActiveSelf(), percent == 100);
            EXPECT_EQ(barrier->startNow, percent == 100);
            EXPECT_EQ(other->ActiveSelf(), percent == 0);
            EXPECT_EQ(coin->GetComponent<ItemInformation>()->startNow, percent == 0);
        }
        barrier->GetGameObject().SetParent(nullptr);
        world.Destroy(&barrier->GetGameObject());
        world.Destroy(other);
        world.RunFrame(0.0f);
    }
}

TEST_F(BarrierControllerTest, StaysAwayFromTheRunnerOutsideARunAndWhileFlying) {
    struct Case {
        StatusGame status;
        bool rocket;
        float nearEnd;
        float length;
        bool shown;
    };
    // Neighbouring rows sit on either side of a limit: in the menu a near end at 30 hides the
    // barrier and 30.1 shows it, and in flight a length of 3 hides it and 3.1 shows it. The last
    // two rows use 50, beyond the menu's limit, so there the status alone decides.
    const Case cases[] = {
        {StatusGame::menu, false, 30.0f, 2.0f, false},  // the start area stays clear
        {StatusGame::menu, false, 30.1f, 2.0f, true},
        {StatusGame::start, false, 10.0f, 2.0f, false},
        {StatusGame::play, false, 10.0f, 2.0f, true},  // in a run anywhere
        {StatusGame::play, true, 40.0f, 3.0f, false},  // flying: short barriers go
        {StatusGame::play, true, 40.0f, 3.1f, true},
        {StatusGame::over, false, 50.0f, 2.0f, false},
        {StatusGame::pause, false, 50.0f, 2.0f, false},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::useRocket = c.rocket;
        BarrierController* barrier = Barrier(c.nearEnd + 0.5f * c.length, c.length);
        barrier->CallStart();
        EXPECT_EQ(barrier->GetGameObject().ActiveSelf(), c.shown)
            << static_cast<int>(c.status) << " " << c.nearEnd << " " << c.length;
        barrier->GetGameObject().SetActive(false);
    }
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "YES";
    BarrierController* tutorial = Barrier(60, 2);
    tutorial->CallStart();
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
}

TEST_F(BarrierControllerTest, AVehicleStartsMovingWithinReachAndGoesOffBehind) {
    BarrierController* near = Barrier(100.0f + 10.0f, 20.0f, -1.0f);
    BarrierController* far = Barrier(100.1f + 10.0f, 20.0f, -1.0f);
    BarrierController* fixed = Barrier(50.0f, 20.0f, 0.0f);
    for (BarrierController* barrier : {near, far, fixed}) barrier->CallStart();
    // The game speed changes after CallStart and still counts, since it is applied at each step:
    // -1 * 1.5 takes the first barrier from 110 to 108.5. Its near end was at 100, just within
    // reach; the second one's, at 100.1, was not.
    Modules::speedGame = 1.5f;
    Steps(1);
    EXPECT_FLOAT_EQ(Z(near), 108.5f);
    EXPECT_FLOAT_EQ(Z(far), 110.1f);
    EXPECT_FLOAT_EQ(Z(fixed), 50.0f);
    // Switched off once its near end is its length and 10 more behind the runner.
    fixed->farMoreHide = 2.0f;
    // The sum is -72 and the barrier's centre is 50 within the segment, so it ends up at -22 and
    // its near end at -32: the length 20, the fixed 10 and farMoreHide's 2. The extra 0.01 here
    // keeps it just short of that.
    segment->GetTransform().SetLocalPosition({0, 0, -50.0f + 10.0f - 20.0f - 10.0f - 2.0f + 0.01f});
    Steps(1);
    EXPECT_TRUE(fixed->GetGameObject().ActiveSelf());
    segment->GetTransform().SetLocalPosition({0, 0, -50.0f + 10.0f - 20.0f - 10.0f - 2.0f});
    Steps(1);
    EXPECT_FALSE(fixed->GetGameObject().ActiveSelf());
}

TEST_F(BarrierControllerTest, AMovingTrainSoundsItsHornOnceAsItReachesThePlayDistance) {
    struct Case {
        float runnerX;
        int percentPlay;
        bool horn;
    };
    const Case cases[] = {
        {0.0f, 100, true}, {4.9f, 100, true}, {5.0f, 100, false}, {0.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runnerX);
        runner->GetTransform().SetLocalPosition({c.runnerX, 0, 0});
        // Near end at 99: it moves at once, 1 a step; it reaches 70 on the 34th step.
        BarrierController* train = Barrier(104.0f, 10.0f, -1.0f);
        train->percentPlay = c.percentPlay;
        train->CallStart();
        GameObject* lights = train->listLights.Get();
        // The centre goes from 104 to 71 in these 33 steps and to 70 in the next one.
        Steps(33);
        EXPECT_FALSE(train->statusPlay);
        EXPECT_FALSE(lights->ActiveSelf());
        Steps(1);
        // statusPlay records that the check was made, not how it came out: it turns true even
        // where the runner is 5 aside or the chance is 0 and the lights stay off.
        EXPECT_TRUE(train->statusPlay);
        EXPECT_EQ(lights->ActiveSelf(), c.horn);
        // Once an appearance: the runner stepping into its lane later changes nothing.
        runner->GetTransform().SetLocalPosition({0, 0, 0});
        lights->SetActive(false);
        Steps(5);
        EXPECT_FALSE(lights->ActiveSelf());
        // A new appearance checks again.
        train->GetGameObject().GetTransform().SetLocalPosition({0, 0, 80});
        train->CallStart();
        EXPECT_FALSE(train->statusPlay);
        train->GetGameObject().SetActive(false);
    }
}

TEST_F(BarrierControllerTest, AClearedBarrierStopsMoving) {
    BarrierController* train = Barrier(60.0f, 10.0f, -1.0f);
    train->CallStart();
    // The centre, at 60, is already nearer than 70 and the near end, at 55, is within reach, so
    // without this call the first step would move the train and set statusPlay.
    train->ResetBarrier();
    Steps(3);
    EXPECT_FLOAT_EQ(Z(train), 60.0f);
    EXPECT_FALSE(train->statusPlay);
}

}  // namespace
