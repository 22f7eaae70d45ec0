#pragma once
// What an interface element does with the primary pointer. Components that react to presses
// (Button, Slider, ScrollRect, TouchArea) inherit this next to their Component<T> base; the
// UiEventSystem finds the topmost element under the pointer and delivers to the nearest handler
// on it or above it. Positions are in reference units of the element's canvas (y up).
#include <glm/vec2.hpp>

class Canvas;

struct PointerEvent {
    glm::vec2 position{0.0f};        // where the pointer is now, canvas units
    glm::vec2 delta{0.0f};           // how far it moved since the previous frame, canvas units
    glm::vec2 pressPosition{0.0f};   // where the press began, canvas units
    glm::vec2 screenPosition{0.0f};  // where it is now, screen pixels (origin lower-left)
    bool overPressed = false;        // the pointer is over the element the press began on
    const Canvas* canvas = nullptr;  // the canvas the press landed on
};

class PointerHandler {
public:
    virtual ~PointerHandler();

    // The frame the press lands on this element (or on one of its children without a handler).
    virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
    // Every later frame the press lasts, moved or not.
    virtual void OnPointerHold(const PointerEvent& event) { (void)event; }
    // The frame the press ends, wherever the pointer is then.
    virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
    // After OnPointerUp, when the press ends over the element it began on and no drag began.
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }

    // Handlers that drag (sliders, scroll views) say so: once the pointer has moved past the
    // drag threshold the nearest of them gets the drag, and the press no longer clicks.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& event) { (void)event; }
    virtual void OnDrag(const PointerEvent& event) { (void)event; }
    virtual void OnEndDrag(const PointerEvent& event) { (void)event; }
};
