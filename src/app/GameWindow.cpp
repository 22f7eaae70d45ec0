#include "app/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <spdlog/spdlog.h>

#include "platform/core/Console.h"
#include "platform/core/World.h"
#include "platform/render/FramePacing.h"

std::unique_ptr<GameWindow> GameWindow::Open(World& world) {
    std::unique_ptr<Window> window = Window::Open({});
    if (!window) return nullptr;
    std::unique_ptr<GameWindow> made(new GameWindow(world, std::move(window)));
    if (!made->renderer.Initialize() || !made->interface.Initialize()) return nullptr;
    world.AddSystem(made->renderer);
    world.AddSystem(made->interface);  // drawn over the world
    return made;
}

GameWindow::GameWindow(World& gameWorld, std::unique_ptr<Window> openWindow)
    : world(gameWorld), window(std::move(openWindow)) {}

GameWindow::~GameWindow() {
    world.RemoveSystem(renderer);
}

bool GameWindow::RunFrame(float seconds) {
    const std::string& drawing = world.ActiveScene().Name();  // a load takes effect at the end
    bool showsNewScene = drawing != sceneOnScreen;
    if (showsNewScene) sceneOnScreen = drawing;
    bool open = window->PollEvents();
    renderer.SetTargetSize(window->DrawableSize());
    interface.SetTargetSize(window->DrawableSize());
    world.RunFrame(seconds);
    window->SwapBuffers();
    if (showsNewScene) {
        // For whoever measures how long a screen takes to appear (bench/StartupBench.cpp).
        spdlog::info("frame: {} on screen at game time {:.3f} s", sceneOnScreen, world.Time().time);
        spdlog::default_logger()->flush();
    }
    if (afterFirstFrame) std::exchange(afterFirstFrame, nullptr)();
    return open;
}

void GameWindow::RunUntilClosed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    float seconds = 1.0f / 60.0f;
    while (RunFrame(seconds)) {
        const FramePacing& pacing = world.Services().Get<FramePacing>();
        window->SetVsync(pacing.vsync);
        if (pacing.targetFrameRate > 0) {
            // Hold the frame rate the game asked for, sleeping off what is left of the frame.
            auto frame = std::chrono::duration<double>(1.0 / pacing.targetFrameRate);
            std::this_thread::sleep_until(last +
                                          std::chrono::duration_cast<Clock::duration>(frame));
        }
        auto now = Clock::now();
        // A stall (a dragged window, a slow disk) counts as at most a tenth of a second.
        seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
    }
}

bool GameWindow::Screenshot(const std::filesystem::path& file) {
    renderer.SetTargetSize(window->DrawableSize());
    interface.SetTargetSize(window->DrawableSize());
    renderer.Render(world);
    interface.Render(world);
    return renderer.CaptureTo(file);
}

void GameWindow::AddCommands(Console& console) {
    console.AddCommand("screenshot", [this](auto args, auto) -> std::string {
        if (args.size() != 1) return "screenshot takes one FILE";
        if (!Screenshot(args[0])) return "cannot write screenshot " + args[0];
        return {};
    });
}
