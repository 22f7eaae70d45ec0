// The bot player's run of the endless track, headless, as the game plays it: the loading scene
// builds the track's pool, the street opens, `bot run` starts the run and the bot drives for ten
// minutes of game time at 60 frames a second. Reports the game logic's time per frame (mean and
// p99), the heap allocations of a steady frame (after the first half minute, in which the first
// pass through every pooled segment builds each object's physics body once; then 0), how many
// simulated seconds a CPU second runs, the obstacles passed and the crashes (a crash starts the run
// again; that frame is not counted as steady).
#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "runner/BotEndlessRun.h"
#include "runner/BotPlayer.h"
#include "state/GameSetup.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int runFrames = 60 * 600;    // ten minutes of game time
constexpr int warmUpFrames = 60 * 30;  // the first pass through the pool builds its bodies

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_BotRunsTheEndlessTrack(benchmark::State& state) {
    Modules::ResetToDefaults();
    Random::InitState(7);
    World world;
    PlatformComponents::Register();
    GameSetup::ConfigureEngine();
    GameSetup::RegisterComponents();
    ContentLibrary content(world);
    world.Services().Provide(content);
    GameSetup::RegisterAssets(content.Assets());
    if (!content.LoadAll(std::string(TARVOLO_SOURCE_DIR) + "/assets").empty()) {
        state.SkipWithError("the content does not load");
        return;
    }
    GameSetup::ConfigurePhysics(world);
    if (!world.LoadSceneNow(GameSetup::firstScene)) {
        state.SkipWithError("no first scene");
        return;
    }
    std::string error;
    bool started = false;
    for (int i = 0; i < 60 * 30 && !started; ++i) {
        world.RunFrame(frameSeconds);
        started = BotEndlessRun::Start(world, error);
    }
    if (!started) {
        state.SkipWithError(("the run does not start: " + error).c_str());
        return;
    }
    BotPlayer& bot = BotPlayer::Of(world);
    bot.SetEnabled(true);
    bot.ResetCount();

    std::vector<double> milliseconds;
    milliseconds.reserve(runFrames);
    uint64_t steadyAllocations = 0;
    int steadyFrames = 0, framesWithAllocations = 0, crashes = 0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        double cpuStart = CpuSeconds();
        for (int frame = 0; frame < runFrames; ++frame) {
            uint64_t allocationsBefore = AllocationCounter::Count();
            auto start = std::chrono::steady_clock::now();
            world.RunFrame(frameSeconds);
            bool restarted = false;
            if (Modules::statusGame == StatusGame::over) {
                ++crashes;
                restarted = BotEndlessRun::Start(world, error);
            }
            auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            uint64_t made = AllocationCounter::Count() - allocationsBefore;
            if (frame >= warmUpFrames && !restarted) {
                ++steadyFrames;
                steadyAllocations += made;
                if (made > 0) ++framesWithAllocations;
            }
        }
        cpuSeconds += CpuSeconds() - cpuStart;
    }
    double total = 0.0;
    for (double ms : milliseconds) total += ms;
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_ms"] = total / static_cast<double>(sorted.size());
    state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters["max_ms"] = sorted.back();
    state.counters["allocs/frame"] =
        static_cast<double>(steadyAllocations) / std::max(steadyFrames, 1);
    state.counters["framesAllocating"] = framesWithAllocations;
    state.counters["simX"] =
        static_cast<double>(milliseconds.size()) * frameSeconds / std::max(cpuSeconds, 1e-9);
    state.counters["obstacles"] = static_cast<double>(bot.ObstaclesPassed());
    state.counters["crashes"] = crashes;
    state.counters["score"] = Modules::scorePlayer;
    world.Services().Remove<ContentLibrary>();
}
BENCHMARK(BM_BotRunsTheEndlessTrack)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
