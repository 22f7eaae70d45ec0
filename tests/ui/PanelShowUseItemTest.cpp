// The power-up timer panels and the floating gain label, built from the game's own templates.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "state/Modules.h"
#include "support/GameContent.h"
#include "ui/PanelShowUseItem.h"

namespace {

// Stands in for the runner: notes which power-up endings it was asked for.
class RunnerEndings : public Component<RunnerEndings> {
public:
    static constexpr const char* className = "RunnerEndings";
    // Calls are kept in order and with their argument in the text, so one comparison checks the
    // name, the flag and that nothing else was called.
    std::vector<std::string> calls;

    void Reflect(FieldVisitor&) override {}
    // The panels do not know this class, so they can reach it only through the names in this
    // table.
    static void DeclareMethods(MethodTable<RunnerEndings>& table) {
        table.Add("RemovePowerItem", &RunnerEndings::RemovePowerItem);
        table.Add("RemoveMagnetItem", &RunnerEndings::RemoveMagnetItem);
        table.Add("RemoveXPointItem", &RunnerEndings::RemoveXPointItem);
        table.Add("RemoveSkisItem", &RunnerEndings::RemoveSkisItem);
    }
    void RemovePowerItem() { calls.push_back("RemovePowerItem"); }
    void RemoveMagnetItem(bool setAni) {
        calls.push_back(setAni ? "RemoveMagnetItem(true)" : "RemoveMagnetItem(false)");
    }
    void RemoveXPointItem() { calls.push_back("RemoveXPointItem"); }
    void RemoveSkisItem(bool setAni) {
        calls.push_back(setAni ? "RemoveSkisItem(true)" : "RemoveSkisItem(false)");
    }
};

// A small HUD takes the place of the game scene. Modules::SetPanelShowItem builds panels from the
// content templates under the container, Steps moves their timers on, and a panel that ends its
// power-up calls the Runner object, where RunnerEndings notes it. All of this is wired through
// static fields of Modules, which is why they are reset before and after each test.
class TimerPanels : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        LoadGameContent(content);
        if (HasFatalFailure()) return;
        GameObject* hud = world.CreateObject("Hud");
        hud->AddComponent<Canvas>();
        GameObject* container = world.CreateObject("ContainMesItems", hud);
        auto* rect = container->AddComponent<RectTransform>();
        // A strip along the bottom, as wide as the screen.
        rect->anchorMin = {0.0f, 0.0f};
        // The anchors span the full width and the size adds nothing, so the strip follows the
        // canvas when the window changes and the right column can hold to the right edge.
        rect->anchorMax = {1.0f, 0.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        Modules::containMesItems = container;
        Modules::panelShowEatItemsLeft = content.Prefab("PanelShowEatItemsLeft");
        Modules::panelShowEatItemsRight = content.Prefab("PanelShowEatItemsRight");
        Modules::panelEffectAddPoint = content.Prefab("PanelEffectAddPoint");
        GameObject* runner = world.CreateObject("Runner");
        runnerEndings = runner->AddComponent<RunnerEndings>();
        Modules::mainCharacter = runner;
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);  // a frame is one fixed step
    }
    // Read anew from the container on each call, so closed panels drop out. Children without the
    // component are passed over.
    std::vector<PanelShowUseItem*> Panels() {
        std::vector<PanelShowUseItem*> panels;
        for (GameObject* child : Modules::containMesItems->Children()) {
            if (auto* panel = child->GetComponent<PanelShowUseItem>()) panels.push_back(panel);
        }
        return panels;
    }
    PanelShowUseItem* PanelOf(TypeItems item) {
        for (PanelShowUseItem* panel : Panels()) {
            if (panel->codeItemNow == item) return panel;
        }
        return nullptr;
    }
    static float Fill(PanelShowUseItem& panel) {
        return Modules::GetChildGameObject(&panel.GetGameObject(), "RunTime")
            ->GetComponent<Image>()
            ->fillAmount;
    }
    // In canvas coordinates, so that panels with different anchors can be compared; Place gives
    // the offset from the panel's own anchors instead.
    static UiRect RectOf(PanelShowUseItem& panel) {
        return panel.GetGameObject().GetComponent<RectTransform>()->CanvasRect();
    }
    static glm::vec2 Place(PanelShowUseItem& panel) {
        return panel.GetGameObject().GetComponent<RectTransform>()->anchoredPosition;
    }

    World world;
    ContentLibrary content{world};
    RunnerEndings* runnerEndings = nullptr;
};

