#pragma once
// The windowed game: the window, the renderer drawing the world, and the frame that joins them
// (events, the world's frame, the buffer swap). Also the console commands that need a window.
// The window opens where the player left it last time (see WindowPlacement) and is lent to the
// world as its Window service, for pages that tell about it (such as a software renderer).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SystemRegistration.h"
#include "platform/render/FrameTimes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/widgets/UiRenderer.h"

class World;
class AssetLibrary;
class Console;
struct LaunchOptions;

class GameWindow {
public:
    // The preferences key for smoothing the world's edges (multisampling): -1 auto, on where a
    // graphics card draws and off on software GL, where it would cost several times the frame;
    // 0 off; 1 on. Read when the window opens (the settings dialog writes it); --antialiasing
    // and the console's `antialiasing` write it too.
    static constexpr const char* antiAliasingKey = "AntiAliasing";
    static constexpr int antiAliasingSamples = 4;  // a pixel, when on
    // The samples a pixel for a preference value on such a GL: 0 or antiAliasingSamples. A
    // value other than -1, 0 and 1 reads as auto.
    static int SamplesFor(int preference, bool softwareRenderer);

    // nullptr (logged) when no window with GL 3.3 can be opened. `options` may ask for a size
    // and fullscreen.
    static std::unique_ptr<GameWindow> Open(World& world, const LaunchOptions& options);
    // Remembers where the window was, for the next launch.
    ~GameWindow();

    // One frame of `seconds` of frame time; false once the window was closed.
    bool RunFrame(float seconds);
    // Runs `work` once, right after the first frame is on screen: for start-up work that must
    // not delay that frame.
    void AfterFirstFrame(std::function<void()> work) { afterFirstFrame = std::move(work); }
    // Plays until the window closes, at the display's pace.
    void RunUntilClosed();
    // Draws the current state again and writes it as PNG.
    bool Screenshot(const std::filesystem::path& file);
    void AddCommands(Console& console);
    // Uploads now every mesh among `assets` that keeps no CPU copy (the streets): their vertices
    // are freed before the first scene is drawn, and no first sight of one uploads mid-run.
    void UploadStaticMeshes(const AssetLibrary& assets);
    // Drawn off any screen (no display), for scripts and tests.
    bool IsOffscreen() const { return window->IsOffscreen(); }

private:
    GameWindow(World& world, std::unique_ptr<Window> window);
    // Where the window opens on `displays` (see WindowPlacement).
    static Window::Placement Place(World& world, const LaunchOptions& options,
                                   const std::vector<Window::Display>& displays);
    void RememberPlacement();
    void RememberFullscreenChange();
    // Multisampling as the AntiAliasing preference asks (a bad value logged, read as auto).
    void ApplyAntiAliasing();
    // "auto", "on" or "off" for a preference value.
    static const char* AntiAliasingName(int preference);

    World& world;
    std::unique_ptr<Window> window;
    Renderer renderer;
    UiRenderer interface;
    // In the world's frames while the window lives; declared after the systems, so they go first.
    SystemRegistration rendererRegistration;
    SystemRegistration interfaceRegistration;
    std::function<void()> afterFirstFrame;
    std::string sceneOnScreen;  // the scene the last presented frame showed
    FrameTimes frameTimes;      // what each RunFrame took, for the `frametimes` command
    bool controllersStarted = false;
    bool rememberedFullscreen = false;  // as the preferences last heard it
};
