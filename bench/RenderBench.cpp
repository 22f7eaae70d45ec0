// Frames of the street with its interface on this machine's GL: frames per second, milliseconds per
// frame (median, 99th percentile and longest, with the GPU work finished), CPU milliseconds per
// frame, peak resident memory and the heap allocations a frame makes. Run as the smallest machines
// would: taskset -c 0,1 env LP_NUM_THREADS=2 build/tarvolo_bench --benchmark_filter=Street (or
// scripts/bench-render, which also measures the game itself). Opens an offscreen window where
// there is no display.
#include <algorithm>
#include <chrono>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "AllocationCounter.h"
#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/FrameTimes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/widgets/UiRenderer.h"
#include "state/GameSetup.h"

namespace {

void BM_StreetFrame(benchmark::State& state) {
    Window::Options options;
    options.placement.size = {state.range(0), state.range(1)};
    options.vsync = false;
    auto window = Window::Open(options);
    if (!window) {
        state.SkipWithError("no GL window");
        return;
    }
    Renderer renderer;
    if (!renderer.Initialize()) {
        state.SkipWithError("shaders do not build");
        return;
    }
    UiRenderer interface;
    if (!interface.Initialize()) {
        state.SkipWithError("interface shaders do not build");
        return;
    }
    World world;
    Input& input = world.Services().Get<Input>();
    input.SetScreenSize(window->DrawableSize());
    SystemRegistration rendererRegistration = world.AddSystem(renderer);
    SystemRegistration interfaceRegistration = world.AddSystem(interface);
    PlatformComponents::Register();
    GameSetup::ConfigureEngine();
    GameSetup::RegisterComponents();
    ContentLibrary content(world);
    GameSetup::RegisterAssets(content.Assets());
    if (!content.LoadAll(std::string(TARVOLO_SOURCE_DIR) + "/assets").empty() ||
        !world.LoadSceneNow(GameSetup::firstScene)) {
        state.SkipWithError("the content does not load");
        return;
    }
    renderer.SetTargetSize(window->DrawableSize());
    interface.SetTargetSize(window->DrawableSize());
    // Through the loading screen to the street, built and laid.
    for (int i = 0; i < 240; ++i) world.RunFrame(1.0f / 60.0f);
    // A few frames all the way to the screen: the driver compiles its variants of the shaders
    // the first time it meets each state.
    for (int i = 0; i < 10; ++i) {
        world.RunFrame(1.0f / 60.0f);
        window->SwapBuffers();
    }

    FrameTimes times;
    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        window->PollEvents(input);
        world.RunFrame(1.0f / 60.0f);
        glFinish();
        window->SwapBuffers();
        times.Record(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;
    FrameTimes::Summary summary = times.Summarize();
    state.counters["fps"] = summary.framesPerSecond;
    state.counters["ms_median"] = summary.medianMs;
    state.counters["ms_p99"] = summary.p99Ms;
    state.counters["ms_max"] = summary.maxMs;
    state.counters["cpu_ms"] = summary.cpuMsPerFrame;
    state.counters["rss_mb"] = summary.peakResidentMb;
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max(summary.frames, 1LL));
    state.counters["draws"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["culled"] = renderer.Stats().culled;
    state.counters["occluded"] = renderer.Stats().occluded;
    state.counters["state_changes"] = renderer.Stats().stateChanges;
}
BENCHMARK(BM_StreetFrame)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