// Even slots form the left column and odd ones the right, two slots to a row. Owned boosts leave
// only the odd slots: with 1 and 3 taken the next is 5. Without boosts, 0, 1 and 3 taken give 2,
// the lowest gap.
TEST(TimerPanelSlots, NewPanelsTakeTheFirstFreeSlotOfTheirColumns) {
    struct Case {
        std::vector<int> taken;
        bool boostsOwned;
        int slot;
    };
    const std::vector<Case> cases = {
        {{}, false, 0},     {{}, true, 1},   {{0, 1}, false, 2}, {{1, 3}, true, 5},
        {{0, 2}, false, 1}, {{1}, false, 0}, {{3}, true, 1},     {{0, 1, 3}, false, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Modules::FreePanelSlot(c.taken, c.boostsOwned), c.slot)
            << "taken " << ::testing::PrintToString(c.taken) << ", boosts " << c.boostsOwned;
    }
}

TEST_F(TimerPanels, TheColumnsKeepToTheWindowsSidesInPortraitAndLandscape) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    const Canvas& hud = *world.FindObject("Hud")->GetComponent<Canvas>();
    for (glm::ivec2 window : {glm::ivec2(480, 800), glm::ivec2(1280, 720)}) {
        // The same panels live through both window sizes, so the second round shows that open
        // panels move with the edge.
        world.Services().Get<Input>().SetScreenSize(window);
        Steps(40);  // opened and settled
        const float width = hud.Size().x;
        UiRect left = RectOf(*PanelOf(TypeItems::magnet));
        UiRect right = RectOf(*PanelOf(TypeItems::hoverboard));
        EXPECT_NEAR(left.min.x, PanelShowUseItem::leftColumnX, 2.0f) << window.x;
        // leftColumnX counts from the left edge and rightColumnX from the right one, so the canvas
        // width is added here. That width is read after the steps, once the canvas has taken the
        // new size.
        EXPECT_NEAR(right.max.x, width + PanelShowUseItem::rightColumnX, 2.0f) << window.x;
        EXPECT_LT(left.max.x, right.min.x) << window.x;  // side by side, apart
    }
}

