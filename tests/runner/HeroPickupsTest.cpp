// The runner taking pickups: the counters and caps of each kind, coins it must leave alone, the
// real trigger of a coin prefab, pads that stay, tunnel markers, gates, and the mission and
// challenge tokens; then magnets pulling coins, by kind and reach, and a run ending mid-pull.
#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "runner/CameraController.h"
#include "runner/MagnetController.h"
#include "runner/MoveToMagnet.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/PickupEffect.h"

namespace {

// Checks how the runner answers pickups, by building an item in the world, handing its collider to
// the runner's trigger handler and reading the result from the Modules statics and the item's own
// state. Most tests skip physics this way; the coin prefab test is the one that waits for a real
// contact. The magnet tests build on the same fixture, but there a MagnetController does the work
// over a run of fixed steps. Modules is shared by everything here, and HeroFixture resets it
// before and after each test, so a test sets just the values it depends on.
class HeroPickupsTest : public HeroFixture {
protected:
    // The base SetUp must come first: it resets Modules and creates heroObject, which is stored
    // here. ReStart comes after the floor frames, so a test begins from a fresh run with the
    // runner already standing.
    void SetUp() override {
        HeroFixture::SetUp();
        Modules::gameGuide = "NO";
        Modules::mainCharacter = heroObject;
        RunFrames(10);  // settled on the floor
        hero->ReStart();
        RunFrames(2);
    }

