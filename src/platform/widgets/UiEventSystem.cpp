/*
 * Turns mouse and touch state into a single press that runs from Press through Hold to Release.
 * BeforeFrame either carries on the current press or looks for a new one. Press picks the handlers
 * with Raycast and HandlerFor and keeps them in Refs, and the later steps send to those same
 * handlers wherever the pointer goes; only the click depends on what is under it at the end.
 * Movement is measured from lastScreen, so Hold and Release build their event before updating it,
 * while Press sets it first and gets a zero delta.
 */
#include "platform/widgets/UiEventSystem.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TouchArea.h"

UiEventSystem::UiEventSystem() {
    canvases.reserve(16);
}

void UiEventSystem::BeforeFrame(World& world) {
    const Input& input = world.Services().Get<Input>();
    glm::vec2 position(0.0f);
    if (pressing) {
        if (ReadHold(input, position)) {
            Hold(world, position);
            return;
        }
        Release(world, position);
    }
    // Another finger may have come down in the frame the last one lifted.
    if (ReadPress(input, position)) Press(world, position);
}

// Touches are looked at before the mouse, so a new touch wins when both start in one frame. The
// source and finger stored here are what ReadHold follows until the press ends.
bool UiEventSystem::ReadPress(const Input& input, glm::vec2& position) {
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (touch.phase != TouchPhase::began) continue;
        source = Source::touch;
        fingerId = touch.fingerId;
        position = touch.position;
        return true;
    }
    if (input.GetMouseButtonDown(0)) {
        source = Source::mouse;
        fingerId = -1;
        position = input.MousePosition();
        return true;
    }
    return false;
}

bool UiEventSystem::ReadHold(const Input& input, glm::vec2& position) {
    if (source == Source::mouse) {
        position = input.MousePosition();
        return input.GetMouseButton(0);
    }
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (touch.fingerId != fingerId) continue;
        position = touch.position;
        // The position is filled in even on the frame the finger lifts, so Release gets the true
        // end point.
        return touch.phase != TouchPhase::ended;
    }
    position = lastScreen;  // the finger went without an end: release where it was last
    return false;
}

void UiEventSystem::Press(World& world, glm::vec2 screen) {
    Canvas* canvas = nullptr;
    GameObject* hit = Raycast(world, screen, &canvas);
    // Set even when nothing was hit: the pointer is then taken until it lifts, and a press that
    // began on empty space cannot slide onto a button and press it.
    pressing = true;
    dragging = false;
    pressScreen = lastScreen = screen;
    pressCanvas.Reset(canvas);
    pressTarget.Reset(HandlerFor(hit, false));
    // This may be a different handler from the press target: with a button inside a dragging
    // container, the button gets the press and the container gets the drag.
    dragTarget.Reset(HandlerFor(hit, true));
    pressedObject.Reset(pressTarget ? &pressTarget->GetGameObject() : nullptr);
    clickable = static_cast<bool>(pressTarget);
    if (!pressTarget && !dragTarget) return;
    PointerEvent event = MakeEvent(world, screen);
    event.overPressed = true;
    Deliver(pressTarget, &PointerHandler::OnPointerDown, event);
}

void UiEventSystem::Hold(World& world, glm::vec2 screen) {
    if (!pressTarget && !dragTarget) {
        lastScreen = screen;
        return;
    }
    PointerEvent event = MakeEvent(world, screen);
    // Compared before lastScreen is overwritten on the next line, otherwise the pointer would
    // never count as moved.
    bool moved = screen != lastScreen;
    lastScreen = screen;
    Deliver(pressTarget, &PointerHandler::OnPointerHold, event);
    // The distance is taken from the press point, not from the last frame, so slow movement adds
    // up. At a threshold of 10, an offset of (6, 8) is exactly 10 and starts nothing, while (8, 8)
    // is about 11.3 and does. The frame that crosses it sends OnBeginDrag and then OnDrag with the
    // same event.
    if (!dragging && dragTarget && glm::distance(screen, pressScreen) > dragThreshold) {
        dragging = true;
        clickable = false;
        Deliver(dragTarget, &PointerHandler::OnBeginDrag, event);
    }
    if (dragging && moved) Deliver(dragTarget, &PointerHandler::OnDrag, event);
}

