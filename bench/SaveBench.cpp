// Saving during a run: the cost on the game's thread of one protected save, and how many
// protected save + load round trips go through per second, on a real database file.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "platform/store/PlayerPrefs.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace {

class BenchStore {
public:
    BenchStore()
        : directory(std::filesystem::temp_directory_path() /
                    ("tarvolo-bench-" + std::to_string(::getpid()))),
          store((std::filesystem::create_directories(directory), directory / "prefs.db")) {
        prefs.Bind(&store);
        SaveLoadData::UsePrefs(&prefs);
        SaveLoadData::khoaBiMat = "3fa9c";
    }
    ~BenchStore() {
        SaveLoadData::UsePrefs(nullptr);
        store.Flush();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    PreferencesStore& Store() { return store; }

private:
    std::filesystem::path directory;
    PreferencesStore store;
    PlayerPrefs prefs;
};

// One SaveCoin as the game calls it after a pickup streak or at game over; the disk wait stays
// on the writer thread. Reports the 99th percentile of the calls.
void BM_ProtectedSaveOnGameThread(benchmark::State& state) {
    BenchStore bench;
    std::vector<double> microseconds;
    microseconds.reserve(1 << 16);
    for (auto _ : state) {
        Modules::totalCoin += 1;
        auto begin = std::chrono::steady_clock::now();
        Modules::SaveCoin();
        auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        if (microseconds.size() % 256 == 0) bench.Store().Flush();  // keep the queue short
    }
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["p50_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(BM_ProtectedSaveOnGameThread)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// A protected save and load of one value, written through to disk each time.
void BM_ProtectedRoundTripToDisk(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        SaveLoadData::SaveData("SaveCoin", std::to_string(++value), true);
        bench.Store().Flush();
        benchmark::DoNotOptimize(SaveLoadData::LoadData("SaveCoin", true));
    }
    state.counters["roundTrips/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProtectedRoundTripToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The encoding itself, without the store.
void BM_ProtectedRoundTripInMemory(benchmark::State& state) {
    PlayerPrefs memory;  // its own store in memory
    SaveLoadData::UsePrefs(&memory);
    SaveLoadData::khoaBiMat = "3fa9c";
    int value = 0;
    for (auto _ : state) {
        SaveLoadData::SaveData("SaveHeroUnlock", "001;002;" + std::to_string(++value), true);
        benchmark::DoNotOptimize(SaveLoadData::LoadData("SaveHeroUnlock", true));
    }
    SaveLoadData::UsePrefs(nullptr);
    state.counters["roundTrips/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProtectedRoundTripInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