    // A pickup of `kind` with a trigger and a shown body, at `at`.
    ItemInformation* Pickup(TypeItems kind, glm::vec3 at) {
        // The object gets a collider because Touch looks one up and dereferences it without a
        // check.
        GameObject* pickup = world.CreateObject("Pickup");
        pickup->SetLayer(Layers::NameToLayer("RQX-Item"));
        pickup->GetTransform().SetPosition(at);
        pickup->AddComponent<SphereCollider>()->isTrigger = true;
        auto* item = pickup->AddComponent<ItemInformation>();
        item->typeItem = kind;
        // The body has to be the first child: tests that make a coin not ready to take switch off
        // Children()[0].
        world.CreateObject("Body", pickup);
        return item;
    }
    // The runner's trigger touching the pickup.
    void Touch(ItemInformation* item) {
        // The handler is called directly, so the result is there at once without a frame, and the
        // pickup need not really overlap the runner.
        hero->OnTriggerEnter(*item->GetGameObject().GetComponent<Collider>());
    }
    // Reads the object's own active flag, so a pickup still counts as shown whatever the state of
    // its body or its parent.
    static bool Shown(ItemInformation* item) { return item->GetGameObject().ActiveSelf(); }
};

TEST_F(HeroPickupsTest, EachKindCountsUpToItsCap) {
    // One touch of a pickup: the counter is set to before, and must read after once the item is
    // taken.
    struct Case {
        TypeItems kind;
        int* counter;
        int before;
        int after;
    };
    // Kinds with a cap appear twice, below it and at it: score boosters go from 6 to 7 but stay at
    // 7, head starts go from 0 to 1 but stay at 10. Keys go from 10 to 11, so that ten is no limit
    // for them.
    const Case cases[] = {
        {TypeItems::coin, &Modules::coinPlayer, 0, 1},
        {TypeItems::key, &Modules::totalKey, 10, 11},
        {TypeItems::hoverboard, &Modules::totalSkis, 4, 5},
        {TypeItems::hoverboard, &Modules::totalSkis, Modules::maxHoverboard,
         Modules::maxHoverboard},
        {TypeItems::scoreBooster, &Modules::totalScoreBooster, 6, 7},
        {TypeItems::scoreBooster, &Modules::totalScoreBooster, 7, 7},
        {TypeItems::headStart, &Modules::totalHeadStart, 10, 10},
        {TypeItems::headStart, &Modules::totalHeadStart, 0, 1},
        {TypeItems::mysteryBox, &Modules::totalMysteryBox, 0, 1},
    };
    for (const Case& c : cases) {
        *c.counter = c.before;
        ItemInformation* item = Pickup(c.kind, {0, 1, 0});
        // Set beforehand so that the check below can see the touch clear it. An item is hidden and
        // its flag cleared even when the counter was already full.
        item->startNow = true;
        Touch(item);
        EXPECT_EQ(*c.counter, c.after) << EnumNames(c.kind)[static_cast<int>(c.kind)];
        EXPECT_FALSE(Shown(item));
        EXPECT_FALSE(item->startNow);
    }
}

TEST_F(HeroPickupsTest, CoinsNotThereToTakeAreLeftAlone) {
    // Three coins, each untakeable for a different reason: a hidden body, a pull under way, and a
    // game that is not being played.
    ItemInformation* waiting = Pickup(TypeItems::coin, {0, 1, 0});
    waiting->GetGameObject().Children()[0]->SetActive(false);  // not yet in range
    ItemInformation* flying = Pickup(TypeItems::coin, {0, 1, 0});
    // The component is added by hand with no magnet about, so its presence on the coin is what has
    // to hold the touch off.
    flying->GetGameObject().AddComponent<MoveToMagnet>();
    ItemInformation* paused = Pickup(TypeItems::coin, {0, 1, 0});
    Touch(waiting);
    Touch(flying);
    // Paused only after the first two touches; otherwise the pause could be what refused them and
    // their own reasons would go untested.
    Modules::statusGame = StatusGame::pause;
    Touch(paused);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(Shown(waiting) && Shown(flying) && Shown(paused));
}

TEST_F(HeroPickupsTest, TheRunnersColliderTakesACoinPrefabOnContact) {
    // A copy of the loaded prefab, so its own collider, layer and item settings are tested rather
    // than the ones Pickup gives.
    GameObject* coin = world.Instantiate(*content.Prefab("Coin"));
    coin->GetTransform().SetPosition({0, 1, 3});
    // At z 3 the coin is still out of contact, which shows that the later count comes from the
    // approach and not from creating it.
    RunFrames(2);
    EXPECT_EQ(Modules::coinPlayer, 0);
    // The track brings it to the runner.
    for (int i = 0; i < 10 && Modules::coinPlayer == 0; ++i) {
        // Half a unit for each fixed step, so physics sees every position on the way. Ten moves
        // would take the coin from z 3 to z -2, and the loop stops as soon as it counts.
        coin->GetTransform().SetPosition(coin->GetTransform().Position() - glm::vec3(0, 0, 0.5f));
        RunFrames(1, GameTime::fixedDeltaTime);
    }
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(coin->ActiveSelf());
}

TEST_F(HeroPickupsTest, APadStaysAndTheRunnerStepsOntoIt) {
    // The pad lies off the lane's centre at x 0.4, which rounds to lane 0, so the runner must end
    // at x 0 and not at 0.4.
    ItemInformation* pad = Pickup(TypeItems::trampoline, {0.4f, 0, 0.5f});
    pad->startNow = true;
    Touch(pad);
    EXPECT_TRUE(Shown(pad));
    // The flag is cleared as for a taken item, although the pad itself remains in place for the
    // runner to jump from.
    EXPECT_FALSE(pad->startNow);
    // Moved onto the pad, then into the pad's lane for the trampoline's jump.
    EXPECT_FLOAT_EQ(heroObject->GetTransform().Position().x, 0.0f);
    EXPECT_TRUE(Modules::useJumper);
}

TEST_F(HeroPickupsTest, ABalloonGoesUpWithTheRunnerAsACopy) {
    // The offset of -0.3 matters: unlike on the trampoline, the runner keeps the balloon's x and
    // is not brought back to the lane's centre.
    ItemInformation* balloon = Pickup(TypeItems::balloon, {-0.3f, 0, 0.4f});
    Touch(balloon);
    EXPECT_FALSE(Shown(balloon));
    GameObject* carried = hero->myHotAirBalloon.Get();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->Parent(), heroObject);
    // The copy has the pickup's collider too; left on, it would travel with the runner as a
    // trigger.
    EXPECT_FALSE(carried->GetComponent<Collider>()->Enabled());
    EXPECT_FLOAT_EQ(carried->GetTransform().Position().z, 0.4f);
    EXPECT_FLOAT_EQ(heroObject->GetTransform().Position().x, -0.3f);
}

