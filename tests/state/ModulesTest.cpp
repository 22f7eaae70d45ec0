/*
 * Checks the small rules kept in Modules: power-up times, default values, integer parsing, unit
 * conversions, child search and layer setting. Modules holds its state in static fields shared by
 * the whole program, so the tests set a field, call the function that reads it, and rely on
 * ResetToDefaults around each test. The tree tests also need the game's layer names registered
 * first.
 */
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "state/GameSetup.h"
#include "state/Modules.h"

namespace {

// Resets on both sides of a test: before, so values left by other tests don't count, and after, so
// this test's values don't leak on.
class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override { Modules::ResetToDefaults(); }
    void TearDown() override { Modules::ResetToDefaults(); }
};

TEST_F(ModulesTest, PowerUpDurationsFollowTheirUpgradeLevel) {
    struct Case {
        TypeItems item;
        glm::vec2 range;
    };
    const Case atLevelZero[] = {
        {TypeItems::sneaker, {5, 10}},     {TypeItems::magnet, {5, 10}},
        {TypeItems::jetpack, {5, 10}},     {TypeItems::xpoint, {5, 10}},
        {TypeItems::hoverbike, {5, 10}},   {TypeItems::hoverboard, {10, 12}},
        {TypeItems::trampoline, {10, 12}}, {TypeItems::coin, {10, 12}},
    };
    for (const Case& c : atLevelZero) EXPECT_EQ(Modules::GetTimeItemUse(c.item), c.range);

    Modules::levelUpgradePower = 10;
    Modules::levelUpgradeSkis = 2;
    // Each level adds 3 s to both ends of the range: {5, 10} at level 10 becomes {35, 40}, and
    // {10, 12} at level 2 becomes {16, 18}. The magnet stays at {5, 10} because neither of these
    // two levels applies to it.
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::sneaker), glm::vec2(35, 40));
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::balloon), glm::vec2(16, 18));
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), glm::vec2(5, 10));
}

TEST_F(ModulesTest, ResetToDefaultsRestoresEveryInitialValue) {
    Modules::totalKey = 0;
    Modules::statusGame = StatusGame::over;
    Modules::listHeroUnlock = {"001", "002"};
    Modules::timeUseSkis = {1, 1};
    Modules::fbName = "Ann";
    Modules::listChallenge.push_back({"A", {}});
    Modules::ResetToDefaults();
    // Ten is the value in memory before any load; a first launch reads 0 keys from the store, as
    // StartUpTest shows.
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::timeUseSkis, glm::vec2(10, 12));
    EXPECT_EQ(Modules::fbName, "Null");
    EXPECT_TRUE(Modules::listChallenge.empty());
}

TEST_F(ModulesTest, TheGamesOwnIntegerReaderKeepsItsQuirks) {
    // Each character does result = result * 10 + (c - '0') with no check for signs or letters. For
    // "-5", '-' counts as -3, so -3 * 10 + 5 = -25; for "1a", 'a' counts as 49, so 10 + 49 = 59.
    // Large values wrap at 32 bits, so 2^32 gives 0.
    const std::pair<const char*, int> cases[] = {
        {"007", 7},
        {"", 0},
        {"2500", 2500},
        {"-5", -25},
        {"1a", 59},
        {"4294967296", 0},
        {"2147483648", -2147483648},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(Modules::IntParseFast(text), expected) << text;
}

TEST_F(ModulesTest, SmallConversions) {
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 50);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
    // The offset is (50 - value) / 5, rounded to nearest: 60 gives -2, and 53 gives -0.6, which
    // becomes -1 where truncation would give 0.
    const std::pair<int, int> sensitivity[] = {{60, -2}, {0, 10}, {100, -10}, {50, 0}, {53, -1}};
    for (auto [value, offset] : sensitivity) {
        Modules::valueSensitivity = value;
        EXPECT_EQ(Modules::SensitivityOffset(), offset) << value;
    }
}

TEST_F(ModulesTest, ChildSearchAndLayersCoverWholeTrees) {
    // Without registered names SetLayer would leave the objects as they are, like the unknown name
    // at the end.
    GameSetup::ConfigureEngine();  // the game's layer names
    World world;
    GameObject* hero = world.CreateObject("Hero");
    GameObject* body = world.CreateObject("Body", hero);
    GameObject* hand = world.CreateObject("Hand", body);
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Hand"), hand);
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Hero"), nullptr);  // not the object itself
    EXPECT_EQ(Modules::GetChildGameObject(nullptr, "Hand"), nullptr);

    Modules::SetLayer(hero, "RQX-Hero", /*includeChildren=*/false);
    EXPECT_EQ(hero->Layer(), Layers::NameToLayer("RQX-Hero"));
    EXPECT_EQ(hand->Layer(), 0);
    Modules::SetLayer(hero, "RQX-Night", true);
    EXPECT_EQ(hand->Layer(), Layers::NameToLayer("RQX-Night"));
    Modules::SetLayer(hero, "No Such Layer", true);  // logged; nothing changes
    EXPECT_EQ(hand->Layer(), Layers::NameToLayer("RQX-Night"));
}

}  // namespace
