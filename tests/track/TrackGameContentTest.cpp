// The sequencer with the game's own segment prefabs and coin: coin lines on a laid-out segment
// wait hidden, show in range ahead of the runner and go off behind it, while the real street
// segments slide by, recycle and count score.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameContent.h"
#include "track/CreatePoolTerrains.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace {

class TrackGameContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadGameContent(content);
        Modules::ResetToDefaults();
        Modules::gameGuide = "NO";
        templates = world.CreateObject("Templates");
        templates->SetActive(false);
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    // A copy of a street segment with a line of coins 1 above its middle lane.
    GameObject* StreetWithCoins(const std::string& prefab, int coins) {
        GameObject* segment = world.Instantiate(*content.Prefab(prefab), templates);
        auto* information = segment->GetComponent<TerrainInformation>();
        GameObject* coinParent = world.CreateObject("Coins", segment);
        GameObject* line = world.CreateObject("Line", coinParent);
        for (int i = 0; i < coins; ++i) {
            GameObject* coin = world.Instantiate(*content.Prefab("Coin"), line);
            coin->GetTransform().SetLocalPosition({0, 1, -5.0f + 2.5f * i});
        }
        information->coinDisplays = coinParent;
        information->coinInsteads = world.CreateObject("SpareCoins", segment);
        return segment;
    }

    // The coins among a segment's displays (its obstacles are displays too).
    static std::vector<GameObject*> Coins(const TerrainInformation& information) {
        std::vector<GameObject*> coins;
        for (const auto& display : information.listDisplays) {
            auto* item = display ? display->GetComponent<ItemInformation>() : nullptr;
            if (item && item->typeItem == TypeItems::coin) coins.push_back(display.Get());
        }
        return coins;
    }

    World world;
    ContentLibrary content{world};
    GameObject* templates = nullptr;
};

TEST_F(TrackGameContentTest, CoinLinesRideTheRealStreetAndShowInRange) {
    const GameObject* coin = content.Prefab("Coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->GetComponent<ItemInformation>(), nullptr);
    EXPECT_EQ(coin->GetComponent<ItemInformation>()->typeItem, TypeItems::coin);
    ASSERT_FALSE(coin->Children().empty());
    EXPECT_NE(coin->Children()[0]->GetComponent<MeshRenderer>(), nullptr);

    GameObject* poolObject = world.CreateObject("Pool");
    auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
    pool->listTypeTerrain = {StreetWithCoins("StreetA00", 5), StreetWithCoins("StreetA01", 5),
                             StreetWithCoins("StreetA02", 0), StreetWithCoins("StreetA03", 3)};
    pool->listSceneTerrain = {{{"A00", "A01", "A02", "A03", "A01", "A00"}},
                              {{"A03", "A02", "A01", "A00", "A02"}}};
    Modules::poolTerrains = poolObject;
    pool->CallStart();
    while (pool->GetPercent() < 1.0f) world.RunFrame(0.02f);
    auto* track = world.CreateObject("MainCamera")->AddComponent<TerrainController>();
    track->listIndexScenesNormal = {0, 1};
    world.RunFrame(0.02f);
    track->ResetTerrain();
    ASSERT_EQ(track->listShowTerrain.size(), 4u);

    // The menu keeps the start clear: no coin within 30 ahead is set up.
    auto* first = track->listShowTerrain[0]->GetComponent<TerrainInformation>();
    ASSERT_EQ(Coins(*first).size(), 5u);
    for (GameObject* coin : Coins(*first)) EXPECT_FALSE(coin->ActiveSelf());

    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    track->numEditSpeed = 20.0f;  // 20 units a second
    int shownAhead = 0;
    int recycled = 0;
    GameObject* oldest = track->listShowTerrain[0].Get();
    for (int frame = 0; frame < 500; ++frame) {  // 10 s, 200 units
        world.RunFrame(0.02f);
        if (track->listShowTerrain[0].Get() != oldest) {
            ++recycled;
            oldest = track->listShowTerrain[0].Get();
        }
        for (const auto& segment : track->listShowTerrain) {
            // A segment just laid out keeps its last look until its spread-out reset reaches
            // each object, over the next frame or two, far ahead in the fog.
            auto* information = segment->GetComponent<TerrainInformation>();
            if (segment == track->listShowTerrain.back() || information->startReset) continue;
            for (GameObject* display : Coins(*information)) {
                if (!display->ActiveInHierarchy()) continue;
                float z = display->GetTransform().Position().z;
                bool bodyShown = display->Children()[0]->ActiveSelf();
                // Never shown farther than 50 ahead, never live 10 behind.
                if (bodyShown && z > 0.0f) ++shownAhead;
                EXPECT_FALSE(bodyShown && z > Modules::rangeShowCoin + 0.5f) << z;
                EXPECT_GT(z, -Modules::rangeHireBack - 0.5f);
            }
        }
    }
    EXPECT_GT(shownAhead, 0);
    EXPECT_GE(recycled, 4);  // 200 units of 40-long segments
    EXPECT_GT(Modules::scorePlayer, 190.0f);
}

}  // namespace
