/*
 * Checks the pool that builds track segments ahead of use, one for each physics step, so that the
 * work is spread over time and GetPercent can report progress. The fixture supplies three
 * templates, found by the code in their TerrainInformation. A test lists the codes of each scene,
 * calls CallStart to begin the build and then counts steps; the results gather in listUseTerrain,
 * in the same order as the lists.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"

namespace {

class CreatePoolTerrainsTest : public ::testing::Test {
protected:
    void SetUp() override {
        templates = world.CreateObject("Templates");
        templates->SetActive(false);
        for (const char* code : {"A00", "A01", "B00"}) {
            GameObject* segment = world.CreateObject(code, templates);
            segment->AddComponent<TerrainInformation>()->codeTerrain = code;
            pool->listTypeTerrain.emplace_back(segment);
        }
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);
    }
    World world;
    GameObject* templates = nullptr;
    // Made by its initializer, before SetUp fills its templates. The world must stay declared
    // above it, because members are initialized in order of declaration.
    CreatePoolTerrains* pool = world.CreateObject("Pool")->AddComponent<CreatePoolTerrains>();
};

TEST_F(CreatePoolTerrainsTest, BuildsOneInactiveInstancePerCodeAndPhysicsStep) {
    pool->listSceneTerrain = {{{"A00", "A01", "A00"}}, {{"B00", "A01"}}};
    pool->CallStart();
    // Three codes and two make 5, so three steps give 3 / 5 = 0.6 and complete just the first
    // scene.
    EXPECT_EQ(pool->totalObject, 5);
    Steps(3);
    EXPECT_EQ(pool->runTime, 3);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 0.6f);
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    Steps(4);  // two more steps finish it; the rest do nothing
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    ASSERT_EQ(pool->listUseTerrain[0].listTerrain.size(), 3u);
    ASSERT_EQ(pool->listUseTerrain[1].listTerrain.size(), 2u);

    const auto& first = pool->listUseTerrain[0].listTerrain;
    EXPECT_NE(first[0].Get(), first[2].Get());  // a code used twice has two instances
    const std::vector<std::vector<std::string>> expected{{"A00", "A01", "A00"}, {"B00", "A01"}};
    for (size_t scene = 0; scene < expected.size(); ++scene) {
        for (size_t i = 0; i < expected[scene].size(); ++i) {
            GameObject* instance = pool->listUseTerrain[scene].listTerrain[i].Get();
            ASSERT_NE(instance, nullptr);
            EXPECT_FALSE(instance->ActiveSelf());
            // Instances hang under the pool, not beside their inactive templates.
            EXPECT_EQ(instance->Parent(), &pool->GetGameObject());
            EXPECT_EQ(instance->GetComponent<TerrainInformation>()->codeTerrain,
                      expected[scene][i]);
        }
    }
    // The pool survives a change of scene.
    world.RegisterScene("Next", [](World&) {});
    world.LoadSceneNow("Next");
    EXPECT_NE(world.FindObject("Pool"), nullptr);
}

TEST_F(CreatePoolTerrainsTest, MissingTemplatesAreReportedAndEmptyContentCountsAsDone) {
    // A code without a template keeps its place as a null entry, so later positions do not shift,
    // and it still counts as a finished step. The scene without codes adds no entry to
    // listUseTerrain.
    pool->listSceneTerrain = {{{"A00", "Z99"}}, {{}}};
    EXPECT_EQ(pool->MissingTemplates(), std::vector<std::string>{"Z99"});
    pool->CallStart();
    Steps(3);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    EXPECT_EQ(pool->listUseTerrain[0].listTerrain[1].Get(), nullptr);

    CreatePoolTerrains* empty = world.CreateObject("Empty")->AddComponent<CreatePoolTerrains>();
    empty->CallStart();
    // With nothing to build the percentage must be 1, not a division by zero.
    EXPECT_EQ(empty->totalObject, 0);
    EXPECT_FLOAT_EQ(empty->GetPercent(), 1.0f);
}

TEST_F(CreatePoolTerrainsTest, PositionsPastTheListsEndTheBuildWhateverTheCountSays) {
    struct Case {
        int runTime;  // set once the build is over, or halfway
        int indexJ;
        size_t scenes;  // scenes built in the end
    };
    const Case cases[] = {
        {0, 0, 2},   // the count starts again after the build is over
        {1, 99, 2},  // halfway, a position past the scene's codes ends that scene
    };
    for (const Case& c : cases) {
        // Both cases share one pool, so the earlier result is cleared here, and CallStart has to
        // begin the positions again.
        pool->listUseTerrain.clear();
        pool->listSceneTerrain = {{{"A00", "A01", "A00"}}, {{"B00", "A01"}}};
        pool->CallStart();
        // Five steps finish the build before the count is put back to 0. One step leaves it inside
        // the first scene, where indexJ 99 lies past its three codes; the second scene must still
        // be built.
        Steps(c.runTime == 0 ? 5 : 1);
        pool->runTime = c.runTime;
        pool->indexJ = c.indexJ;
        Steps(6);
        EXPECT_EQ(pool->listUseTerrain.size(), c.scenes) << c.runTime << " " << c.indexJ;
        EXPECT_EQ(pool->indexI, 2);
    }
}

}  // namespace
