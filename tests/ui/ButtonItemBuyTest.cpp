// The boost buttons on their own: the head start's lock, one boost spent a tap down to the close,
// and the other button dropping into the freed place.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "state/Modules.h"
#include "support/GameContent.h"
#include "ui/ButtonItemBuy.h"

namespace {

// Drives boost buttons built from the game's prefab in a bare world. The fixture puts the shared
// static Modules state into play with the tutorial off; each test then changes that state, taps
// through ClickButton and reads the outcome from the Modules totals, the number label or the
// button's child objects. Because Modules outlives a test, it is reset before and after each one.
// Time passes only through RunFrames, so a tap's immediate effect can be checked apart from the
// closing that follows.
class ButtonItemBuyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that it cannot undo the container, status and guide set below.
        Modules::ResetToDefaults();
        Random::InitState(3);
        LoadGameContent(content);
        container = world.CreateObject("ContainButtonBuy");
        container->AddComponent<RectTransform>();
        Modules::containButtonBuy = container;
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
    }
    void TearDown() override { Modules::ResetToDefaults(); }
    // The content must be loaded by now, as the prefab is dereferenced unchecked. The code is set
    // before the new button's first frame.
    ButtonItemBuy* Make(const char* code, float y) {
        GameObject* copy = world.Instantiate(*content.Prefab("ButtonItemBuy"), container);
        copy->GetComponent<RectTransform>()->anchoredPosition = {0.0f, y};
        auto* button = copy->GetComponent<ButtonItemBuy>();
        button->codeItem = code;
        return button;
    }
    static Image* Lock(ButtonItemBuy* button) {
        return Modules::GetChildGameObject(&button->GetGameObject(), "IconLock")
            ->GetComponent<Image>();
    }
    static std::string Count(ButtonItemBuy* button) {
        return Modules::GetChildGameObject(&button->GetGameObject(), "Number")
            ->GetComponent<Text>()
            ->text;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(1.0f / 60.0f);
    }

    // The order of these members matters: content is built on a reference to world, so world must
    // be constructed first and destroyed last.
    World world;
    ContentLibrary content{world};
    GameObject* container = nullptr;
};

TEST_F(ButtonItemBuyTest, OnlyTheHeadStartShowsTheLockWhileHeadStartsAreLocked) {
    ButtonItemBuy* headStart = Make("headStart", 0);
    ButtonItemBuy* booster = Make("scoreBooster", 120);
    RunFrames(1);
    // No frame runs between this call and the checks, so the lock has to change within the call
    // itself.
    Modules::SetAllowHoverbike(false);
    EXPECT_TRUE(Lock(headStart)->Enabled());
    EXPECT_TRUE(Modules::GetChildGameObject(&headStart->GetGameObject(), "LockBody")->ActiveSelf());
    EXPECT_FALSE(Lock(booster)->Enabled());
    Modules::totalHeadStart = 2;
    headStart->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2) << "a locked head start spends nothing";
    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(Lock(headStart)->Enabled());
    EXPECT_FALSE(
        Modules::GetChildGameObject(&headStart->GetGameObject(), "LockBody")->ActiveSelf());
}

TEST_F(ButtonItemBuyTest, TheLastBoostClosesTheButtonAndTheOtherDropsIntoItsPlace) {
    ButtonItemBuy* headStart = Make("headStart", 0);
    ButtonItemBuy* booster = Make("scoreBooster", 120);
    // Turns false once the object is destroyed; the raw headStart pointer must not be used after
    // that.
    Ref<GameObject> headStartObject(&headStart->GetGameObject());
    RunFrames(20);
    Modules::totalHeadStart = 1;
    headStart->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(Count(headStart), "0");
    headStart->ClickButton();  // closing: a second tap does nothing
    EXPECT_EQ(Modules::totalHeadStart, 0);
    // Two seconds at 60 frames a second, enough for the close and for the other button to move
    // from 120 to about 0.
    RunFrames(120);
    EXPECT_FALSE(headStartObject) << "the close clip ends with the button gone";
    EXPECT_NEAR(booster->GetGameObject().GetComponent<RectTransform>()->anchoredPosition.y, 0.0f,
                2.0f);
}

TEST_F(ButtonItemBuyTest, TapsOutsidePlayOrOnTheBoosterInTheTutorialSpendNothing) {
    ButtonItemBuy* booster = Make("scoreBooster", 0);
    Modules::totalScoreBooster = 2;
    Modules::statusGame = StatusGame::pause;
    booster->ClickButton();
    Modules::statusGame = StatusGame::play;
    // Play is back on, so the tutorial alone refuses this tap.
    Modules::gameGuide = "YES";
    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 2);
    Modules::gameGuide = "NO";
    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Count(booster), "1");
}

}  // namespace
