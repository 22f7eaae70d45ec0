// The engine's side of a street frame, without GL: the world's frame (game logic, animation,
// layout) followed by the pose reads one camera pass makes of every listed mesh (its scale and
// matrix to cull it, its position to sort it, its matrix to draw it). BM_StreetFrame's time is
// mostly the GL driver's; this is what is left when drawing costs nothing.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "state/GameSetup.h"

namespace {

void BM_StreetWorldFrame(benchmark::State& state) {
    World world;
    PlatformComponents::Register();
    GameSetup::RegisterComponents();
    ContentLibrary content(world);
    GameSetup::RegisterAssets(content.Assets());
    if (!content.LoadAll(std::string(TARVOLO_SOURCE_DIR) + "/assets").empty() ||
        !world.LoadSceneNow(GameSetup::firstScene)) {
        state.SkipWithError("the content does not load");
        return;
    }
    // Through the loading screen to the street, built and laid.
    for (int i = 0; i < 240; ++i) world.RunFrame(1.0f / 60.0f);

    const RenderRegistry& registry = world.Services().Get<RenderRegistry>();
    float sink = 0.0f;
    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        world.RunFrame(1.0f / 60.0f);
        for (size_t camera = 0; camera < registry.cameras.Items().size(); ++camera) {
            for (const MeshRenderer* mesh : registry.meshes.Items()) {
                const Transform& transform = mesh->GetTransform();
                sink += transform.LossyScale().x + transform.LocalToWorldMatrix()[3][2];
                sink += transform.Position().z + transform.LocalToWorldMatrix()[0][0];
            }
        }
        benchmark::DoNotOptimize(sink);
    }
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;
    state.counters["allocs/frame"] = static_cast<double>(allocations) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["meshes"] = static_cast<double>(registry.meshes.Items().size());
    state.counters["cameras"] = static_cast<double>(registry.cameras.Items().size());
}
BENCHMARK(BM_StreetWorldFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
