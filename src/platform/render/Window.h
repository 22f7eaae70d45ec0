#pragma once
// A window with its OpenGL 3.3 core context (SDL2). Where there is no display it opens on SDL's
// offscreen driver, so the same rendering runs and can be captured. Input events go to a world's
// Input; closing the window asks the program to quit. F11 toggles fullscreen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Window;
class Input;

class Window {
public:
    // A rectangle in screen coordinates (points: on HiDPI screens a point is several pixels).
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // One display: all of it, and the part windows may use (without panels and docks).
    struct Display {
        Rect bounds;
        Rect usable;
    };
    // Where the window is: its size and position out of fullscreen (no position: centred on the
    // first display), and whether it covers its display.
    struct Placement {
        glm::ivec2 size{800, 600};
        std::optional<glm::ivec2> position;
        bool fullscreen = false;
    };
    struct Options {
        std::string title;  // shown on the title bar
        Placement placement;
        // When set, chooses the placement instead, from the displays there are (the first is
        // the primary one).
        std::function<Placement(const std::vector<Display>&)> place;
        bool vsync = true;
    };

    // Whether a window would open on the offscreen driver, there being no display to show it on.
    static bool WillBeOffscreen();
    // nullptr (logged) when no window or GL 3.3 context can be made.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the pending input events to `input` (and the drawable size, as its screen size);
    // false once the window was closed.
    bool PollEvents(Input& input);
    void SwapBuffers();
    void ToggleFullscreen();
    // Waits for the display's refresh on each swap, or not; cheap to call every frame.
    void SetVsync(bool on);
    // Drawable pixels (larger than the window size on HiDPI screens).
    glm::ivec2 DrawableSize() const;
    // Where the window is now; while fullscreen, the size and position it returns to.
    Placement CurrentPlacement() const;
    bool IsFullscreen() const;
    bool IsOffscreen() const { return offscreen; }
    bool CloseRequested() const { return closeRequested; }
    // The OpenGL driver's name for itself (GL_RENDERER).
    const std::string& RendererName() const { return rendererName; }
    // Whether OpenGL draws on the CPU rather than a graphics card, so frames cost far more.
    bool IsSoftwareRenderer() const { return IsSoftwareRendererName(rendererName); }
    // Whether a GL_RENDERER name is one of Mesa's CPU rasterisers (llvmpipe, softpipe, swrast).
    static bool IsSoftwareRendererName(std::string_view name);

private:
    Window() = default;
    static std::vector<Display> Displays();
    // The window and its GL 3.3 core context; false (neither kept) when either cannot be made.
    bool CreateWithContext(const std::string& title, const Placement& placement);
    void SetIcon();
    // Where the window is out of fullscreen, asked of SDL.
    Placement WindowedPlacement() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
    bool closeRequested = false;
    int swapInterval = -1;
    std::string rendererName;
    // Where the window returns to from fullscreen, kept while it is fullscreen.
    Placement beforeFullscreen;
};
