#pragma once
// The game's window with its OpenGL 3.3 core context (SDL2). Where there is no display it opens
// on SDL's offscreen driver, so the same rendering runs and can be captured. Input events go
// to a world's Input; closing the window asks the game to quit. F11 toggles fullscreen.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;
class Input;

class Window {
public:
    struct Options {
        int width = 540;  // portrait, like the game's 480x800 layout
        int height = 960;
        std::string title = "Tarvolo";
        bool vsync = true;
    };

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
    bool IsOffscreen() const { return offscreen; }
    bool CloseRequested() const { return closeRequested; }

private:
    Window() = default;
    // The window and its GL 3.3 core context; false (neither kept) when either cannot be made.
    bool CreateWithContext(const Options& options);
    void SetIcon();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
    bool closeRequested = false;
    int swapInterval = -1;
};