void UiEventSystem::Release(World& world, glm::vec2 screen) {
    pressing = false;
    if (pressTarget || dragTarget) {
        PointerEvent event = MakeEvent(world, screen);
        lastScreen = screen;
        Deliver(pressTarget, &PointerHandler::OnPointerUp, event);
        if (dragging) Deliver(dragTarget, &PointerHandler::OnEndDrag, event);
        // overPressed was worked out before OnPointerUp ran, so an element that its own handler
        // moves there still gets its click.
        if (clickable && event.overPressed)
            Deliver(pressTarget, &PointerHandler::OnPointerClick, event);
    }
    dragging = false;
    clickable = false;
    pressTarget.Reset();
    dragTarget.Reset();
    pressedObject.Reset();
    pressCanvas.Reset();
}

PointerEvent UiEventSystem::MakeEvent(World& world, glm::vec2 screen) {
    PointerEvent event;
    glm::vec2 screenSize(world.Services().Get<Input>().ScreenSize());
    const Canvas* canvas = pressCanvas.Get();
    event.canvas = canvas;
    event.screenPosition = screen;
    if (canvas) {
        event.position = canvas->ScreenToCanvas(screen, screenSize);
        event.pressPosition = canvas->ScreenToCanvas(pressScreen, screenSize);
        // A difference needs only the scale, not the canvas origin: at 2 pixels a unit, a move of
        // 10 pixels is a delta of 5 units. Without a canvas the event stays in pixels.
        event.delta = (screen - lastScreen) / canvas->ScaleFactor(screenSize);
    } else {
        event.position = screen;
        event.pressPosition = pressScreen;
        event.delta = screen - lastScreen;
    }
    // Over the pressed element: the topmost hit now is it or one of its children.
    GameObject* pressed = pressedObject.Get();
    if (pressed) {
        GameObject* hit = Raycast(world, screen);
        event.overPressed = hit && (hit == pressed || hit->IsDescendantOf(*pressed));
    }
    return event;
}

void UiEventSystem::Deliver(const Ref<Behaviour>& target,
                            void (PointerHandler::*hook)(const PointerEvent&),
                            const PointerEvent& event) {
    Behaviour* behaviour = target.Get();
    // Checked again at every delivery, since an earlier hook may have destroyed or disabled the
    // handler in the middle of a press; the event is then dropped.
    if (!behaviour || !behaviour->IsActiveAndEnabled()) return;
    if (auto* handler = dynamic_cast<PointerHandler*>(behaviour)) (handler->*hook)(event);
}

Behaviour* UiEventSystem::HandlerFor(GameObject* object, bool dragOnly) {
    for (GameObject* at = object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // A disabled handler does not stop the search, which goes on to the object's other
            // components and then to its parents.
            if (!handler || !component->IsActiveAndEnabled()) continue;
            if (!dragOnly || handler->HandlesDrag()) return component.get();
        }
    }
    return nullptr;
}

GameObject* UiEventSystem::Raycast(World& world, glm::vec2 screenPoint, Canvas** canvasOut,
                                   glm::vec2* canvasPoint) {
    world.Services().Get<CanvasRegistry>().CollectRoots(canvases);
    glm::vec2 screenSize(world.Services().Get<Input>().ScreenSize());
    // Walked from the back because the renderer draws the same list from the front, so the last
    // canvas is the one on top.
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        glm::vec2 point = canvas->ScreenToCanvas(screenPoint, screenSize);
        if (GameObject* hit = HitTree(canvas->GetGameObject(), point)) {
            if (canvasOut) *canvasOut = canvas;
            if (canvasPoint) *canvasPoint = point;
            return hit;
        }
    }
    // On a miss the canvas is cleared but canvasPoint keeps whatever the caller had in it.
    if (canvasOut) *canvasOut = nullptr;
    return nullptr;
}

// Runs in the reverse of drawing order: the last child first, and the object itself only after all
// its children. An object's own rect does not limit its children, so a child that sticks out of
// its parent can still be hit; only a mask cuts off a whole subtree.
GameObject* UiEventSystem::HitTree(GameObject& object, glm::vec2 point) const {
    if (!object.ActiveInHierarchy()) return nullptr;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->Enabled() && rect) {
        if (!mask->ClipRect().Contains(point)) return nullptr;
    }
    const std::vector<GameObject*>& children = object.Children();
    for (size_t i = children.size(); i-- > 0;) {
        if (GameObject* hit = HitTree(*children[i], point)) return hit;
    }
    if (rect && IsTarget(object) && rect->CanvasRect().Contains(point)) return &object;
    return nullptr;
}

bool UiEventSystem::IsTarget(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            // A graphic with raycastTarget off does not settle the answer: the loop goes on, and a
            // TouchArea on the same object still makes it a target.
            if (graphic->raycastTarget) return true;
        } else if (dynamic_cast<const TouchArea*>(component.get())) {
            return true;
        }
    }
    return false;
}
