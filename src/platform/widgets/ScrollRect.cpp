/*
 * Moves the content by writing its anchoredPosition: from the pointer's distance to the press
 * during a drag, and from velocity in LateUpdate otherwise. Both paths ask OffsetFor how much of
 * the viewport would be left uncovered, and the movement type decides whether that is removed,
 * resisted or sprung back. While dragging, LateUpdate measures velocity, which the inertia or
 * spring step takes over once the drag ends.
 */
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Mathf.h"
#include "platform/widgets/UiLayout.h"

namespace {

// Resistance past an edge: the farther out, the less the content follows.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    float magnitude = std::abs(overStretch);
    // Levels off towards viewSize and keeps the sign of the stretch: with a view of 100, a stretch
    // of 100 gives about 35 and one of 200 about 52.
    return (1.0f - 1.0f / (magnitude * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// Decay by a factor only approaches zero, so speeds below this are cut to a full stop.
constexpr float stopSpeed = 1.0f;  // canvas units per second

}  // namespace

void ScrollRect::Reflect(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

void ScrollRect::DeclareMethods(MethodTable<ScrollRect>& table) {
    table.Add("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return view;
    return GetGameObject().GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::OffsetFor(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    RectTransform* moving = content.Get();
    RectTransform* view = View();
    // A zero offset means no correction, so unrestricted movement passes through the callers
    // unchanged.
    if (!moving || !view || movementType == MovementType::unrestricted) return offset;
    UiRect viewRect = view->CanvasRect();
    UiRect bounds = moving->CanvasRect();
    bounds.min += delta;
    bounds.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        // Content smaller than the view is treated as view-sized around its pivot.
        float shortBy = viewRect.Size()[axis] - bounds.Size()[axis];
        if (shortBy > 0.0f) {
            // A content of 40 at 60..100 in a view of 0..100 with pivot 1 is 60 short: min drops
            // to 0, max stays at 100, and no offset results.
            bounds.min[axis] -= shortBy * moving->pivot[axis];
            bounds.max[axis] += shortBy * (1.0f - moving->pivot[axis]);
        }
        // After the widening the bounds are at least as large as the view, so at most one edge can
        // be uncovered.
        if (bounds.min[axis] > viewRect.min[axis]) {
            offset[axis] = viewRect.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < viewRect.max[axis]) {
            offset[axis] = viewRect.max[axis] - bounds.max[axis];
        }
    }
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    RectTransform* moving = content.Get();
    if (!moving) return;
    UiLayout::Rebuild(moving->GetGameObject());
    dragging = true;
    velocity = glm::vec2(0.0f);
    // Starting from the press point makes the first OnDrag include the distance covered before the
    // drag began.
    pointerStart = event.pressPosition;  // catch up with the pointer
    contentStart = moving->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* moving = content.Get();
    RectTransform* view = View();
    if (!dragging || !moving || !view) return;
    glm::vec2 position = moving->anchoredPosition;
    glm::vec2 pointerDelta = event.position - pointerStart;
    for (int axis = 0; axis < 2; ++axis) {
        // Measured from the start of the drag, not from the last frame, so edge corrections do not
        // pile up.
        if (Moves(axis)) position[axis] = contentStart[axis] + pointerDelta[axis];
    }
    // OffsetFor reads the content where it stands now, so it is given only the step still to be
    // made.
    glm::vec2 offset = OffsetFor(position - moving->anchoredPosition);
    glm::vec2 viewSize = view->CanvasRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0.0f) continue;
        if (movementType == MovementType::clamped) {
            position[axis] += offset[axis];
        } else if (movementType == MovementType::elastic) {
            // The offset brings the content back to the edge and the rubber part lets it out
            // again: pulled 100 past the edge of a view of 100, it shows about 35 past it.
            position[axis] += offset[axis] - RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    moving->anchoredPosition = position;
}

// The velocity is kept, so the next LateUpdate carries the motion on.
void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* moving = content.Get();
    if (!moving) return;
    UiLayout::Rebuild(moving->GetGameObject());
    float dt = Time().unscaledDeltaTime;
    // The drag speed below divides by dt, so a frame without time is skipped.
    if (dt <= 0.0f) return;
    glm::vec2 position = moving->anchoredPosition;
    if (!dragging) {
        glm::vec2 offset = OffsetFor(glm::vec2(0.0f));
        for (int axis = 0; axis < 2; ++axis) {
            if (!Moves(axis)) {
                velocity[axis] = 0.0f;
                continue;
            }
            // Past an edge the spring takes precedence over inertia, and it pulls the content back
            // even with inertia off.
            if (movementType == MovementType::elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < stopSpeed ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 100 falls to about 37 after half a second and 13.5 after a whole one.
                velocity[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::abs(velocity[axis]) < stopSpeed) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::clamped) {
            // The inertia step may have crossed an edge, so the new position is checked again and
            // the speed dropped on the axis that hit.
            glm::vec2 over = OffsetFor(position - moving->anchoredPosition);
            position += over;
            for (int axis = 0; axis < 2; ++axis) {
                if (over[axis] != 0.0f) velocity[axis] = 0.0f;
            }
        }
        moving->anchoredPosition = position;
    } else if (inertia) {
        // While dragging, the speed the content follows the pointer with, smoothed.
        glm::vec2 current = (position - previousPosition) / dt;
        // A frame of 0.02 s closes a fifth of the gap; the cap at 1 stops long frames from
        // overshooting.
        velocity += (current - velocity) * std::min(dt * 10.0f, 1.0f);
    }
    // Recorded outside drags too, so the first speed measured in a drag spans one step only.
    previousPosition = moving->anchoredPosition;
}
