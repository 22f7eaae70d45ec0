#pragma once
// The root of a screen of interface elements, laid out in reference units: the canvas scales the
// reference size (the game's own, set at start-up: see DefaultReferenceResolution) by the
// smaller of the window's width and height ratios to it, so the whole reference area fits in any
// window, and its rect is the whole window at that scale. On a window of the reference shape the
// rect is the reference size; on a taller or wider one (a landscape desktop window) it is taller
// or wider, with the reference area in its middle: what is centred stays in the middle, what is
// anchored to an edge or corner stays at the window's edge or corner, and full-screen backdrops
// cover the window. Higher sortingOrder draws later (on top); among equal ones the canvas enabled
// later draws on top.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/render/RenderRegistry.h"
#include "platform/widgets/RectTransform.h"

class Canvas : public Component<Canvas>, public RenderListEntry {
public:
    static constexpr const char* className = "Canvas";

    // The reference size new canvases start with, and the size of an element outside any canvas:
    // the game sets its own at start-up, before content loads; until then 1280x720.
    static glm::vec2 DefaultReferenceResolution();
    // Takes `size` as the default; a size that is not positive and finite is logged and ignored.
    static void SetDefaultReferenceResolution(glm::vec2 size);

    glm::vec2 referenceResolution = DefaultReferenceResolution();
    int sortingOrder = 0;

    void Reflect(FieldVisitor& v) override;

    glm::vec2 ReferenceSize() const { return referenceResolution; }
    // Pixels per reference unit for a screen of that many pixels: the largest scale at which the
    // reference area fits whole; 0 on a screen without area (a minimised window).
    float ScaleFactor(glm::vec2 screen) const;
    // The canvas's rect (from the origin) in reference units on a screen of that many pixels.
    glm::vec2 Size(glm::vec2 screen) const;
    // The same on its world's screen (the world's Input::ScreenSize).
    glm::vec2 Size() const;
    // The reference area inside that rect, centred: where content laid out for the reference
    // size is whole.
    UiRect ReferenceArea(glm::vec2 screen) const;
    // A screen position (pixels, origin lower-left) in reference units, and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint, glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint, glm::vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
