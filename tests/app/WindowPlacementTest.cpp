// Where the game's window opens: fitted to the display at first, then where the player left it,
// as long as that is still on a display.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace {

using Placement = Window::Placement;

// One display at the origin whose panels take `panel` points at the bottom.
std::vector<Window::Display> OneDisplay(int width, int height, int panel = 0) {
    return {{{0, 0, width, height}, {0, 0, width, height - panel}}};
}

Placement At(glm::ivec2 size, std::optional<glm::ivec2> position, bool fullscreen = false) {
    Placement placement;
    placement.size = size;
    placement.position = position;
    placement.fullscreen = fullscreen;
    return placement;
}

void ExpectSame(const Placement& actual, const Placement& expected) {
    EXPECT_EQ(actual.size, expected.size);
    EXPECT_EQ(actual.position, expected.position);
    EXPECT_EQ(actual.fullscreen, expected.fullscreen);
}

TEST(WindowPlacementTest, FitsAPortraitWindowToTheUsableDisplay) {
    struct Case {
        glm::ivec2 usable;
        glm::ivec2 window;
    };
    const Case cases[] = {
        {{1366, 768}, {389, 691}},     // a small laptop: 540x960 would not fit
        {{1366, 740}, {375, 666}},     // the same with a panel
        {{1920, 1080}, {547, 972}},    // a full-HD monitor
        {{1920, 1040}, {527, 936}},    // with a task bar
        {{3840, 2160}, {1094, 1944}},  // 4K
        {{1080, 1920}, {972, 1728}},   // a portrait monitor, just wide enough
        {{400, 2000}, {360, 640}},     // very narrow
        {{0, 0}, {540, 960}},          // SDL could not say: the layout's own size
    };
    for (const Case& fit : cases) {
        SCOPED_TRACE(std::to_string(fit.usable.x) + "x" + std::to_string(fit.usable.y));
        EXPECT_EQ(WindowPlacement::FitToDisplay(fit.usable), fit.window);
    }
}

TEST(WindowPlacementTest, RemembersPlacementsAsTextAndRefusesGarbledText) {
    const Placement placements[] = {
        At({389, 691}, glm::ivec2(488, 38)),
        At({540, 960}, glm::ivec2(-1200, -30), true),  // on a display left of the primary
        At({600, 1000}, std::nullopt),
        At({64, 16384}, std::nullopt, true),
    };
    for (const Placement& placement : placements) {
        std::string text = WindowPlacement::ToText(placement);
        SCOPED_TRACE(text);
        std::optional<Placement> read = WindowPlacement::FromText(text);
        ASSERT_TRUE(read);
        ExpectSame(*read, placement);
    }
    EXPECT_EQ(WindowPlacement::ToText(placements[1]), "540x960@-1200,-30 fullscreen");

    for (const char* garbled :
         {"", "banana", "540x", "x960", "540x960@", "540x960@10", "540x960@10,", "540x960@a,b",
          "540x960 windowed", "0x960", "540x99999", "-540x960", "540x960@1,2,3", " fullscreen",
          "540x960@99999999999,0"}) {
        EXPECT_FALSE(WindowPlacement::FromText(garbled)) << "'" << garbled << "'";
    }
}

TEST(WindowPlacementTest, APositionCountsAsOnADisplayWhenEnoughOfTheWindowIsThere) {
    // The primary display and one to its left, as a laptop with a monitor beside it.
    const std::vector<Window::Display> displays = {
        {{0, 0, 1366, 768}, {0, 0, 1366, 740}},
        {{-1920, 0, 1920, 1080}, {-1920, 0, 1920, 1080}},
    };
    struct Case {
        std::optional<glm::ivec2> position;
        bool onDisplay;
    };
    const Case cases[] = {
        {std::nullopt, true},                 // centred
        {glm::ivec2(488, 38), true},          // on the primary display
        {glm::ivec2(-1500, 300), true},       // on the one to its left
        {glm::ivec2(1366 - 48, 0), true},     // just enough to grab
        {glm::ivec2(1366 - 47, 0), false},    // too little left to see
        {glm::ivec2(-2100, 0), true},         // half off the left display
        {glm::ivec2(-2500 - 390, 0), false},  // where a display used to be
        {glm::ivec2(100, 1080 - 10), false},  // below everything
        {glm::ivec2(5000, 5000), false},
    };
    for (const Case& place : cases) {
        Placement placement = At({400, 700}, place.position);
        SCOPED_TRACE(WindowPlacement::ToText(placement));
        EXPECT_EQ(WindowPlacement::IsOnSomeDisplay(placement, displays), place.onDisplay);
    }
}

TEST(WindowPlacementTest, ChoosesTheRememberedPlacementOrFallsBackToTheFittedOne) {
    const std::vector<Window::Display> laptop = OneDisplay(1366, 768);
    const Placement fitted = At({389, 691}, std::nullopt);
    struct Case {
        const char* what;
        std::optional<std::string> remembered;
        std::optional<glm::ivec2> askedSize;
        bool askedFullscreen;
        Placement chosen;
    };
    const Case cases[] = {
        {"first launch", std::nullopt, std::nullopt, false, fitted},
        {"where it was left", "400x600@10,20", std::nullopt, false,
         At({400, 600}, glm::ivec2(10, 20))},
        {"left fullscreen", "400x600@10,20 fullscreen", std::nullopt, false,
         At({400, 600}, glm::ivec2(10, 20), true)},
        {"garbled", "450 by 800", std::nullopt, false, fitted},
        {"an integer where text belongs", "7", std::nullopt, false, fitted},
        {"off every display", "400x600@3000,20", std::nullopt, false, At({400, 600}, std::nullopt)},
        {"left on a bigger monitor", "547x972@10,20", std::nullopt, false, fitted},
        {"a size asked for", "400x600@10,20", glm::ivec2(300, 500), false,
         At({300, 500}, glm::ivec2(10, 20))},
        {"fullscreen asked for", std::nullopt, std::nullopt, true,
         At({389, 691}, std::nullopt, true)},
    };
    for (const Case& choice : cases) {
        SCOPED_TRACE(choice.what);
        ExpectSame(WindowPlacement::Choose(choice.remembered, choice.askedSize,
                                           choice.askedFullscreen, laptop),
                   choice.chosen);
    }
    // With no display reported at all, the window still gets the layout's size.
    ExpectSame(WindowPlacement::Choose(std::nullopt, std::nullopt, false, {}),
               At({540, 960}, std::nullopt));
}

}  // namespace
