#pragma once
// Delivers the primary pointer (mouse button 0, or the first finger down) to interface
// elements. Added to a world as a FrameSystem right after its InputSystem, it reads the world's
// Input at the start of each frame, so handlers run before the frame's Updates:
//
//   press    the topmost element under the pointer is found (canvases by sortingOrder, within
//            one later siblings and children over earlier ones; only active objects with an
//            enabled Graphic whose raycastTarget is on, or an enabled TouchArea; an element
//            outside an enclosing Mask's rect is not hit) and the nearest PointerHandler on it
//            or above it gets OnPointerDown
//   hold     every later frame of the press: OnPointerHold; once the pointer has moved farther
//            than dragThreshold pixels, the nearest handler that HandlesDrag gets OnBeginDrag,
//            then OnDrag on each move, and the press can no longer click
//   release  OnPointerUp (and OnEndDrag); OnPointerClick when the pointer is still over the
//            pressed element and no drag began
//
// One press at a time; other fingers are ignored. Steady frames allocate nothing.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/PointerHandler.h"

class Input;

class UiEventSystem : public FrameSystem {
public:
    UiEventSystem();

    float dragThreshold = 10.0f;  // screen pixels

    void BeforeFrame(World& world) override;

    // The topmost element hit at a screen point (nullptr over nothing), with the canvas it
    // belongs to and the point in that canvas's units.
    GameObject* Raycast(World& world, glm::vec2 screenPoint, Canvas** canvas = nullptr,
                        glm::vec2* canvasPoint = nullptr);
    // The nearest enabled handler on `object` or above it; with `dragOnly` one that drags.
    static Behaviour* HandlerFor(GameObject* object, bool dragOnly);

    bool Pressing() const { return pressing; }
    // The handler the current press went to (nullptr when none, or when not pressing).
    Behaviour* PressedHandler() const { return pressTarget.Get(); }

private:
    enum class Source { mouse, touch };

    bool ReadPress(const Input& input, glm::vec2& position);
    bool ReadHold(const Input& input, glm::vec2& position);
    void Press(World& world, glm::vec2 screen);
    void Hold(World& world, glm::vec2 screen);
    void Release(World& world, glm::vec2 screen);
    PointerEvent MakeEvent(World& world, glm::vec2 screen);
    GameObject* HitTree(GameObject& object, glm::vec2 point) const;
    static bool IsTarget(const GameObject& object);
    static void Deliver(const Ref<Behaviour>& target,
                        void (PointerHandler::*hook)(const PointerEvent&),
                        const PointerEvent& event);

    std::vector<Canvas*> canvases;
    bool pressing = false;
    Source source = Source::mouse;
    int fingerId = -1;
    bool dragging = false;
    bool clickable = false;
    Ref<Behaviour> pressTarget;
    Ref<Behaviour> dragTarget;
    Ref<GameObject> pressedObject;  // the handler's object
    Ref<Canvas> pressCanvas;
    glm::vec2 pressScreen{0.0f};
    glm::vec2 lastScreen{0.0f};
};
