// Content at start-up: reading, checking and registering an assets folder whose one scene has
// 2,000 objects (roots with plain children and prefab instances, fields with "#id" references),
// and building that scene when it loads.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "state/GameSetup.h"

namespace {

class BenchMover : public Component<BenchMover> {
public:
    static constexpr const char* className = "BenchMover";
    float speed = 0.0f;
    int lane = 0;
    Ref<GameObject> target;
    std::vector<float> stops;
    void Reflect(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("lane", lane);
        v.Field("target", target);
        v.Field("stops", stops);
    }
};

constexpr int segments = 200;  // each: 1 root, 3 plain children, 3 coins of 2 objects = 10

nlohmann::json Mover(float speed, int lane, const std::string& target) {
    return {{"type", "BenchMover"},
            {"fields",
             {{"speed", speed}, {"lane", lane}, {"target", target}, {"stops", {0.5, 1.5, 2.5}}}}};
}

nlohmann::json BigScene() {
    nlohmann::json objects = nlohmann::json::array();
    for (int s = 0; s < segments; ++s) {
        std::string id = "segment" + std::to_string(s);
        nlohmann::json children = nlohmann::json::array();
        for (int lane = 0; lane < 3; ++lane) {
            // The first child points forward at the next segment, the others back at their own.
            std::string target =
                lane == 0 && s + 1 < segments ? "#segment" + std::to_string(s + 1) : "#" + id;
            children.push_back({{"name", "Barrier" + std::to_string(lane)},
                                {"layer", "RQX-Barrier"},
                                {"position", {lane * 5 - 5, 0, 2.5}},
                                {"components", {Mover(1.0f, lane, target)}}});
            children.push_back({{"prefab", "Coin"},
                                {"position", {lane * 5 - 5, 1, 5}},
                                {"fields", {{"BenchMover", {{"lane", lane}}}}}});
        }
        objects.push_back({{"name", "Segment"},
                           {"id", id},
                           {"layer", "RQX-Terrain"},
                           {"position", {0, 0, s * 5}},
                           {"components", {Mover(2.0f, 0, "#" + id)}},
                           {"children", children}});
    }
    return {{"objects", objects}};
}

class BenchContent {
public:
    BenchContent()
        : folder(std::filesystem::temp_directory_path() /
                 ("tarvolo-content-bench-" + std::to_string(::getpid()))) {
        GameSetup::ConfigureEngine();  // the scene uses the game's layers
        ComponentRegistry::Add<BenchMover>();
        std::filesystem::create_directories(folder / "prefabs");
        std::filesystem::create_directories(folder / "scenes");
        nlohmann::json coin = {{"name", "Coin"},
                               {"layer", "RQX-Item"},
                               {"components", {Mover(3.0f, 0, "#glow")}},
                               {"children", {{{"name", "Glow"}, {"id", "glow"}}}}};
        std::ofstream(folder / "prefabs/Coin.json") << coin.dump(2);
        std::ofstream(folder / "scenes/Big.json") << BigScene().dump(2);
    }
    ~BenchContent() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

// Everything the app does at start-up: read, check (by building in a world of its own),
// build the templates and register the scene.
void BM_LoadAllWithATwoThousandObjectScene(benchmark::State& state) {
    BenchContent content;
    for (auto _ : state) {
        World world;
        ContentLibrary library(world);
        auto errors = library.LoadAll(content.Folder());
        if (!errors.empty()) state.SkipWithError(errors.front().c_str());
        benchmark::DoNotOptimize(errors);
    }
}
BENCHMARK(BM_LoadAllWithATwoThousandObjectScene)->Unit(benchmark::kMillisecond);

// World::LoadSceneNow of the loaded scene: unloading the last copy, building and waking this one.
void BM_LoadSceneOfTwoThousandObjects(benchmark::State& state) {
    BenchContent content;
    World world;
    ContentLibrary library(world);
    auto errors = library.LoadAll(content.Folder());
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
    for (auto _ : state) world.LoadSceneNow("Big");
    state.counters["objects"] = static_cast<double>(world.ActiveScene().Objects().size());
}
BENCHMARK(BM_LoadSceneOfTwoThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
