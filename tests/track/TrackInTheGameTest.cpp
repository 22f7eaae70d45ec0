// The sequencer on the real game's street: the loading screen builds the pool, the street opens,
// and the TerrainController on its camera lays the track out where the last run left it, runs it,
// records it at the run's end and lays the same stretch out again.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "state/GameSetup.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameContent.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace {

std::vector<std::string> Codes(const TerrainController& track) {
    std::vector<std::string> codes;
    for (const auto& segment : track.listShowTerrain) {
        codes.push_back(segment->GetComponent<TerrainInformation>()->codeTerrain);
    }
    return codes;
}

TEST(TrackInTheGameTest, TheStreetRunsAndComesBackWhereItStopped) {
    Modules::ResetToDefaults();
    World world;
    PreferencesStore store;
    world.Services().Get<PlayerPrefs>().Bind(&store);
    SaveLoadData::UsePrefs(&world.Services().Get<PlayerPrefs>());
    ContentLibrary content(world);
    LoadGameContent(content);
    ASSERT_TRUE(world.LoadSceneNow(GameSetup::firstScene));
    for (int i = 0; i < 300 && !world.FindObject("MainCamera"); ++i) world.RunFrame(1.0f / 60.0f);
    GameObject* camera = world.FindObject("MainCamera");
    ASSERT_NE(camera, nullptr);
    auto* pool = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
    for (int i = 0; i < 300 && pool->GetPercent() < 1.0f; ++i) world.RunFrame(1.0f / 60.0f);
    ASSERT_FLOAT_EQ(pool->GetPercent(), 1.0f);

    // The sequencer alone: the runner would meet the street's obstacles and end the run.
    world.RunFrame(1.0f / 60.0f);  // the main screen has made the runner
    ASSERT_TRUE(Modules::mainCharacter);
    Modules::mainCharacter->SetActive(false);
    // Every segment may stand under the menu here, so the record keeps the exact point (which
    // segments may is the content's choice, tested with the rules).
    for (const auto& segment : pool->listUseTerrain[0].listTerrain) {
        segment->SetActive(false);
        segment->GetComponent<TerrainInformation>()->supportMenu = true;
    }
    // The scene's own sequencer, on the first scene alone.
    auto* track = camera->GetComponent<TerrainController>();
    ASSERT_NE(track, nullptr);
    track->listIndexScenesNormal = {0};
    EXPECT_FLOAT_EQ(track->numEditSpeed, 40.0f);
    world.RunFrame(1.0f / 60.0f);

    Modules::gameGuide = "NO";
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = -5.0f;
    Modules::listCodeTerrain = "A07;A11;A10;A06";  // three alternatives drawn last time
    track->ResetTerrain();
    EXPECT_EQ(Codes(*track), (std::vector<std::string>{"A07", "A11", "A10", "A06"}));
    EXPECT_FLOAT_EQ(track->listShowTerrain[0]->GetTransform().LocalPosition().z, -5.0f);

    Modules::statusGame = StatusGame::play;
    for (int i = 0; i < 60 * 20; ++i) world.RunFrame(1.0f / 60.0f);  // 20 s, over 600 units
    EXPECT_GT(Modules::scorePlayer, 600.0f);
    EXPECT_GT(Modules::speedGame, 0.78f);
    std::vector<std::string> seen = Codes(*track);
    float first = track->listShowTerrain[0]->GetTransform().LocalPosition().z;

    Modules::statusGame = StatusGame::over;
    for (int i = 0; i < 20; ++i) world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Modules::runGameOverEffect);
    // Recorded after the recoil, as the run's end does; the record reaches the save store.
    track->SaveRunPosition();
    EXPECT_EQ(store.GetString("SaveCodeRunTerrain", ""), Modules::listCodeTerrain);
    Modules::statusGame = StatusGame::menu;
    track->ResetTerrain();
    EXPECT_EQ(Codes(*track), seen);
    EXPECT_NEAR(track->listShowTerrain[0]->GetTransform().LocalPosition().z, first + 3.25f, 1e-3f);
    SaveLoadData::UsePrefs(nullptr);
    Modules::ResetToDefaults();
}

}  // namespace