TEST_F(TimerPanels, APanelOpensInItsSlotAndTakingThePowerUpAgainRestartsIt) {
    // Both ends of the range are equal, so the drawn time is exactly 10 s: 500 steps of 0.02 s,
    // the totalTime checked below.
    Modules::timeUseMagnet = {10, 10};
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    Steps(1);
    PanelShowUseItem* magnet = PanelOf(TypeItems::magnet);
    PanelShowUseItem* board = PanelOf(TypeItems::hoverboard);
    PanelShowUseItem* sneaker = PanelOf(TypeItems::sneaker);
    ASSERT_TRUE(magnet && board && sneaker);
    EXPECT_EQ(magnet->numberSlot, 0);
    EXPECT_EQ(board->numberSlot, 1);
    EXPECT_EQ(sneaker->numberSlot, 2);
    EXPECT_EQ(magnet->GetGameObject().Name(), "PanelShowEatItemsLeft(Clone)");
    EXPECT_EQ(board->GetGameObject().Name(), "PanelShowEatItemsRight(Clone)");
    // Placed, then nudged by the push they get as they appear.
    EXPECT_NEAR(Place(*magnet).x, PanelShowUseItem::leftColumnX, 0.1f);
    EXPECT_NEAR(Place(*board).x, PanelShowUseItem::rightColumnX, 0.1f);
    EXPECT_NEAR(Place(*sneaker).y, PanelShowUseItem::rowHeight, 3.0f);
    auto number = [](PanelShowUseItem* panel) {
        return Modules::GetChildGameObject(&panel->GetGameObject(), "Number")
            ->GetComponent<Text>()
            ->text;
    };
    EXPECT_EQ(number(board), "4");  // boards left after this one, of 5
    EXPECT_EQ(number(magnet), "");
    EXPECT_EQ(magnet->totalTime, 500);
    EXPECT_TRUE(magnet->GetGameObject().GetComponent<Animator>()->IsInState("Open"));

    Steps(99);
    EXPECT_EQ(magnet->runTimeCool, 100);
    // Taking the magnet again makes no fourth panel: the open one keeps its slot and counts from 0
    // again, so the pointer stays good.
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    EXPECT_EQ(Panels().size(), 3u);
    EXPECT_EQ(magnet->runTimeCool, 0);
    EXPECT_EQ(magnet->numberSlot, 0);

    // With boost buttons on the left, only the right column is used.
    Modules::totalHeadStart = 1;
    Modules::SetPanelShowItem(TypeItems::xpoint, nullptr);
    Steps(1);
    EXPECT_EQ(PanelOf(TypeItems::xpoint)->numberSlot, 3);
}

TEST_F(TimerPanels, TheBarDrainsWhileTheRunnerRunsAndEndsThePowerUp) {
    Modules::timeUseMagnet = {10, 10};
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Steps(1);
    PanelShowUseItem* magnet = PanelOf(TypeItems::magnet);
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->runTimeCool, 1);
    EXPECT_FLOAT_EQ(Fill(*magnet), 499.0f / 500.0f);

    // Time stands still in a flight and outside play.
    Modules::useRocket = true;
    Steps(50);
    Modules::useRocket = false;
    Modules::statusGame = StatusGame::pause;
    Steps(50);
    EXPECT_EQ(magnet->runTimeCool, 1);
    Modules::statusGame = StatusGame::play;

    // 1 and 498 make 499, one step short of the end: 1/500 of the bar is left.
    Steps(498);
    EXPECT_EQ(magnet->runTimeCool, 499);
    EXPECT_GT(Fill(*magnet), 0.0f);
    Steps(1);
    EXPECT_EQ(Fill(*magnet), 0.0f);  // the last counted step empties it
    EXPECT_FALSE(magnet->Closing());
    // Step 500 empties the bar with the panel still open; the closing begins only one step later.
    Steps(1);
    EXPECT_TRUE(magnet->Closing());
    Steps(2);
    EXPECT_TRUE(magnet->GetGameObject().GetComponent<Animator>()->IsInState("Close"));
    // The runner is not told when the closing starts; the call has come once the panel is gone.
    EXPECT_TRUE(runnerEndings->calls.empty());
    Steps(15);  // 0.3 s
    EXPECT_EQ(runnerEndings->calls, std::vector<std::string>{"RemoveMagnetItem(true)"});
    EXPECT_TRUE(Panels().empty());
}

TEST_F(TimerPanels, FlightPanelsCountInEveryStateUntilTheRunIsOver) {
    Modules::timeUseRocket = {10, 10};
    Modules::SetPanelShowItem(TypeItems::jetpack, nullptr);
    Modules::useRocket = true;
    // A flight or a pause stops the magnet's timer, yet the jetpack's counts all 20 steps under
    // both.
    Modules::statusGame = StatusGame::pause;
    Steps(20);
    PanelShowUseItem* jetpack = PanelOf(TypeItems::jetpack);
    ASSERT_NE(jetpack, nullptr);
    EXPECT_EQ(jetpack->runTimeCool, 20);
    Modules::statusGame = StatusGame::over;
    // The end of the run removes the panel within one step and without asking the runner for an
    // ending.
    Steps(1);
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(runnerEndings->calls.empty());
}

