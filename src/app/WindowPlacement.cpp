/*
 * Turns a window placement into one line of text and back, and decides where the window opens.
 * Choose starts from a size fitted to the first display, replaces it with the remembered placement
 * when FromText can read it, drops the parts the displays no longer allow, and lastly applies what
 * the command line asked for. Size is measured against a display's usable area, position against
 * its full bounds. Nothing is kept between calls, so results depend only on the arguments.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <spdlog/spdlog.h>

namespace {

// How much of a window must be on a display for the player to find it and drag it back.
constexpr int visibleSide = 48;

// The leading space belongs to the word: ToText appends it as it stands and FromText strips it
// whole, leaving no blank behind the last number.
constexpr std::string_view fullscreenWord = " fullscreen";

// A whole number taking all of `text`.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so without the end check "540px" would
    // pass as 540. Empty text and numbers too big for an int come back as errors.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "A<separator>B" as two whole numbers.
std::optional<glm::ivec2> NumberPair(std::string_view text, char separator) {
    size_t at = text.find(separator);
    // Only the first separator splits: "1x2x3" leaves "2x3" for the second number, which
    // WholeNumber refuses.
    if (at == std::string_view::npos) return std::nullopt;
    std::optional<int> first = WholeNumber(text.substr(0, at));
    std::optional<int> second = WholeNumber(text.substr(at + 1));
    if (!first || !second) return std::nullopt;
    return glm::ivec2(*first, *second);
}

// Length shared by two spans on one axis: 100..150 and 0..120 share 120 - 100 = 20. Spans that
// don't meet give zero or a negative number, which is below any positive wanted length.
int Overlap(int start, int length, int otherStart, int otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

}  // namespace

std::optional<glm::ivec2> WindowPlacement::SizeFromText(std::string_view text) {
    std::optional<glm::ivec2> size = NumberPair(text, 'x');
    if (!size) return std::nullopt;
    for (int side : {size->x, size->y}) {
        if (side < smallestSide || side > largestSide) return std::nullopt;
    }
    return size;
}

glm::ivec2 WindowPlacement::FitToDisplay(glm::ivec2 usable) {
    if (usable.x <= 0 || usable.y <= 0) return layoutSize;  // SDL could not say
    int height = usable.y * 9 / 10;
    // A usable area of 1920x1040 gives height 936 and width 526.5, rounded to 527. One of 500x1000
    // gives 506x900, wider than the 450 allowed, so the width becomes 450 and the height is worked
    // back to 800.
    int width = static_cast<int>(std::lround(height * 9.0 / 16.0));
    int widest = usable.x * 9 / 10;
    if (width > widest) {
        width = widest;
        height = static_cast<int>(std::lround(width * 16.0 / 9.0));
    }
    // On a tiny area the integer division can reach 0 (1 * 9 / 10), so each side is kept at 1 or
    // more.
    return {std::max(width, 1), std::max(height, 1)};
}

bool WindowPlacement::IsOnSomeDisplay(const Window::Placement& placement,
                                      const std::vector<Window::Display>& displays) {
    if (!placement.position) return true;  // centred on the first display
    // A window smaller than visibleSide can't show that much, so then its whole side is asked for.
    int wantedWidth = std::min(visibleSide, placement.size.x);
    int wantedHeight = std::min(visibleSide, placement.size.y);
    for (const Window::Display& display : displays) {
        const Window::Rect& bounds = display.bounds;
        int width = Overlap(placement.position->x, placement.size.x, bounds.x, bounds.width);
        int height = Overlap(placement.position->y, placement.size.y, bounds.y, bounds.height);
        // Both axes must pass on the same display; parts on two displays aren't added up. At x
        // -500 a 540 wide window shows 40 on a display starting at 0, under the 48 wanted.
        if (width >= wantedWidth && height >= wantedHeight) return true;
    }
    return false;
}

std::string WindowPlacement::ToText(const Window::Placement& placement) {
    std::string text = std::to_string(placement.size.x) + "x" + std::to_string(placement.size.y);
    if (placement.position) {
        text += "@" + std::to_string(placement.position->x) + "," +
                std::to_string(placement.position->y);
    }
    if (placement.fullscreen) text += fullscreenWord;
    return text;
}

std::optional<Window::Placement> WindowPlacement::FromText(std::string_view text) {
    Window::Placement placement;
    placement.fullscreen = text.ends_with(fullscreenWord);
    // The word must go before the numbers are read, or it would be taken as part of the last one
    // and refused.
    if (placement.fullscreen) text.remove_suffix(fullscreenWord.size());
    size_t at = text.find('@');
    // Without an '@', `at` is npos and substr takes the whole text as the size.
    std::optional<glm::ivec2> size = SizeFromText(text.substr(0, at));
    if (!size) return std::nullopt;
    placement.size = *size;
    if (at != std::string_view::npos) {
        // Coordinates may be negative, as on a display left of the first, so no range is checked
        // here.
        placement.position = NumberPair(text.substr(at + 1), ',');
        if (!placement.position) return std::nullopt;
    }
    return placement;
}

bool WindowPlacement::FitsSomeDisplay(glm::ivec2 size,
                                      const std::vector<Window::Display>& displays) {
    if (displays.empty()) return true;  // nothing to measure against (offscreen)
    return std::any_of(displays.begin(), displays.end(), [size](const Window::Display& display) {
        return size.x <= display.usable.width && size.y <= display.usable.height;
    });
}

Window::Placement WindowPlacement::Choose(const std::optional<std::string>& remembered,
                                          std::optional<glm::ivec2> askedSize, bool askedFullscreen,
                                          const std::vector<Window::Display>& displays) {
    Window::Placement placement;
    placement.size = FitToDisplay(
        displays.empty() ? glm::ivec2(0)
                         : glm::ivec2(displays[0].usable.width, displays[0].usable.height));
    // Kept apart because `placement` is overwritten by the remembered one below, and the fallback
    // still needs this size.
    const glm::ivec2 fitted = placement.size;
    if (remembered) {
        if (std::optional<Window::Placement> last = FromText(*remembered)) {
            placement = *last;
            if (!FitsSomeDisplay(placement.size, displays)) {
                // Left on a bigger monitor: it would open partly off this one.
                spdlog::info("window: the remembered size {}x{} fits no display now; opening at {}",
                             placement.size.x, placement.size.y, ToText({fitted, {}, false}));
                placement.size = fitted;
                // The old position belonged to the larger size, so it goes too; fullscreen stays
                // as remembered.
                placement.position.reset();
            } else if (!IsOnSomeDisplay(placement, displays)) {
                spdlog::info(
                    "window: the remembered position {},{} is on no display now; "
                    "opening centred",
                    placement.position->x, placement.position->y);
                placement.position.reset();
            }
        } else {
            spdlog::warn(
                "window: the remembered placement '{}' is not one (such as "
                "540x960@0,0); opening at {}",
                *remembered, ToText(placement));
        }
    }
    if (askedSize) placement.size = *askedSize;
    // The flag can only turn fullscreen on; without it a remembered fullscreen stays.
    if (askedFullscreen) placement.fullscreen = true;
    return placement;
}
