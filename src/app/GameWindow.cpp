#include "app/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include <spdlog/spdlog.h>

#include "app/LaunchOptions.h"
#include "app/WindowPlacement.h"
#include "platform/content/AssetLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/FramePacing.h"
#include "platform/render/Mesh.h"
#include "platform/store/PlayerPrefs.h"

std::unique_ptr<GameWindow> GameWindow::Open(World& world, const LaunchOptions& options) {
    Window::Options windowOptions;
    windowOptions.title = "Tarvolo";
    windowOptions.place = [&](const std::vector<Window::Display>& displays) {
        return Place(world, options, displays);
    };
    std::unique_ptr<Window> window = Window::Open(windowOptions);
    if (!window) return nullptr;
    std::unique_ptr<GameWindow> made(new GameWindow(world, std::move(window)));
    world.Services().Provide(*made->window);
    if (!made->renderer.Initialize() || !made->interface.Initialize()) return nullptr;
    if (options.antiAliasing) {
        PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
        prefs.SetInt(antiAliasingKey, *options.antiAliasing);
        prefs.Save();
    }
    made->ApplyAntiAliasing();
    world.Services().Get<Input>().SetScreenSize(made->window->DrawableSize());
    made->controllersStarted = !made->window->IsOffscreen() && SdlInput::StartControllers();
    made->rememberedFullscreen = made->window->IsFullscreen();
    made->rendererRegistration = world.AddSystem(made->renderer);
    made->interfaceRegistration = world.AddSystem(made->interface);  // drawn over the world
    return made;
}

void GameWindow::UploadStaticMeshes(const AssetLibrary& assets) {
    for (const std::string& name : assets.Names()) {
        AssetRef<Mesh> mesh = assets.Find<Mesh>(name);
        if (mesh && !mesh->keepCpuCopy) mesh->Upload();
    }
}

GameWindow::GameWindow(World& gameWorld, std::unique_ptr<Window> openWindow)
    : world(gameWorld), window(std::move(openWindow)) {}

GameWindow::~GameWindow() {
    if (controllersStarted) SdlInput::StopControllers();
    RememberPlacement();
    world.Services().Remove<Window>();
}

Window::Placement GameWindow::Place(World& world, const LaunchOptions& options,
                                    const std::vector<Window::Display>& displays) {
    if (Window::WillBeOffscreen()) {
        // Nobody sees this window: it is drawn at the layout's size (or the one asked for),
        // the same on every machine, and leaves the player's placement alone.
        Window::Placement placement;
        placement.size = options.windowSize.value_or(WindowPlacement::layoutSize);
        placement.fullscreen = options.fullscreen;
        return placement;
    }
    std::optional<std::string> remembered =
        world.Services().Get<PlayerPrefs>().Store().GetText(WindowPlacement::prefsKey);
    return WindowPlacement::Choose(remembered, options.windowSize, options.fullscreen, displays);
}

int GameWindow::SamplesFor(int preference, bool softwareRenderer) {
    bool on = preference == 1 || (preference != 0 && !softwareRenderer);
    return on ? antiAliasingSamples : 0;
}

const char* GameWindow::AntiAliasingName(int preference) {
    return preference == 1 ? "on" : preference == 0 ? "off" : "auto";
}

void GameWindow::ApplyAntiAliasing() {
    int preference = world.Services().Get<PlayerPrefs>().GetInt(antiAliasingKey, -1);
    if (preference < -1 || preference > 1) {
        spdlog::warn("window: the {} preference {} is not -1 (auto), 0 (off) or 1 (on); auto it is",
                     antiAliasingKey, preference);
        preference = -1;
    }
    renderer.SetMultisampling(SamplesFor(preference, window->IsSoftwareRenderer()));
}

void GameWindow::RememberFullscreenChange() {
    // F11 or the settings: saved when it happens, so a crash does not lose the player's choice.
    // Size and position are saved at close; they change in drags of many frames.
    bool fullscreen = window->IsFullscreen();
    if (fullscreen == rememberedFullscreen) return;
    rememberedFullscreen = fullscreen;
    RememberPlacement();
}

