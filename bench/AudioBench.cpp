// The cost of the game's sounds: making every clip at start-up (one core), each clip on its own,
// and the sound path of a busy run (pick a free one-shot source, play, ask who is playing).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSourcePicker.h"
#include "platform/core/World.h"
#include "sounds/SoundBank.h"

namespace {

std::vector<std::string_view> EveryName() {
    std::vector<std::string_view> names(SoundBank::GameClipNames().begin(),
                                        SoundBank::GameClipNames().end());
    for (std::string_view extra : SoundBank::ExtraClipNames()) names.push_back(extra);
    return names;
}

// Everything the bank makes, on this thread: what a start-up without the worker would wait.
void BM_AudioMakeEveryClip(benchmark::State& state) {
    std::vector<std::string_view> names = EveryName();
    double seconds = 0.0;
    for (auto _ : state) {
        for (std::string_view name : names) benchmark::DoNotOptimize(SoundBank::Make(name));
    }
    for (std::string_view name : names) seconds += SoundBank::Make(name)->Length();
    state.counters["clips"] = static_cast<double>(names.size());
    state.counters["soundSeconds"] = seconds;
}
BENCHMARK(BM_AudioMakeEveryClip)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One clip at a time, labelled with its name: where the start-up time goes.
void BM_AudioMakeClip(benchmark::State& state) {
    std::string_view name = EveryName()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Make(name));
    state.SetLabel(std::string(name));
}
BENCHMARK(BM_AudioMakeClip)
    ->DenseRange(0, static_cast<int>(EveryName().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// A frame of a busy run on the null device: eight one-shot sources, a coin or a swipe played
// from the pool every frame, and the music looping. Steady play must allocate nothing.
void BM_AudioOneShotPoolFrame(benchmark::State& state) {
    AudioDevice device;
    device.Open(AudioDevice::Mode::null);
    World world;
    world.Services().Provide(device);
    std::vector<Ref<AudioSource>> pool;
    for (int i = 0; i < 8; ++i) {
        GameObject* object = world.CreateObject("oneShot");
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        pool.emplace_back(source);
    }
    auto* music = world.CreateObject("MainCamera")->AddComponent<AudioSource>();
    music->clip = SoundBank::Find("audioBackgrond");
    music->loop = true;
    music->Play();
    AudioClipRef coin = SoundBank::Find("audioCoin");
    AudioClipRef swipe = SoundBank::Find("audioSwipeMove");
    for (int i = 0; i < 60; ++i) world.RunFrame(1.0f / 60.0f);

    int64_t frame = 0;
    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        AudioSource* source = AudioSourcePicker::FirstIdleOrFirst(pool);
        source->clip = frame % 3 == 0 ? swipe : coin;
        source->pitch = 0.75f + 0.04f * static_cast<float>(frame % 6);
        source->Play();
        world.RunFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(music->IsPlaying());
        ++frame;
    }
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AudioOneShotPoolFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
