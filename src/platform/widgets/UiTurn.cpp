/*
 * Builds an element's turn from its local z rotation and its rect, and nests turns so that a point
 * passes through the inner one first.
 */
#include "platform/widgets/UiTurn.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/widgets/RectTransform.h"

UiTurn UiTurn::Then(const UiTurn& inner) const {
    return {rotation * inner.rotation, rotation * inner.offset + offset};
}

UiTurn UiTurn::Own(const GameObject& element) {
    const Transform& transform = element.GetTransform();
    if (transform.LocalRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) return {};
    const auto* rect = element.GetComponent<RectTransform>();
    if (!rect) return {};
    float angle = glm::radians(transform.LocalEulerAngles().z);
    if (angle == 0.0f) return {};
    float c = std::cos(angle), s = std::sin(angle);
    UiTurn turn;
    turn.rotation = glm::mat2(c, s, -s, c);  // counter-clockwise, y up
    UiRect area = rect->CanvasRect();
    glm::vec2 pivot = area.min + area.Size() * rect->pivot;
    // Chosen so the pivot stays put: a quarter turn takes pivot (10, 0) to (0, 10), so the offset
    // is (10, -10).
    turn.offset = pivot - turn.rotation * pivot;
    return turn;
}