TEST_F(HeroPickupsTest, TunnelMarkersLockTheHeadStartAndGatesLendTheCamera) {
    // The start marker withdraws the use of the head start and the end marker gives it back, so
    // the two are touched in that order.
    Touch(Pickup(TypeItems::startTunner, {0, 1, 0}));
    EXPECT_FALSE(Modules::allowUseHoverbike);
    Touch(Pickup(TypeItems::endTunner, {0, 1, 0}));
    EXPECT_TRUE(Modules::allowUseHoverbike);

    // The camera is made here because the fixture has none, and the gate needs a CameraController
    // to hand over.
    auto* camera = world.CreateObject("MainCamera")->AddComponent<CameraController>();
    GameObject* arch = world.CreateObject("Arch");
    ItemInformation* gate = Pickup(TypeItems::nextGate, {0, 1, 0});
    gate->GetGameObject().SetParent(arch);
    GameObject* point = world.CreateObject("Point", &gate->GetGameObject());
    ItemInformation* plain = Pickup(TypeItems::nextGate, {0, 1, 0});
    // A gate without a point to follow leaves the camera alone: it stays shown and no return is
    // scheduled.
    Touch(plain);
    EXPECT_TRUE(Shown(plain));
    EXPECT_FALSE(hero->IsInvoking("SetBackObjectFollow"));
    gate->pointFllow = point;
    Touch(gate);
    // Three things change together: the camera follows the gate's point, the gate leaves its arch,
    // and the runner remembers the gate in itemCamera so that it can be put back.
    EXPECT_EQ(camera->objectFollow.Get(), point);
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.5f);
    EXPECT_EQ(gate->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(hero->itemCamera.Get(), &gate->GetGameObject());
    EXPECT_TRUE(hero->IsInvoking("SetBackObjectFollow"));
    // The camera back: the gate's item goes back on its arch, for the next time it is laid out.
    hero->SetBackObjectFollow();
    // The return is called directly instead of waiting for the scheduled one, and has to undo each
    // of those changes.
    EXPECT_EQ(camera->objectFollow.Get(), heroObject);
    EXPECT_EQ(gate->GetGameObject().Parent(), arch);
    // The arch stands at the origin, so the local position equals the (0, 1, 0) at which the gate
    // was first placed.
    EXPECT_EQ(gate->GetGameObject().GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(hero->itemCamera.Get(), nullptr);
}

TEST_F(HeroPickupsTest, MissionTokensCompleteTheMissionAndPayItsReward) {
    Modules::dataMissionsUse = "mission";
    // Two tokens are needed, so the first touch shows progress on the panel and the second
    // completes the mission.
    Modules::totalItemMissions = 2;
    Modules::indexBonusMissions = 1;  // keys
    Modules::totalBonusMissions = 3;
    GameObject* panel = world.CreateObject("PanelMissions");
    Modules::panelMissions = panel;
    panel->SetActive(false);
    Touch(Pickup(TypeItems::missions, {0, 1, 0}));
    EXPECT_EQ(Modules::runItemMissions, 1);
    EXPECT_TRUE(panel->ActiveSelf());
    Touch(Pickup(TypeItems::missions, {0, 1, 0}));
    // On completion the mission moves from the one in use to the old one, leaving the first empty,
    // and the panel closes.
    EXPECT_EQ(Modules::dataMissionsOld, "mission");
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_FALSE(panel->ActiveSelf());
    // The reward of 3 keys is added to the keys already held, 10 + 3, and does not replace them.
    EXPECT_EQ(Modules::totalKey, 13);
}

TEST_F(HeroPickupsTest, ChallengeLettersCountOnlyInTheWordsOrder) {
    Modules::dataChallengeUse = "challenge";
    Modules::listTextRequire = {"G", "O"};
    Modules::indexBonusChallenge = 0;  // coins, in hundreds
    Modules::totalBonusChallenge = 40;
    GameObject* panel = world.CreateObject("PanelChallenge");
    Modules::panelChallenge = panel;
    // Builds a letter token; indexText is its place in the word, counted from 0, so "G" is 0 and
    // "O" is 1.
    auto letter = [&](const char* value, int index) {
        ItemInformation* item = Pickup(TypeItems::challenge, {0, 1, 0});
        item->valueText = value;
        item->indexText = index;
        return item;
    };
    Touch(letter("O", 1));  // out of turn: taken for nothing
    // The word still waits for index 0, so the early "O" must not be stored, or the word could be
    // filled in the wrong order.
    EXPECT_TRUE(Modules::listTextColect.empty());
    Touch(letter("G", 0));
    EXPECT_EQ(Modules::listTextColect, std::vector<std::string>{"G"});
    EXPECT_TRUE(panel->ActiveSelf());
    // After a letter that does not finish the word, the panel is left to hide itself later.
    EXPECT_TRUE(hero->IsInvoking("AudoHideChallenge"));
    Touch(letter("O", 1));
    EXPECT_EQ(Modules::dataChallengeOld, "challenge");
    // The last letter ends the challenge at once: it moves to the old one and the panel closes
    // without waiting for the scheduled hiding.
    EXPECT_EQ(Modules::dataChallengeUse, "");
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(HeroPickupsTest, TakenCoinsBurstAndRiseInPitchThroughTheSharedEffects) {
    GameObject* sounds = world.CreateObject("Sounds");
    auto* source = sounds->AddComponent<AudioSource>();
    // Keeps the source silent at the start, so what it plays comes from the coins.
    source->playOnAwake = false;
    Modules::audioSource.emplace_back(source);
    GameObject* others = world.CreateObject("PoolOthers");
    auto* effects = others->AddComponent<HighItemsController>();
    Modules::poolOthers = others;
    // Two bursts serve three coins, so the third has to use one of them again.
    for (int i = 0; i < 2; ++i) {
        GameObject* burst = world.CreateObject("EatCoin", others);
        auto* particles = burst->AddComponent<ParticleSystem>();
        particles->burst = 4;
        particles->duration = 0.05f;
        // Emission and lifetime add up to 0.15 s, less than the 0.2 s between coins.
        particles->lifetime = 0.1f;  // free again before the next coin
        burst->AddComponent<PickupEffect>()->audioEffect =
            std::make_shared<AudioClip>("coin", 1000, std::vector<int16_t>(100, 100));
        effects->listParEatCoins.emplace_back(burst);
    }
    RunFrames(30);  // well after the start, so the first coin is not too soon
    std::vector<float> pitches;
    for (int i = 0; i < 3; ++i) {
        ItemInformation* coin = Pickup(TypeItems::coin, {0, 1, 0.5f});
        Touch(coin);
        // Read straight after the touch, before the frames that follow could change the pitch.
        pitches.push_back(Modules::pitchCoin);
        RunFrames(12);  // 0.2 s
    }
    EXPECT_EQ(Modules::coinPlayer, 3);
    EXPECT_TRUE(static_cast<bool>(source->clip));  // the coin sound went out
    // Each coin taken soon after the last one raises the pitch by 0.04, starting from 0.75.
    const std::vector<float> rising{0.75f, 0.79f, 0.83f};
    for (size_t i = 0; i < rising.size(); ++i) EXPECT_NEAR(pitches[i], rising[i], 1e-4f) << i;
}

// Adds magnets carried by the runner. Time runs in fixed steps here, and a coin counts as pulled
// while MoveToMagnet says so.
class MagnetTest : public HeroPickupsTest {
protected:
    // The position is set after the parent, in world space, so tests can give magnets and coins in
    // the same coordinates.
    MagnetController* Magnet(TypeMagnet kind, glm::vec3 at) {
        GameObject* model = world.CreateObject("Magnet", heroObject);
        model->GetTransform().SetPosition(at);
        auto* magnet = model->AddComponent<MagnetController>();
        magnet->typeMagnet = kind;
        magnet->speedMove = 0.5f;
        return magnet;
    }
    // Each frame lasts exactly one fixed step. The cast drops a fraction, so the time run can fall
    // just short of what was asked.
    void RunSeconds(float seconds) {
        RunFrames(static_cast<int>(seconds / GameTime::fixedDeltaTime), GameTime::fixedDeltaTime);
    }
    static bool Pulled(ItemInformation* coin) {
        return MoveToMagnet::Pulling(coin->GetGameObject());
    }
};

TEST_F(MagnetTest, EachKindPullsOnlyWhileNoStrongerOneIsOn) {
    // Which magnet is carried, which stronger effects are on, and whether the coin should come.
    struct Case {
        TypeMagnet kind;
        bool magnetOn;
        bool sneakersOn;
        bool pulls;
    };
    // The magnet pulls whatever else is on, the sneakers' pull gives way to the magnet, and the
    // hoverboard's gives way to either.
    const Case cases[] = {
        {TypeMagnet::magnet, true, true, true},       {TypeMagnet::sneaker, false, true, true},
        {TypeMagnet::sneaker, true, true, false},     {TypeMagnet::hoverboard, false, false, true},
        {TypeMagnet::hoverboard, false, true, false}, {TypeMagnet::hoverboard, true, false, false},
    };
    for (const Case& c : cases) {
        Modules::useMagnet = c.magnetOn;
        Modules::usePower = c.sneakersOn;
        MagnetController* magnet = Magnet(c.kind, {0, 1, 0});
        // Jumped over: in the runner's lane, below it and behind it.
        ItemInformation* coin = Pickup(TypeItems::coin, {0.3f, -0.5f, -2});
        RunSeconds(0.1f);
        EXPECT_EQ(Pulled(coin), c.pulls) << static_cast<int>(c.kind) << c.magnetOn << c.sneakersOn;
        // Both objects go before the next case, and the frame lets the destruction take effect, so
        // no earlier magnet can pull the next coin.
        world.Destroy(&magnet->GetGameObject());
        world.Destroy(&coin->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(MagnetTest, TheMagnetReachesAroundTheBoardsOnlyWhatWasJumpedOver) {
    // The sneakers are on to show that they do not hold the magnet back.
    Modules::usePower = true;
    MagnetController* magnet = Magnet(TypeMagnet::magnet, {0, 1, 0});
    // Near is a lane to the side and 8 ahead, yet within reach. The others each fail for one
    // reason: 12 is too far, the body is hidden, or the item is not a coin.
    ItemInformation* near = Pickup(TypeItems::coin, {5, 1, 8});
    ItemInformation* far = Pickup(TypeItems::coin, {0, 1, 12});
    ItemInformation* hidden = Pickup(TypeItems::coin, {0, 1, 4});
    hidden->GetGameObject().Children()[0]->SetActive(false);
    ItemInformation* key = Pickup(TypeItems::key, {0, 1, 3});
    RunSeconds(0.1f);
    EXPECT_TRUE(Pulled(near));
    EXPECT_FALSE(Pulled(far) || Pulled(hidden) || Pulled(key));

    // The board alone: only what lies below and behind the runner in its lane.
    world.Destroy(&magnet->GetGameObject());
    world.Destroy(&near->GetGameObject());
    // The board pulls nothing while the sneakers are on, so leaving this set would make the checks
    // below pass for the wrong reason.
    Modules::usePower = false;
    Magnet(TypeMagnet::hoverboard, {0, 0.5f, 0});
    // Each of these breaks one condition: the first is in front, the second is 5 to the side, the
    // third is 5 up.
    ItemInformation* ahead = Pickup(TypeItems::coin, {0, -0.5f, 2});
    ItemInformation* otherLane = Pickup(TypeItems::coin, {5, -0.5f, -2});
    ItemInformation* above = Pickup(TypeItems::coin, {0, 5, -2});
    RunSeconds(0.2f);
    EXPECT_FALSE(Pulled(ahead) || Pulled(otherLane) || Pulled(above));
}

TEST_F(MagnetTest, APulledCoinCountsOnceWhenItArrives) {
    Magnet(TypeMagnet::magnet, {0, 1, 0});
    // Stands for a piece of track that owns the coin, to see that the coin leaves it and comes
    // back.
    GameObject* segment = world.CreateObject("Segment");
    ItemInformation* coin = Pickup(TypeItems::coin, {0, 1, 3});
    coin->GetGameObject().SetParent(segment);
    RunSeconds(0.1f);
    ASSERT_TRUE(Pulled(coin));
    EXPECT_EQ(coin->GetGameObject().Parent(), nullptr);  // off the track while it flies
    EXPECT_FALSE(coin->GetGameObject().GetComponent<Collider>()->Enabled());
    // The handler is called although the collider is off, so it is the pull itself that must
    // refuse the touch; otherwise the coin would count here and again on arrival.
    Touch(coin);  // touching it on the way counts nothing
    EXPECT_EQ(Modules::coinPlayer, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_FALSE(Pulled(coin));
    EXPECT_FALSE(Shown(coin));
    // The coin returns to its segment hidden but with its collider on, ready to be laid out again.
    EXPECT_EQ(coin->GetGameObject().Parent(), segment);
    EXPECT_TRUE(coin->GetGameObject().GetComponent<Collider>()->Enabled());
}

TEST_F(MagnetTest, CoinsInFlightWhenTheRunEndsGoBackHiddenAndUncounted) {
    Magnet(TypeMagnet::magnet, {0, 1, 0});
    GameObject* segment = world.CreateObject("Segment");
    // At 9 the coin is within reach but still has a long way to go after 0.1 s, so the run ends in
    // mid-flight.
    ItemInformation* coin = Pickup(TypeItems::coin, {0, 1, 9});
    coin->GetGameObject().SetParent(segment);
    RunSeconds(0.1f);
    ASSERT_TRUE(Pulled(coin));
    Modules::statusGame = StatusGame::over;
    // A single fixed step must be enough to end the pull once the game is over.
    RunFrames(1, GameTime::fixedDeltaTime);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FALSE(Pulled(coin));
    EXPECT_FALSE(Shown(coin));
    EXPECT_EQ(coin->GetGameObject().Parent(), segment);
    // Meanwhile the magnet pulls nothing more: the coins around stay for a revived runner.
    ItemInformation* near = Pickup(TypeItems::coin, {0, 1, 4});
    RunSeconds(0.2f);
    EXPECT_FALSE(Pulled(near));
    EXPECT_TRUE(Shown(near));
}

}  // namespace
