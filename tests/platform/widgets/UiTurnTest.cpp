// How an element is turned where it is drawn: about its own pivot, counter-clockwise by its
// rotation about z, inside the turns of the elements above it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "WidgetTestSupport.h"
#include "platform/widgets/UiTurn.h"

namespace {

using widgettest::WidgetWorld;

class UiTurnTest : public WidgetWorld {};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f)
        << what << ": " << actual.x << ", " << actual.y;
}

TEST_F(UiTurnTest, AnArrowPointingLeftTurnsToEachWayAboutItsPivot) {
    // 40 wide, 20 high, its pivot in its middle at (120, 110).
    GameObject* arrow = Box(canvas, "Arrow", {100, 100}, {140, 120});
    arrow->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    arrow->GetComponent<RectTransform>()->anchoredPosition = {120, 110};
    EXPECT_TRUE(UiTurn::Own(*arrow).IsIdentity());

    const glm::vec2 middle{120, 110}, tip{100, 110};  // the point of an arrow pointing left
    struct Case {
        float degrees;
        glm::vec2 tipGoesTo;
    };
    for (const Case& c : {Case{180, {140, 110}}, Case{270, {120, 130}}, Case{90, {120, 90}}}) {
        arrow->GetTransform().SetLocalEulerAngles({0, 0, c.degrees});
        UiTurn turn = UiTurn::Own(*arrow);
        ExpectNear(turn.Apply(middle), middle, "the pivot stays");
        ExpectNear(turn.Apply(tip), c.tipGoesTo, "the tip");
    }
}

TEST_F(UiTurnTest, AChildTurnsInsideItsParentsTurn) {
    GameObject* panel = Box(canvas, "Panel", {0, 0}, {200, 200});  // pivot at its corner
    GameObject* child = Box(panel, "Child", {100, 0}, {120, 20});  // pivot at (100, 0)
    panel->GetTransform().SetLocalEulerAngles({0, 0, 90});
    child->GetTransform().SetLocalEulerAngles({0, 0, 90});
    UiTurn turn = UiTurn::Own(*panel).Then(UiTurn::Own(*child));
    // The child's far corner (120, 20): a quarter turn about (100, 0) to (80, 20), then another
    // about the origin to (-20, 80).
    ExpectNear(turn.Apply({120, 20}), {-20, 80}, "the child's corner");
    // Tilted about x only: drawn flat, as before.
    child->GetTransform().SetLocalEulerAngles({30, 0, 0});
    EXPECT_TRUE(UiTurn::Own(*child).IsIdentity());
}

}  // namespace