void GameWindow::RememberPlacement() {
    if (window->IsOffscreen()) return;
    PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
    prefs.SetString(WindowPlacement::prefsKey, WindowPlacement::ToText(window->CurrentPlacement()));
    prefs.Save();
}

bool GameWindow::RunFrame(float seconds) {
    auto begin = std::chrono::steady_clock::now();
    const std::string& drawing = world.ActiveScene().Name();  // a load takes effect at the end
    bool showsNewScene = drawing != sceneOnScreen;
    if (showsNewScene) sceneOnScreen = drawing;
    bool open = window->PollEvents(world.Services().Get<Input>());
    renderer.SetTargetSize(window->DrawableSize());
    interface.SetTargetSize(window->DrawableSize());
    world.RunFrame(seconds);
    RememberFullscreenChange();
    window->SwapBuffers();
    if (showsNewScene) {
        // For whoever measures how long a screen takes to appear (bench/StartupBench.cpp).
        spdlog::info("frame: {} on screen at game time {:.3f} s", sceneOnScreen, world.Time().time);
        spdlog::default_logger()->flush();
    }
    if (afterFirstFrame) std::exchange(afterFirstFrame, nullptr)();
    // From the events to the swap: the frame's whole cost, with pacing's sleep left out.
    frameTimes.Record(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
    return open;
}

void GameWindow::RunUntilClosed() {
    using Clock = std::chrono::steady_clock;
    // Only here, where frames take real time, may a stall (a dragged window, a slow disk) skip
    // fixed steps: past 16 in one frame the rest are skipped, with their game time, and logged.
    // Scripted frames before this run every step they cover.
    world.Time().maxFixedStepsPerFrame = 16;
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
        // Real time counts up to a second a frame, the longest frame the game is made for.
        seconds = std::min(std::chrono::duration<float>(now - last).count(), 1.0f);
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
    // What the frames drawn since `frametimes reset` cost (README, Benchmarks).
    console.AddCommand("frametimes", [this, &console](auto args, auto) -> std::string {
        if (args.size() == 1 && args[0] == "reset") {
            frameTimes.Reset();
            return {};
        }
        if (!args.empty()) return "frametimes takes nothing or reset";
        console.Out() << "frametimes " << FrameTimes::Describe(frameTimes.Summarize()) << '\n';
        return {};
    });
    // What the last frame drew of the world, and what it left out.
    console.AddCommand("renderstats", [this, &console](auto args, auto) -> std::string {
        if (!args.empty()) return "renderstats takes nothing";
        const RenderStats& stats = renderer.Stats();
        console.Out() << "renderstats draws " << stats.drawCalls << " triangles " << stats.triangles
                      << " culled " << stats.culled << " occluded " << stats.occluded << '\n';
        return {};
    });
    // Smoothing of the world's edges: what it is, or set (saved, and applied from the next frame).
    console.AddCommand("antialiasing", [this, &console](auto args, auto) -> std::string {
        PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
        if (args.size() == 1) {
            std::optional<int> preference;
            for (int value : {-1, 0, 1}) {
                if (args[0] == AntiAliasingName(value)) preference = value;
            }
            if (!preference) return "antialiasing takes auto, on or off, not '" + args[0] + "'";
            prefs.SetInt(antiAliasingKey, *preference);
            prefs.Save();
            ApplyAntiAliasing();
            return {};
        }
        if (!args.empty()) return "antialiasing takes nothing, or auto, on or off";
        int preference = prefs.GetInt(antiAliasingKey, -1);
        console.Out() << "antialiasing " << AntiAliasingName(preference) << ", "
                      << renderer.Multisampling() << " samples a pixel\n";
        return {};
    });
    // Where the window is and what draws it, as the next launch would remember it.
    console.AddCommand("window", [this, &console](auto args, auto) -> std::string {
        if (!args.empty()) return "window takes nothing";
        console.Out() << "window " << WindowPlacement::ToText(window->CurrentPlacement()) << ", "
                      << window->DrawableSize().x << "x" << window->DrawableSize().y << " pixels, "
                      << (window->IsSoftwareRenderer() ? "software " : "") << "renderer "
                      << window->RendererName() << '\n';
        return {};
    });
}
