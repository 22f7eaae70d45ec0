/*
 * Checks where layout groups, size fitters and anchors put elements, and that a settled layout
 * isn't computed again without need. A table of group settings with expected rectangles covers
 * columns, rows and grids; further tests cover nested groups and a canvas in windows of different
 * shapes. The last fixture counts the passes of a column while a list of steps changes one thing
 * after another. After each step it forces a rebuild and compares, so that a pass left out can't
 * hide a stale layout.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/UiLayout.h"
#include "platform/widgets/VerticalLayoutGroup.h"

namespace {

class WidgetLayout : public widgettest::WidgetWorld {};

// Children are made 40x30 (the third with a LayoutElement preferring 60x50) in a 200x300 panel
// at (0, 0) with padding left 10, right 10, top 20, bottom 0; each case gives where their
// lower-left and upper-right corners end up.
struct LayoutCase {
    const char* name;
    void (*configure)(GameObject& panel);
    std::vector<UiRect> expected;
};

void Padded(LayoutGroup& group) {
    // Leaves 180 x 280 for the children: x from 10 to 190 and y from 0 to 280, filled from the
    // top.
    group.padding = {10, 10, 20, 0};
}

const LayoutCase layoutCases[] = {
    {"column",
     [](GameObject& panel) {
         // Each top is 30 + 5 below the one before: 280, 245 and 210. Sizes aren't controlled, so
         // the children stay 40 x 30.
         auto* g = panel.AddComponent<VerticalLayoutGroup>();
         Padded(*g);
         g->spacing = 5;
     },
     {{{10, 250}, {50, 280}}, {{10, 215}, {50, 245}}, {{10, 180}, {50, 210}}}},
    {"column, sizes controlled, width expanded, centred",
     [](GameObject& panel) {
         // A controlled height is the preferred one, and the first two children ask for none, so
         // they collapse to zero height at y 280 - 115 = 165.
         auto* g = panel.AddComponent<VerticalLayoutGroup>();
         Padded(*g);
         g->controlChildWidth = g->controlChildHeight = g->childForceExpandWidth = true;
         g->childAlignment = ChildAlignment::middleCenter;
         // 50 preferred in all of 280: 115 above and below
     },
     {{{10, 165}, {190, 165}}, {{10, 165}, {190, 165}}, {{10, 115}, {190, 165}}}},
    {"row, right-aligned, spaced",
     [](GameObject& panel) {
         // 40 + 10 + 40 + 10 + 60 = 160 of 180 are used, so the row starts at 10 + 20 = 30 and the
         // third slot is 130 to 190.
         auto* g = panel.AddComponent<HorizontalLayoutGroup>();
         Padded(*g);
         g->spacing = 10;
         g->childAlignment = ChildAlignment::upperRight;
         // the third keeps its 40 inside the 60 it asks for, at the right of it
     },
     {{{30, 250}, {70, 280}}, {{80, 250}, {120, 280}}, {{150, 250}, {190, 280}}}},
    {"row, widths forced to share",
     [](GameObject& panel) {
         auto* g = panel.AddComponent<HorizontalLayoutGroup>();
         Padded(*g);
         g->controlChildWidth = g->childForceExpandWidth = true;
         // 180 wide: preferred 0, 0, 60 plus 40 each of the spare 120
     },
     {{{10, 250}, {50, 280}}, {{50, 250}, {90, 280}}, {{90, 250}, {190, 280}}}},
    {"grid of two columns",
     [](GameObject& panel) {
         // The cell size replaces both the children's own size and the preferred one. The second
         // column starts at 10 + 50 + 10 = 70, and the third child wraps to a row whose top is 280
         // - 40 - 5 = 235.
         auto* g = panel.AddComponent<GridLayoutGroup>();
         Padded(*g);
         g->cellSize = {50, 40};
         g->spacing = {10, 5};
         g->constraint = GridConstraint::fixedColumnCount;
         g->constraintCount = 2;
     },
     {{{10, 240}, {60, 280}}, {{70, 240}, {120, 280}}, {{10, 195}, {60, 235}}}},
    {"grid, as many columns as fit, centred",
     [](GameObject& panel) {
         auto* g = panel.AddComponent<GridLayoutGroup>();
         Padded(*g);
         g->cellSize = {50, 40};
         g->childAlignment = ChildAlignment::upperCenter;
         // 180 inner holds three 50s: 30 spare, 15 a side
     },
     {{{25, 240}, {75, 280}}, {{75, 240}, {125, 280}}, {{125, 240}, {175, 280}}}},
};

TEST_F(WidgetLayout, GroupsPlaceTheirChildren) {
    for (const LayoutCase& c : layoutCases) {
        GameObject* panel = Box(canvas, c.name, {0, 0}, {200, 300});
        std::vector<GameObject*> children;
        for (int i = 0; i < 3; ++i) {
            // Starts outside the panel, at a place that no case expects, so a child that isn't
            // arranged fails the comparison.
            children.push_back(Box(panel, "Child" + std::to_string(i), {300, 300}, {340, 330}));
        }
        auto* preferring = children[2]->AddComponent<LayoutElement>();
        preferring->preferredWidth = 60;
        preferring->preferredHeight = 50;
        // Takes no slot: the expected rectangles leave no room for it, and it must stay at (5, 5).
        Box(panel, "Ignored", {5, 5}, {6, 6})->AddComponent<LayoutElement>()->ignoreLayout = true;
        c.configure(*panel);
        Frames(1);
        for (size_t i = 0; i < children.size(); ++i) {
            UiRect rect = RectOf(children[i]);
            EXPECT_EQ(rect.min, c.expected[i].min) << c.name << " child " << i;
            EXPECT_EQ(rect.max, c.expected[i].max) << c.name << " child " << i;
        }
        EXPECT_EQ(RectOf(panel->FindChild("Ignored")).min, glm::vec2(5, 5)) << c.name;
        panel->SetActive(false);
    }
}

TEST_F(WidgetLayout, NestedGroupsAndAFitterSettleInOneFrame) {
    // A column that fits its height, holding two rows that each hold two 30-high cells.
    GameObject* column = Box(canvas, "Column", {0, 0}, {200, 10});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    group->padding = {0, 0, 6, 6};
    // Fits the height alone, so the column keeps its width of 200. The heights of 10 here and 5 in
    // the rows don't match their contents, so the single frame has to size the rows before the
    // column can add them up.
    column->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::preferredSize;
    for (int r = 0; r < 2; ++r) {
        GameObject* row = Box(column, "Row" + std::to_string(r), {0, 0}, {200, 5});
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 2;
        auto* fit = row->AddComponent<ContentSizeFitter>();
        fit->verticalFit = fit->horizontalFit = FitMode::preferredSize;
        for (int c = 0; c < 2; ++c) Box(row, "Cell", {0, 0}, {20, 30});
    }
    Frames(1);
    EXPECT_EQ(RectOf(column).Size(), glm::vec2(200, 6 + 30 + 4 + 30 + 6));
    GameObject* second = column->FindChild("Row1");
    // 20 + 2 + 20 wide. This is the lower row, so its bottom edge is at the column's bottom
    // padding, 6.
    EXPECT_EQ(RectOf(second).Size(), glm::vec2(42, 30));
    EXPECT_EQ(RectOf(second).min, glm::vec2(0, 6));
    EXPECT_EQ(RectOf(second->Children()[1]).min, glm::vec2(22, 6));
}

TEST_F(WidgetLayout, TheCanvasCoversAnyWindowAndCornerElementsStayInTheirCorners) {
    GameObject* backdrop = world.CreateObject("Backdrop", canvas);
    auto* stretch = backdrop->AddComponent<RectTransform>();
    // Anchors in opposite corners with no extra size make the element as large as the canvas.
    stretch->anchorMin = {0, 0};
    stretch->anchorMax = {1, 1};
    stretch->sizeDelta = {0, 0};
    GameObject* corner = world.CreateObject("Corner", canvas);
    auto* rect = corner->AddComponent<RectTransform>();
    // With both anchors in the top-right corner the size is sizeDelta alone, and negative offsets
    // lead inwards.
    rect->anchorMin = rect->anchorMax = {1, 1};
    rect->anchoredPosition = {-60, -40};
    rect->sizeDelta = {100, 44};
    corner->AddComponent<Image>();
    corner->AddComponent<Button>()->onClick.push_back(widgettest::Call(receiver, "Mark", "corner"));
    const Canvas& layout = *canvas->GetComponent<Canvas>();

    for (glm::ivec2 window :
         {glm::ivec2(480, 800), glm::ivec2(1280, 720), glm::ivec2(1080, 2400)}) {
        SCOPED_TRACE(::testing::PrintToString(window));
        // No frame is run before the rectangles are read, so they have to follow the new size at
        // once.
        WorldInput().SetScreenSize(window);
        glm::vec2 screen(window);
        UiRect covered = RectOf(backdrop);
        EXPECT_EQ(layout.CanvasToScreen(covered.min, screen), glm::vec2(0, 0));
        EXPECT_NEAR(layout.CanvasToScreen(covered.max, screen).x, screen.x, 0.01f);
        EXPECT_NEAR(layout.CanvasToScreen(covered.max, screen).y, screen.y, 0.01f);
        // The button's centre is 60 x 40 canvas units in from the top-right corner.
        glm::vec2 centre = layout.CanvasToScreen(RectOf(corner).Center(), screen);
        float scale = layout.ScaleFactor(screen);
        EXPECT_NEAR(centre.x, screen.x - 60 * scale, 0.01f);
        EXPECT_NEAR(centre.y, screen.y - 40 * scale, 0.01f);
        // The tap is given in screen pixels, so a hit proves that input is mapped back to canvas
        // units by the same scale.
        Tap(centre);
    }
    EXPECT_EQ(log->calls, (std::vector<std::string>{"corner", "corner", "corner"}));
}

// A column that counts its passes.
class CountingColumn : public VerticalLayoutGroup {
public:
    static constexpr const char* className = "TestCountingColumn";
    int arranged = 0;
    // Counts, then lets the base class place the rows, so the layout still behaves as a plain
    // column.
    void Arrange() override {
        ++arranged;
        VerticalLayoutGroup::Arrange();
    }
};

// A column of three rows on a stretched panel, left to settle.
class SettledLayout : public widgettest::WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        panel = Box(canvas, "Panel", {0, 0}, {200, 300});
        column = panel->AddComponent<CountingColumn>();
        column->spacing = 5;
        for (int i = 0; i < 3; ++i) AddRow();
        // Lets the first passes finish, so that later counts come from the steps.
        Frames(3);
    }
    // The list keeps the order of creation, even when a step changes the order of the siblings.
    GameObject* AddRow() {
        GameObject* row = Box(panel, "Row" + std::to_string(rows.size()), {0, 0}, {40, 30});
        rows.push_back(row);
        return row;
    }
    std::vector<UiRect> Rects() const {
        std::vector<UiRect> rects;
        for (GameObject* row : rows) rects.push_back(RectOf(row));
        return rects;
    }

    GameObject* panel = nullptr;
    CountingColumn* column = nullptr;
    std::vector<GameObject*> rows;
};

// Compares without tolerance: a pass over unchanged input has to give the same numbers.
bool SameRects(const std::vector<UiRect>& a, const std::vector<UiRect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].min != b[i].min || a[i].max != b[i].max) return false;
    }
    return true;
}

TEST_F(SettledLayout, ASettledLayoutIsLeftAloneUntilSomethingItReadsChanges) {
    struct Step {
        const char* what;
        // A plain function pointer can't capture, so the step is handed the fixture and works on
        // its public members.
        void (*apply)(SettledLayout& test);
        bool relaysOut;
    };
    // The steps build on each other, so their order matters: showing a row undoes the hiding, and
    // dropping the height needs the LayoutElement added one step earlier.
    const Step steps[] = {
        {"nothing", [](SettledLayout&) {}, false},
        {"a row pressed (scaled) and slid by an animation",
         [](SettledLayout& t) {
             // Scale and animated offset must not affect the slot a row gets, so the column has no
             // reason to run.
             auto* rect = t.rows[0]->GetComponent<RectTransform>();
             rect->localScale = {0.9f, 0.9f};
             rect->animatedOffset = {5, 0};
         },
         false},
        {"the panel moved",
         [](SettledLayout& t) {
             // Rows are placed relative to the panel, so their positions stay valid when it moves.
             t.panel->GetComponent<RectTransform>()->anchoredPosition += glm::vec2(7, 0);
         },
         false},
        {"a row added", [](SettledLayout& t) { t.AddRow(); }, true},
        {"a row hidden", [](SettledLayout& t) { t.rows[1]->SetActive(false); }, true},
        {"a row shown again", [](SettledLayout& t) { t.rows[1]->SetActive(true); }, true},
        {"a row resized",
         [](SettledLayout& t) { t.rows[0]->GetComponent<RectTransform>()->sizeDelta.y = 60; },
         true},
        {"a row asking for a height",
         [](SettledLayout& t) { t.rows[2]->AddComponent<LayoutElement>()->preferredHeight = 45; },
         true},
        {"that height dropped",
         [](SettledLayout& t) { t.rows[2]->GetComponent<LayoutElement>()->SetEnabled(false); },
         true},
        {"a row moved by hand",
         [](SettledLayout& t) {
             // The column owns this position: it must notice the change and put the row back.
             t.rows[1]->GetComponent<RectTransform>()->anchoredPosition = {100, -100};
         },
         true},
        {"a row moved to the end",
         [](SettledLayout& t) {
             // Leaving and rejoining makes this the last child, so the other rows move up.
             t.rows[0]->SetParent(nullptr);
             t.rows[0]->SetParent(t.panel);
         },
         true},
        {"the spacing changed", [](SettledLayout& t) { t.column->spacing = 12; }, true},
        {"the padding changed", [](SettledLayout& t) { t.column->padding.top = 9; }, true},
        {"the panel resized",
         [](SettledLayout& t) {
             t.panel->GetComponent<RectTransform>()->sizeDelta = {200, 200};
             t.column->childAlignment = ChildAlignment::lowerLeft;
         },
         true},
        {"nothing again", [](SettledLayout&) {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Read anew for each step, as the rebuild below can add to the count too.
        int before = column->arranged;
        step.apply(*this);
        Frames(3);
        // Where a change is expected, several passes in the three frames are fine; otherwise not
        // even one may run.
        EXPECT_EQ(column->arranged > before, step.relaysOut);
        // Whatever happened, the rows are where a fresh pass puts them.
        std::vector<UiRect> laidOut = Rects();
        UiLayout::Rebuild(*panel);
        EXPECT_TRUE(SameRects(Rects(), laidOut));
    }
}

}  // namespace
