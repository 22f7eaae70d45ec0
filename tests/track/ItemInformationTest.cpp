/*
 * Checks when an ItemInformation item shows, hides or gives way to another. The decision comes in
 * two steps: CallStart settles whether the item is active at all, and later frames reveal its body
 * or switch it off as its z changes. The fixture builds items in a bare world, and the tests call
 * CallStart themselves once the item's fields are set. Game status, flight flags and challenge
 * lists are static state in Modules, so they must be set before the step that reads them and reset
 * between tests.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "runner/MoveToMagnet.h"
#include "state/Modules.h"
#include "track/ItemInformation.h"

namespace {

class ItemInformationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because it would wipe the values set after it. The fixed seed
        // makes chance draws repeat from run to run.
        Modules::ResetToDefaults();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        Random::InitState(1);
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    // The new body is the item's first child, which is what Body() relies on. CallStart is left to
    // the caller, so a test can still change fields that the decision depends on.
    ItemInformation* Coin(float z) {
        GameObject* coin = world.CreateObject("Coin");
        coin->GetTransform().SetLocalPosition({0, 1, z});
        world.CreateObject("Body", coin);
        return coin->AddComponent<ItemInformation>();
    }
    GameObject* Body(ItemInformation* item) { return item->GetGameObject().Children()[0]; }

    World world;
};

TEST_F(ItemInformationTest, DecidesItsAppearanceByStateDistanceAndFlight) {
    struct Case {
        StatusGame status;
        float z;
        bool rocket;
        bool high;
        bool shown;
    };
    // The two menu rows pin the limit: z 30 is still hidden and 30.5 shows. In play that limit
    // does not apply, as z 5 shows.
    const Case cases[] = {
        {StatusGame::play, 5, false, false, true},     {StatusGame::menu, 30, false, false, false},
        {StatusGame::menu, 30.5f, false, false, true}, {StatusGame::over, 60, false, false, false},
        {StatusGame::play, 40, true, false, false},  // the jetpack leaves ground coins out
        {StatusGame::play, 40, true, true, true},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::useRocket = c.rocket;
        ItemInformation* coin = Coin(c.z);
        coin->heightItem = c.high;
        coin->CallStart();
        EXPECT_EQ(coin->GetGameObject().ActiveSelf(), c.shown) << c.z;
        EXPECT_EQ(coin->startNow, c.shown) << c.z;
        // A shown coin keeps its body hidden until it comes into range.
        if (c.shown) {
            EXPECT_FALSE(Body(coin)->ActiveSelf());
        }
    }
}

TEST_F(ItemInformationTest, ShowsInRangeAndGoesOffBehindTheRunner) {
    // The coin is moved by hand to bracket the range: at 55 the body stays hidden, at 50 it
    // appears, and at -10 the whole object goes off. checkShowItems turns false once the body is
    // revealed.
    ItemInformation* coin = Coin(55);
    coin->CallStart();
    world.RunFrame(GameTime::fixedDeltaTime);
    EXPECT_FALSE(Body(coin)->ActiveSelf());
    coin->GetTransform().SetLocalPosition({0, 1, 50});
    world.RunFrame(GameTime::fixedDeltaTime);
    EXPECT_TRUE(Body(coin)->ActiveSelf());
    EXPECT_FALSE(coin->checkShowItems);
    coin->GetTransform().SetLocalPosition({0, 1, -10});
    world.RunFrame(GameTime::fixedDeltaTime);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
}

TEST_F(ItemInformationTest, GivesWayToItsReplacementAtItsChance) {
    ItemInformation* coin = Coin(20);
    // A chance of 0 makes the replacement certain, whatever the seed.
    coin->percentShow = 0;
    GameObject* other = world.CreateObject("Other");
    other->SetActive(false);
    ItemInformation* key = Coin(20);
    key->typeItem = TypeItems::key;
    key->GetGameObject().SetParent(other);
    coin->objectOther = other;
    coin->CallStart();
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    // The test never starts the key itself, so this holds only if giving way also starts the items
    // under the replacement.
    EXPECT_TRUE(key->startNow);
}

TEST_F(ItemInformationTest, HighCoinsShowOnlyInFlightAndGroundCoinsNotInAJetFlight) {
    struct Case {
        bool high;
        bool jumper, rocket, cable;
        bool shown;
    };
    // Any one of the three flights brings out a high coin. A ground coin is held back by rocket
    // and cable, but not by jumper.
    const Case cases[] = {
        {true, false, false, false, false}, {true, true, false, false, true},
        {true, false, true, false, true},   {true, false, false, true, true},
        {false, false, false, false, true}, {false, true, false, false, true},
        {false, false, true, false, false}, {false, false, false, true, false},
    };
    for (const Case& c : cases) {
        ItemInformation* coin = Coin(40);
        coin->heightItem = c.high;
        coin->CallStart();
        // Set up on the ground, then the flight begins (or not) before it comes into range.
        Modules::useJumper = c.jumper;
        Modules::useRocket = c.rocket;
        Modules::useCable = c.cable;
        world.RunFrame(GameTime::fixedDeltaTime);
        EXPECT_EQ(Body(coin)->ActiveSelf(), c.shown) << c.high << c.jumper << c.rocket << c.cable;
        // The flags are cleared before the next CallStart, since a rocket flag left on would
        // switch off a ground coin at its start rather than in the frame under test.
        Modules::useJumper = Modules::useRocket = Modules::useCable = false;
        world.Destroy(&coin->GetGameObject());
    }
}

TEST_F(ItemInformationTest, ACoinFlyingToAMagnetStaysAsItIs) {
    ItemInformation* coin = Coin(40);
    coin->CallStart();
    // At z 40 the coin is within range, so its body would appear in this frame without the magnet
    // component.
    coin->GetGameObject().AddComponent<MoveToMagnet>();
    world.RunFrame(GameTime::fixedDeltaTime);
    EXPECT_FALSE(Body(coin)->ActiveSelf());
    EXPECT_TRUE(coin->checkShowItems);
}

TEST_F(ItemInformationTest, PercentShowOfAHundredAlwaysShowsAndNoneAlwaysGivesWay) {
    for (int percent : {100, 0}) {
        int shown = 0;
        for (int i = 0; i < 200; ++i) {
            ItemInformation* key = Coin(20);
            key->typeItem = TypeItems::key;
            key->percentShow = percent;
            key->CallStart();
            shown += key->GetGameObject().ActiveSelf() ? 1 : 0;
            world.Destroy(&key->GetGameObject());
        }
        // The count is exact, so a single wrong draw at either end of the percentage fails: 200 of
        // 200 at 100, none at 0.
        EXPECT_EQ(shown, percent == 100 ? 200 : 0);
    }
}

TEST_F(ItemInformationTest, AChallengeLetterCarriesTheLetterTheWordNeedsNext) {
    Modules::dataChallengeUse = "challenge";
    // With G collected out of G, O, the next letter needed is O at index 1, and listChallenge
    // supplies its model.
    Modules::listTextRequire = {"G", "O"};
    Modules::listTextColect = {"G"};
    GameObject* letterO = world.CreateObject("LetterO");
    letterO->SetActive(false);
    Modules::listChallenge.push_back({"O", letterO});
    ItemInformation* letter = Coin(20);
    letter->typeItem = TypeItems::challenge;
    letter->CallStart();
    EXPECT_TRUE(letter->startNow);
    EXPECT_EQ(letter->valueText, "O");
    EXPECT_EQ(letter->indexText, 1);
    GameObject* model = letter->meshShow.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), &letter->GetGameObject());
    EXPECT_TRUE(model->ActiveSelf());

    // A letter with no model, and a word already complete, leave the letter hidden.
    Modules::listTextColect.clear();
    // With nothing collected the next letter is G, but listChallenge holds a model for O alone.
    ItemInformation* noModel = Coin(20);
    noModel->typeItem = TypeItems::challenge;
    noModel->CallStart();
    EXPECT_FALSE(noModel->GetGameObject().ActiveSelf());
    Modules::listTextColect = {"G", "O"};
    // The same letter is started a second time while still active, so this call itself has to hide
    // it.
    letter->CallStart();
    EXPECT_FALSE(letter->GetGameObject().ActiveSelf());
}

}  // namespace
