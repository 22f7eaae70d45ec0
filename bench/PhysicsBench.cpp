// One physics step of a run: a capsule runner on the track, 200 track colliders around it
// (floor tiles and side walls, static; ten kinematic, sliding toward the runner and wrapping
// round, five of them coin triggers that pass through the runner's lane). Reports the step's
// mean and 99th-percentile time in microseconds and allocations per step, Bullet's counted
// too: ours must be 0; Bullet's compound collision algorithm still allocates when two rigidbody
// bodies (compound shapes) first meet, about 0.05 a step here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int trackColliders = 200;
constexpr int movingColliders = 10;
constexpr float trackLength = 200.0f;
constexpr float slideSpeed = 10.0f;  // m/s toward the runner

class CoinCounter : public Component<CoinCounter> {
public:
    static constexpr const char* className = "BenchCoinCounter";
    int coins = 0;
    void OnTriggerEnter(Collider&) override { ++coins; }
};

BoxCollider* AddBox(World& world, const glm::vec3& position, const glm::vec3& size) {
    GameObject* object = world.CreateObject("Track");
    object->GetTransform().SetLocalPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

void BM_PhysicsStepOfARun(benchmark::State& state) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    GameObject* runner = world.CreateObject("Runner");
    runner->GetTransform().SetLocalPosition({0, 0.9f, 0});
    auto* capsule = runner->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    auto* body = runner->AddComponent<Rigidbody>();
    body->freezeRotation = true;
    body->interpolation = RigidbodyInterpolation::interpolate;
    auto* counter = runner->AddComponent<CoinCounter>();

    std::vector<Transform*> moving;
    int made = 0;
    for (; made < movingColliders; ++made) {
        bool coin = made % 2 == 0;
        float z = 20.0f + made * 18.0f;
        BoxCollider* box = AddBox(world, {coin ? 0.0f : 2.0f, 0.5f, z}, {1, 1, 1});
        box->isTrigger = coin;
        box->GetGameObject().AddComponent<Rigidbody>()->isKinematic = true;
        moving.push_back(&box->GetTransform());
    }
    // Floor tiles under the three lanes, then blocks and walls beside and between them.
    constexpr int floorRows = 20;
    for (int row = 0; row < floorRows; ++row) {
        for (int lane = -1; lane <= 1; ++lane, ++made) {
            AddBox(world, {2.0f * lane, -0.25f, row * 10.0f - 10.0f}, {2, 0.5f, 10});
        }
    }
    for (int i = 0; made < trackColliders; ++i, ++made) {
        float x = i % 2 == 0 ? -4.0f : 4.0f;
        if (i % 5 == 0) x = -2.0f;  // a barrier in the left lane now and then
        AddBox(world, {x, 1.0f, static_cast<float>(i) * 1.5f - 10.0f}, {1, 2, 1});
    }

    auto step = [&] {
        for (Transform* slider : moving) {
            glm::vec3 at = slider->LocalPosition();
            at.z -= slideSpeed * GameTime::fixedDeltaTime;
            if (at.z < -10.0f) at.z += trackLength;
            slider->SetLocalPosition(at);
        }
        physics.AfterFixedStep(world);
        physics.AfterFixedSteps(world);
    };
    for (int i = 0; i < 500; ++i) step();  // warm-up: pairs, manifolds, buffers

    std::vector<double> microseconds;
    microseconds.reserve(static_cast<size_t>(state.max_iterations));
    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        step();
        auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;

    std::sort(microseconds.begin(), microseconds.end());
    double total = 0.0;
    for (double sample : microseconds) total += sample;
    state.counters["mean_us"] = total / static_cast<double>(microseconds.size());
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) /
                                                       static_cast<double>(state.iterations()));
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
    state.counters["coins"] = counter->coins;
    state.counters["runnerY"] = runner->GetTransform().Position().y;
}

BENCHMARK(BM_PhysicsStepOfARun)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
