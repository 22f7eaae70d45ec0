/*
 * Drives the loading step from a paused start to the opened scene, in a hand-built world stepped
 * by fixed frames. The loader publishes the pool through Modules and starts its building; the
 * pool's progress then feeds the bar, whose fill also blends its colour. A full bar shows the veil
 * first, and the scene callback fires only some time after that.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "state/LoadController.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"

namespace {

TEST(LoadControllerTest, TheBarFollowsThePoolThenTheGameSceneOpens) {
    Modules::ResetToDefaults();
    World world;
    bool opened = false;
    world.RegisterScene("MainGame", [&opened](World&) { opened = true; });
    GameObject* templates = world.CreateObject("Templates");
    templates->SetActive(false);
    GameObject* segment = world.CreateObject("A00", templates);
    segment->AddComponent<TerrainInformation>();
    GameObject* poolObject = world.CreateObject("Pool");
    auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
    pool->listTypeTerrain = {segment};
    // Ten segments at one a step need about 0.2 s of 0.02 s frames, so the six frames run below
    // stop partway through the build.
    pool->listSceneTerrain = {{std::vector<std::string>(10, "A00")}};
    auto* bar = world.CreateObject("Bar")->AddComponent<Image>();
    GameObject* veil = world.CreateObject("Veil");
    veil->SetActive(false);
    auto* loader = world.CreateObject("Loader")->AddComponent<LoadController>();
    loader->poolTerrains = poolObject;
    loader->imgProgress = bar;
    loader->effectPanel = veil;
    loader->colorStart = {1, 0, 0, 1};
    loader->colorEnd = {0, 1, 0, 1};

    // The added 0.5 rounds the quotient to the nearest frame; a 0.12 / 0.02 that came out just
    // under 6 would otherwise be cut to 5.
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.RunFrame(0.02f);
    };
    run(1.0f);  // CallRun comes after a second
    EXPECT_EQ(Modules::poolTerrains.Get(), poolObject);
    EXPECT_FALSE(pool->mesStart);
    run(0.12f);  // building, one segment a step
    EXPECT_TRUE(pool->mesStart);
    EXPECT_GT(bar->fillAmount, 0.0f);
    EXPECT_LT(bar->fillAmount, 1.0f);
    EXPECT_NEAR(bar->color.r, 1.0f - bar->fillAmount, 1e-5f);  // blending red to green
    EXPECT_NEAR(bar->color.g, bar->fillAmount, 1e-5f);
    run(0.3f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_TRUE(veil->ActiveSelf());
    EXPECT_FALSE(opened);
    run(1.3f);
    EXPECT_TRUE(opened);
    Modules::ResetToDefaults();
}

}  // namespace
