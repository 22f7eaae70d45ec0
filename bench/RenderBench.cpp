// Frames of the street with its interface on this machine's GL: frames per second, milliseconds per
// frame (median and 99th percentile, with the GPU work finished) and CPU milliseconds per frame.
// Run as the smallest machines would: taskset -c 0,1 env LP_NUM_THREADS=2 build/tarvolo_bench
// --benchmark_filter=Street. Opens an offscreen window where there is no display.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/widgets/UiRenderer.h"
#include "state/GameSetup.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

    std::vector<double> milliseconds;
    double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        window->PollEvents(input);
        world.RunFrame(1.0f / 60.0f);
        glFinish();
        window->SwapBuffers();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    double cpu = ProcessCpuSeconds() - cpuBefore;
    std::sort(milliseconds.begin(), milliseconds.end());
    double total = 0;
    for (double ms : milliseconds) total += ms;
    state.counters["fps"] = 1000.0 * static_cast<double>(milliseconds.size()) / total;
    state.counters["ms_median"] = milliseconds[milliseconds.size() / 2];
    state.counters["ms_p99"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["cpu_ms"] = 1000.0 * cpu / static_cast<double>(milliseconds.size());
    state.counters["draws"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(BM_StreetFrame)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
