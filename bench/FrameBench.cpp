// One frame of a busy world: many live components and many pending timers, with a few routines.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/World.h"

namespace {

class Spinner : public Component<Spinner> {
public:
    static constexpr const char* className = "BenchSpinner";
    float angle = 0.0f;
    int pulses = 0;

    void Pulse() { ++pulses; }
    static void DeclareMethods(MethodTable<Spinner>& table) { table.Add("Pulse", &Spinner::Pulse); }

    Routine Blink() {
        while (true) co_await WaitForSeconds(0.5f);
    }

protected:
    void Update() override { angle += 90.0f * Time().deltaTime; }
    void FixedUpdate() override { angle *= 0.999f; }
};

void BM_FrameOfBusyWorld(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int timers = static_cast<int>(state.range(1));
    World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < components; ++i) {
        // Ten components an object, as props and pickups carry a few each.
        static GameObject* holder = nullptr;
        if (i % 10 == 0) holder = world.CreateObject("prop");
        spinners.push_back(holder->AddComponent<Spinner>());
    }
    for (int i = 0; i < timers; ++i) {
        // Repeating timers spread over a few seconds keep the queue full at every frame.
        spinners[i % components]->InvokeRepeating("Pulse", 0.01f * (i % 300), 3.0f);
    }
    for (int i = 0; i < 100; ++i) spinners[i]->StartCoroutine(spinners[i]->Blink());
    for (int i = 0; i < 120; ++i) world.RunFrame(1.0f / 60.0f);  // warm-up: starts and capacity

    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) world.RunFrame(1.0f / 60.0f);
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;

    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
    state.counters["pendingTimers"] = static_cast<double>(world.Timers().Count());
    state.counters["liveComponents"] = static_cast<double>(world.LiveComponentCount());
}

BENCHMARK(BM_FrameOfBusyWorld)
    ->Args({10000, 1000})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
