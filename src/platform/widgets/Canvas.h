#pragma once
// The root of a screen of interface elements, laid out in reference units: the canvas scales the
// reference size (the game's own, set at start-up: see DefaultReferenceResolution) to the
// window, matching width and height by `matchWidthOrHeight` (0 width, 1 height), and its rect
// is the whole window at that scale. On a window of the reference shape the rect is the
// reference size; on a taller or wider one it is a little taller or wider, so what is anchored
// to an edge or corner stays there and full-screen backdrops cover the window. Higher
// sortingOrder draws later (on top); among equal ones the canvas enabled later draws on top.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/render/RenderRegistry.h"

class Canvas : public Component<Canvas>, public RenderListEntry {
public:
    static constexpr const char* className = "Canvas";

    // The reference size new canvases start with, and the size of an element outside any canvas:
    // the game sets its own at start-up, before content loads; until then 1280x720.
    static glm::vec2 DefaultReferenceResolution();
    // Takes `size` as the default; a size that is not positive and finite is logged and ignored.
    static void SetDefaultReferenceResolution(glm::vec2 size);

    glm::vec2 referenceResolution = DefaultReferenceResolution();
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    void Reflect(FieldVisitor& v) override;

    glm::vec2 ReferenceSize() const { return referenceResolution; }
    // Pixels per reference unit for a screen of that many pixels.
    float ScaleFactor(glm::vec2 screen) const;
    // The canvas's rect (from the origin) in reference units on a screen of that many pixels.
    glm::vec2 Size(glm::vec2 screen) const { return screen / ScaleFactor(screen); }
    // The same on its world's screen (the world's Input::ScreenSize).
    glm::vec2 Size() const;
    // A screen position (pixels, origin lower-left) in reference units, and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint, glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint, glm::vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
