#include "platform/render/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Whether Mesa may draw on a graphics card: there is a render node to open, and software
// drawing is not forced.
bool ExpectsGraphicsCard() {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced && *forced && std::string_view(forced) != "0") return false;
    std::error_code error;
    using Entries = std::filesystem::directory_iterator;
    for (Entries entry("/dev/dri", error); !error && entry != Entries(); entry.increment(error)) {
        const std::filesystem::path& node = entry->path();
        if (node.filename().string().starts_with("renderD") &&
            ::access(node.c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return false;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

bool Window::WillBeOffscreen() {
    return !HasDisplay();
}

std::vector<Window::Display> Window::Displays() {
    std::vector<Display> displays;
    int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds, usable;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        // Without a window manager to say what its panels take, all of the display is usable.
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
        displays.push_back(
            {{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}});
    }
    return displays;
}

bool Window::IsSoftwareRendererName(std::string_view name) {
    for (std::string_view rasteriser : {"llvmpipe", "softpipe", "swrast"}) {
        if (ContainsIgnoringCase(name, rasteriser)) return true;
    }
    return false;
}

std::unique_ptr<Window> Window::Open(const Options& options) {
    std::unique_ptr<Window> made(new Window());
    made->offscreen = WillBeOffscreen();
    if (made->offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::error("window: no video ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // On X11 with a graphics card (a render node, software drawing not forced) the context
    // comes through EGL rather than GLX where the driver offers it: with Mesa the first frame
    // is on screen sooner (bench/StartupBench.cpp), and EGL is what the offscreen driver, and so
    // the tests, draw through anyway. With no card Mesa draws in software, and there GLX is the
    // one that hands each frame to the X server through shared memory: Mesa's EGL writes all of
    // it down the X socket, several CPU-ms a frame at 1280x720 (scripts/bench-render). A
    // player's own SDL_VIDEO_X11_FORCE_EGL still decides; where EGL gives no context, GLX does.
    bool x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    bool egl = x11 && ExpectsGraphicsCard();
    if (egl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Placement placement = options.place ? options.place(Displays()) : options.placement;
    bool created = made->CreateWithContext(options.title, placement);
    if (!created && egl) {
        spdlog::info("window: no OpenGL 3.3 context through EGL ({}); trying GLX", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
        created = made->CreateWithContext(options.title, placement);
    }
    if (!created) {
        spdlog::error("window: cannot open one with an OpenGL 3.3 core context ({})",
                      SDL_GetError());
        return nullptr;
    }
    made->SetVsync(options.vsync);
    made->SetIcon();
    made->beforeFullscreen = placement;
    const GLubyte* renderer = glGetString(GL_RENDERER);
    made->rendererName = renderer ? reinterpret_cast<const char*>(renderer) : "";
    spdlog::info("window: {}x{}{} on {}, {}", placement.size.x, placement.size.y,
                 placement.fullscreen ? " (fullscreen)" : "", SDL_GetCurrentVideoDriver(),
                 made->rendererName);
    if (made->IsSoftwareRenderer()) {
        spdlog::info(
            "window: OpenGL draws in software ({}): with no graphics card to help, each frame "
            "costs the processor far more",
            made->rendererName);
    }
    return made;
}

bool Window::CreateWithContext(const std::string& title, const Placement& placement) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Created fullscreen, the window still keeps `size` as the one it returns to.
    if (placement.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = placement.position ? placement.position->x : SDL_WINDOWPOS_CENTERED;
    int y = placement.position ? placement.position->y : SDL_WINDOWPOS_CENTERED;
    window = SDL_CreateWindow(title.c_str(), x, y, placement.size.x, placement.size.y, flags);
    if (!window) return false;
    context = SDL_GL_CreateContext(window);
    if (context && epoxy_gl_version() >= 33) return true;
    // Both go, so that a second try starts clean (destroying the window unloads the GL library).
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon() {
    // A small running-lane emblem: three stripes on teal, made here rather than loaded.
    constexpr int size = 32;
    std::vector<uint32_t> pixels(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool stripe = (x % 11) >= 3 && (x % 11) <= 6 && y > 4 && y < 28;
            pixels[y * size + x] = stripe ? 0xFFF2C14Eu : 0xFF2A9D8Fu;  // ARGB
        }
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceFrom(pixels.data(), size, size, 32, size * 4,
                                                 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

glm::ivec2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

Window::Placement Window::WindowedPlacement() const {
    Placement placement;
    SDL_GetWindowSize(window, &placement.size.x, &placement.size.y);
    glm::ivec2 position;
    SDL_GetWindowPosition(window, &position.x, &position.y);
    placement.position = position;
    return placement;
}

bool Window::IsFullscreen() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

Window::Placement Window::CurrentPlacement() const {
    if (!IsFullscreen()) return WindowedPlacement();
    // Fullscreen, SDL reports the display's size: what matters is where the window goes back to.
    Placement placement = beforeFullscreen;
    placement.fullscreen = true;
    return placement;
}

void Window::ToggleFullscreen() {
    bool full = IsFullscreen();
    if (!full) beforeFullscreen = WindowedPlacement();
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::PollEvents(Input& input) {
    SdlInput::Screen screen;
    screen.drawable = DrawableSize();
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    screen.pixelsPerPoint =
        windowWidth > 0 ? static_cast<float>(screen.drawable.x) / windowWidth : 1.0f;
    input.SetScreenSize(screen.drawable);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat &&
            event.key.keysym.scancode == SDL_SCANCODE_F11) {
            ToggleFullscreen();
        }
        if (SdlInput::Queue(event, input, screen)) continue;
        switch (event.type) {
            case SDL_QUIT:
                closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    input.SetScreenSize(DrawableSize());
                }
                break;
            default:
                break;
        }
    }
    return !closeRequested;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window);
}

void Window::SetVsync(bool on) {
    int wanted = on ? 1 : 0;
    if (wanted == swapInterval) return;
    SDL_GL_SetSwapInterval(wanted);
    swapInterval = wanted;
}
