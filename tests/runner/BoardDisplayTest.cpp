// The hoverboard's display helpers: the chosen board's look on a generic board, the board shown
// under a runner model while one is owned and none is ridden, and a part copied in at start.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AddChangeMesh.h"
#include "runner/ChangeMeshHoverboard.h"
#include "runner/CheckUseSkis.h"
#include "state/Modules.h"
#include "support/GameContent.h"

namespace {

class BoardDisplayTest : public ::testing::Test {
protected:
    // The chosen board and the owned count are static state in Modules, so defaults go back in
    // before and after each test; otherwise one test's choice would reach the next.
    void SetUp() override {
        Modules::ResetToDefaults();
        LoadGameContent(content);
    }
    void TearDown() override { Modules::ResetToDefaults(); }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(1.0f / 50.0f);
    }
    World world;
    // Declared after world because it is built on it: members are constructed in this order and
    // destroyed in reverse.
    ContentLibrary content{world};
};

TEST_F(BoardDisplayTest, TheChosenBoardsLookGoesToTheGenericBoard) {
    struct Case {
        const char* chosen;
        const char* mesh;
    };
    // 001 and 009 must end on the same mesh while 003 gets one of its own.
    for (const Case& c : {Case{"001", "Carried.Hoverboard"}, Case{"003", "Carried.Hoverboard003"},
                          Case{"009", "Carried.Hoverboard"}}) {
        // The choice is made before the board is created, and a frame runs before its mesh is
        // read.
        Modules::codeSkisUse = c.chosen;
        GameObject* board = world.Instantiate(*content.Prefab("CarriedSkis"));
        RunFrames(1);
        EXPECT_EQ(board->GetComponent<MeshRenderer>()->mesh->Name(), c.mesh) << c.chosen;
        world.Destroy(board);
        RunFrames(1);
    }
}

TEST_F(BoardDisplayTest, TheBoardUnderTheModelShowsWhileOneIsOwnedAndNoneIsRidden) {
    GameObject* model = world.CreateObject("Model");
    GameObject* bone = world.CreateObject("BoneSkis", model);
    GameObject* shown = world.CreateObject("ShownBoard", model);
    auto* check = model->AddComponent<CheckUseSkis>();
    check->boneControllSkis = bone;
    check->meshShowSkis = shown;
    struct Case {
        int owned;
        bool ridden;
        bool visible;
    };
    for (const Case& c : {Case{2, false, true}, Case{0, false, false}, Case{2, true, false}}) {
        Modules::totalSkis = c.owned;
        // No flag says that a board is ridden: the first and third cases differ only by this child
        // under the bone, and that alone must hide the shown board.
        GameObject* ride = c.ridden ? world.CreateObject("Skis", bone) : nullptr;
        RunFrames(2);
        EXPECT_EQ(shown->ActiveSelf(), c.visible) << c.owned << " " << c.ridden;
        if (ride) world.Destroy(ride);
        RunFrames(1);
    }
}

TEST_F(BoardDisplayTest, APartIsCopiedUnderItsObjectAtStart) {
    GameObject* part = world.CreateObject("Part");
    // The source is switched off, yet the copy is expected to be active, so the copy has to be
    // switched on separately.
    part->SetActive(false);
    GameObject* holder = world.CreateObject("Holder");
    holder->AddComponent<AddChangeMesh>()->objectCheck = part;
    RunFrames(1);
    // A fatal check, because front() on an empty list below would be undefined.
    ASSERT_EQ(holder->Children().size(), 1u);
    EXPECT_EQ(holder->Children().front()->Name(), "Part(Clone)");
    EXPECT_TRUE(holder->Children().front()->ActiveSelf());
}

}  // namespace