TEST_F(TimerPanels, ALowerPanelClosingLetsTheOneAboveDropIntoItsRow) {
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);      // slot 0
    Modules::SetPanelShowItem(TypeItems::hoverboard, nullptr);  // slot 1
    Modules::timeUsePower = {20.0f, 20.0f};  // the sneakers outlast the test, whatever the draws
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);  // slot 2
    Steps(150);                                              // opened and settled
    PanelShowUseItem* upper = PanelOf(TypeItems::sneaker);
    PanelShowUseItem* board = PanelOf(TypeItems::hoverboard);
    EXPECT_EQ(Place(*upper).y, PanelShowUseItem::rowHeight);

    // With true the runner is asked to end the power-up when the panel closes; false takes only
    // the panel away. So of these two removals just the magnet's is noted.
    PanelOf(TypeItems::magnet)->RemovePanel(true);
    board->RemovePanel(false);  // the board goes without ending the ride
    Steps(20);
    ASSERT_EQ(Panels().size(), 1u);
    // Slots 2 and 0 share the left column, so the sneakers move down a row. The number changes
    // first, and the panel then gets 120 steps to settle at height 0.
    EXPECT_EQ(upper->numberSlot, 0);
    Steps(120);
    EXPECT_EQ(Place(*upper), glm::vec2(PanelShowUseItem::leftColumnX, 0.0f));
    EXPECT_EQ(runnerEndings->calls, std::vector<std::string>{"RemoveMagnetItem(true)"});

    // Taken again while closing, a power-up keeps its panel and its effect.
    upper->RemovePanel(true);
    Steps(3);
    ASSERT_TRUE(upper->Closing());
    Modules::SetPanelShowItem(TypeItems::sneaker, nullptr);
    // Longer than a closing takes, so a panel still on its way out would be gone by now. The one
    // noted call is the magnet's from before.
    Steps(30);
    EXPECT_EQ(Panels().size(), 1u);
    EXPECT_FALSE(upper->Closing());
    EXPECT_EQ(runnerEndings->calls.size(), 1u);
}

TEST_F(TimerPanels, APanelEndedInTheFrameItWasMadeClosesAtItsFirstStep) {
    Modules::SetPanelShowItem(TypeItems::jetpack, nullptr);
    // No step has run since the panel was made, so the request has to wait for the first one.
    PanelOf(TypeItems::jetpack)->RemovePanel(true);
    Steps(1);
    EXPECT_TRUE(PanelOf(TypeItems::jetpack)->Closing());
    Steps(20);
    EXPECT_TRUE(Panels().empty());
    // Taken again in that frame, it keeps its new time.
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    PanelOf(TypeItems::magnet)->RemovePanel(true);
    // Taking the power-up again cancels the waiting request, so the panel is still open after 20
    // steps, enough for the jetpack's to close.
    Modules::SetPanelShowItem(TypeItems::magnet, nullptr);
    Steps(20);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_FALSE(PanelOf(TypeItems::magnet)->Closing());
}

TEST_F(TimerPanels, AGainShowsAFloatingPlusForItsTime) {
    GameObject* gains = world.CreateObject("ContainEffectAddPoint", Modules::containMesItems.Get());
    gains->AddComponent<RectTransform>();
    Modules::ShowPanelEffectAddPoint(3, {0, 20, 0}, gains, 0.3f);
    ASSERT_EQ(gains->Children().size(), 1u);
    GameObject* gain = gains->Children().front();
    // The Ref turns false when the object is destroyed; the plain pointer would dangle and must
    // not be used after the last steps.
    Ref<GameObject> gainRef = gain;
    EXPECT_EQ(gain->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0, 20));
    EXPECT_EQ(gain->FindChild("TextXPoint")->GetComponent<Text>()->text, "+3");
    // 14 steps are 0.28 s, just short of the 0.3 s asked for; two more make 0.32 s, past it.
    Steps(14);
    EXPECT_TRUE(gainRef);
    Steps(2);
    EXPECT_FALSE(gainRef);
}

}  // namespace
