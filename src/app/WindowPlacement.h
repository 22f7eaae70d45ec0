#pragma once
// Where the game's window opens: portrait, fitted to the display on a first launch, and where
// the player left it (size, position, fullscreen) on later ones. The placement is remembered
// in the preferences store, as text such as "540x960@120,40" or "540x960@120,40 fullscreen".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Window.h"

class WindowPlacement {
public:
    // The preferences key the placement is remembered under.
    static constexpr const char* prefsKey = "WindowPlacement";
    // The size the game's layout is drawn at where there is no display to fit (offscreen).
    static constexpr glm::ivec2 layoutSize{540, 960};

    // Window sizes the game opens at, in points: smaller cannot show the layout, larger no
    // graphics driver draws.
    static constexpr int smallestSide = 64;
    static constexpr int largestSide = 16384;

    // "WxH" as a size within those bounds; nullopt for anything else.
    static std::optional<glm::ivec2> SizeFromText(std::string_view text);
    // The first window for a display whose usable area is `usable`: 9:16, as tall as 90% of
    // that height, narrowed to 90% of its width where the display is narrower still.
    static glm::ivec2 FitToDisplay(glm::ivec2 usable);
    // Whether enough of a window at `placement` is on one of `displays` to be seen and dragged.
    static bool IsOnSomeDisplay(const Window::Placement& placement,
                                const std::vector<Window::Display>& displays);
    // Whether a window of `size` fits the usable area of one of `displays` (true with none).
    static bool FitsSomeDisplay(glm::ivec2 size, const std::vector<Window::Display>& displays);
    // The placement as remembered text, and back; nullopt for text that is not one.
    static std::string ToText(const Window::Placement& placement);
    static std::optional<Window::Placement> FromText(std::string_view text);

    // Where the window opens on `displays`: the remembered placement (nullopt: none) where it
    // still makes sense (it fits a display and is on one), else fitted and centred on the first
    // display (logged); then a size
    // and fullscreen asked for on the command line.
    static Window::Placement Choose(const std::optional<std::string>& remembered,
                                    std::optional<glm::ivec2> askedSize, bool askedFullscreen,
                                    const std::vector<Window::Display>& displays);
};
