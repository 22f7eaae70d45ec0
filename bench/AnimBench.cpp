// Animation of a busy scene: 200 figures of 12 bones, each bone turning and some moving, with a
// footstep event per cycle; once through clip players and once through animators that keep
// jumping and blending back. Steady frames must allocate nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/anim/AnimationClipBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"

namespace {

constexpr int figureCount = 200;
// Must stay a multiple of four: MakeFigure builds boneCount / 4 whole chains, so with 13 the clips
// would have a track for bone 12 but the figures no such object.
constexpr int boneCount = 12;

class Footsteps : public Component<Footsteps> {
public:
    static constexpr const char* className = "BenchFootsteps";
    int steps = 0;
    void Footstep() { ++steps; }
    static void DeclareMethods(MethodTable<Footsteps>& table) {
        // Must match the event name that MakeCycle puts into the clips.
        table.Add("Footstep", &Footsteps::Footstep);
    }
};

// Bones hang in three chains of four under the root, as a spine and two limbs.
std::string BonePath(int bone) {
    // The path starts at the chain's first bone and leaves out the figure's root: bone 6 is link 2
    // of chain 1, giving "Bone4/Bone5/Bone6".
    std::string path;
    int chain = bone / 4;
    for (int link = 0; link <= bone % 4; ++link) {
        if (!path.empty()) path += '/';
        path += "Bone" + std::to_string(chain * 4 + link);
    }
    return path;
}

AssetRef<AnimationClip> MakeCycle(const std::string& name, float seconds, float swing, bool loop) {
    AnimationClipBuilder builder(name);
    for (int bone = 0; bone < boneCount; ++bone) {
        // The factor is -1, 0 or 1, so a swing of 30 starts the bones at -30, 0 or 30. The last
        // key repeats the first, so a looping clip joins without a jump.
        float phase = swing * static_cast<float>(bone % 3 - 1);
        builder.Rotation(BonePath(bone), {{0, {phase, 0, 0}},
                                          {seconds * 0.25f, {swing, 10, 0}},
                                          {seconds * 0.5f, {-phase, 0, 5}},
                                          {seconds * 0.75f, {-swing, -10, 0}},
                                          {seconds, {phase, 0, 0}}});
        if (bone % 4 == 0) {
            builder.PositionAxis(BonePath(bone), AnimationClipBuilder::Axis::y,
                                 {{0, 0}, {seconds * 0.5f, 0.2f}, {seconds, 0}});
        }
    }
    builder.Event(seconds * 0.5f, "Footstep");
    if (loop) builder.Loop();
    return builder.Build();
}

// Names and nesting must give the same paths as BonePath, or the clips' tracks would not match the
// bones.
GameObject* MakeFigure(World& world, int index) {
    GameObject* root = world.CreateObject("Figure" + std::to_string(index));
    for (int chain = 0; chain < boneCount / 4; ++chain) {
        GameObject* parent = root;
        for (int link = 0; link < 4; ++link) {
            parent = world.CreateObject("Bone" + std::to_string(chain * 4 + link), parent);
        }
    }
    root->AddComponent<Footsteps>();
    return root;
}

void Measure(benchmark::State& state, World& world, const std::function<void(int)>& beforeFrame) {
    int frame = 0;
    // 240 frames are more than the 200 figures, so each one has had a turn to jump before counting
    // starts. The frame number runs on into the timed loop, which begins at 240 with figure 40.
    for (int i = 0; i < 240; ++i) {  // warm-up: bindings, event buffers, first transitions
        beforeFrame(frame++);
        world.RunFrame(1.0f / 60.0f);
    }
    uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        beforeFrame(frame++);
        world.RunFrame(1.0f / 60.0f);
    }
    // Taken before the counters below are stored, since adding to that map can allocate. Whatever
    // beforeFrame allocates in the timed loop is included.
    uint64_t allocations = AllocationCounter::Count() - allocationsBefore;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
    state.counters["figures"] = figureCount;
    state.counters["bones"] = figureCount * boneCount;
}

void BM_ClipPlayerFigures(benchmark::State& state) {
    World world;
    auto run = MakeCycle("Run", 0.8f, 30.0f, true);
    auto jump = MakeCycle("Jump", 0.5f, 50.0f, false);
    std::vector<ClipPlayer*> players;
    for (int i = 0; i < figureCount; ++i) {
        auto* player = MakeFigure(world, i)->AddComponent<ClipPlayer>();
        player->clips = {run, jump};
        player->Play("Run", 1.0f + 0.001f * i, WrapMode::loop);
        players.push_back(player);
    }
    // One figure a frame jumps and cross-fades back, as the runner and chaser do.
    Measure(state, world, [&](int frame) {
        ClipPlayer* player = players[frame % figureCount];
        player->Play("Jump", 1.5f, WrapMode::once);
        // This figure jumped 100 frames, about 1.7 seconds, earlier: frame 240 starts figure 40's
        // jump and brings back figure 140. In frames 0 to 99 it has not jumped yet, and the
        // IsPlaying test leaves its Run alone.
        ClipPlayer* landing = players[(frame + figureCount / 2) % figureCount];
        if (!landing->IsPlaying("Run")) landing->CrossFade("Run", 0.1f);
    });
}

void BM_AnimatorFigures(benchmark::State& state) {
    World world;
    // One controller is shared by the figures. The trigger leads to Jump from any state; the way
    // back has an exit time and no trigger, so the callback below only starts jumps.
    auto controller = AnimatorControllerBuilder("Figure")
                          .Trigger("Jump")
                          .State("Run", MakeCycle("Run", 0.8f, 30.0f, true))
                          .State("Jump", MakeCycle("Jump", 0.5f, 50.0f, false))
                          .AnyStateTransition("Jump")
                          .When("Jump")
                          .Blend(0.1f)
                          .Transition("Jump", "Run")
                          .ExitTime(1.0f)
                          .Blend(0.1f)
                          .Build();
    std::vector<Animator*> animators;
    for (int i = 0; i < figureCount; ++i) {
        auto* animator = MakeFigure(world, i)->AddComponent<Animator>();
        animator->controller = controller;
        animators.push_back(animator);
    }
    // A figure's turn comes round every 200 frames, about 3.3 seconds.
    Measure(state, world, [&](int frame) { animators[frame % figureCount]->SetTrigger("Jump"); });
}

// Process CPU time also counts work done on other threads, which the default, the main thread's
// CPU time, would miss.
BENCHMARK(BM_ClipPlayerFigures)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_AnimatorFigures)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
