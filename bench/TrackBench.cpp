// The endless track's game logic in play, without GL: the game's street segments carrying coin
// lines slide by at full speed, recycle one a frame and reset their coins ten a frame, while the
// score counts and its label is kept. Reports the heap allocations of a steady frame (the pools
// should make it 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/widgets/Text.h"
#include "state/GameSetup.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace {

// Builds one template segment under holder: a line of coinsALane coins in each of three lanes, so
// 8 gives 24 coins and 0 leaves three empty lines. The prefab must carry a TerrainInformation,
// because the result of GetComponent is used unchecked.
GameObject* StreetWithCoins(World& world, ContentLibrary& content, GameObject* holder,
                            const char* prefab, int coinsALane) {
    GameObject* segment = world.Instantiate(*content.Prefab(prefab), holder);
    GameObject* coins = world.CreateObject("Coins", segment);
    for (float lane : {-5.0f, 0.0f, 5.0f}) {
        GameObject* line = world.CreateObject("Line", coins);
        for (int i = 0; i < coinsALane; ++i) {
            GameObject* coin = world.Instantiate(*content.Prefab("Coin"), line);
            // Coins stand 2.5 apart along z from -8.75. With 8 of them the last is at -8.75 + 2.5
            // * 7 = 8.75, so the line is centred on the segment's origin.
            coin->GetTransform().SetLocalPosition({lane, 1, -8.75f + 2.5f * i});
        }
    }
    auto* information = segment->GetComponent<TerrainInformation>();
    information->coinDisplays = coins;
    information->coinInsteads = world.CreateObject("SpareCoins", segment);
    return segment;
}

// Google Benchmark may call this several times for one Arg while it settles the iteration count,
// so each call builds its own world and puts the static Modules state back at both ends.
void BM_TrackPlayFrame(benchmark::State& state) {
    World world;
    PlatformComponents::Register();
    GameSetup::ConfigureEngine();
    GameSetup::RegisterComponents();
    ContentLibrary content(world);
    GameSetup::RegisterAssets(content.Assets());
    if (!content.LoadAll(std::string(TARVOLO_SOURCE_DIR) + "/assets").empty()) {
        state.SkipWithError("the content does not load");
        return;
    }
    Modules::ResetToDefaults();
    Modules::gameGuide = "NO";
    GameObject* holder = world.CreateObject("Templates");
    holder->SetActive(false);
    GameObject* poolObject = world.CreateObject("Pool");
    auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
    for (const char* prefab : {"StreetA00", "StreetA01", "StreetA02", "StreetA03"}) {
        pool->listTypeTerrain.emplace_back(
            StreetWithCoins(world, content, holder, prefab, static_cast<int>(state.range(0))));
    }
    // Two scenes of 8 and 6 segments, named without the prefabs' "Street" prefix;
    // listIndexScenesNormal below picks them by index, 0 and 1.
    pool->listSceneTerrain = {{{"A00", "A01", "A02", "A03", "A01", "A00", "A03", "A02"}},
                              {{"A03", "A02", "A01", "A00", "A02", "A01"}}};
    Modules::poolTerrains = poolObject;
    // The pool fills over several frames, so the world has to keep running until GetPercent
    // reaches 1.
    pool->CallStart();
    while (pool->GetPercent() < 1.0f) world.RunFrame(0.02f);
    GameObject* label = world.CreateObject("Score");
    // Room for the score is taken up front, so that a growing number of digits need not allocate
    // in a measured frame.
    label->AddComponent<Text>()->text.reserve(32);
    Modules::textScorePlay = label;
    auto* track = world.CreateObject("MainCamera")->AddComponent<TerrainController>();
    track->listIndexScenesNormal = {0, 1};
    world.RunFrame(0.02f);
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = Modules::maxSpeedGame;
    track->numEditSpeed = 30.0f;  // a segment every 0.67 s: recycling and resets all the time
    // Ten seconds of play, about 15 segments at 0.67 s each, let buffers and pools grow before
    // counting starts.
    for (int i = 0; i < 600; ++i) world.RunFrame(1.0f / 60.0f);

    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) world.RunFrame(1.0f / 60.0f);
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;
    // A fraction shows a rare allocation: 5 in 1000 frames reads 0.005.
    state.counters["allocs/frame"] = static_cast<double>(allocations) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["score"] = Modules::scorePlayer;
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
    state.counters["parked"] = static_cast<double>(physics.ParkedBodyCount());
    // Modules outlives this world, so it is reset before the world is destroyed on return.
    Modules::ResetToDefaults();
}
// Arg: coins in each lane's line on every segment.
BENCHMARK(BM_TrackPlayFrame)
    ->Arg(0)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
