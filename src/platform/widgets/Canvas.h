#pragma once
// The root of a screen of interface elements. Its children lay out on the reference size
// (480x800 for the game's screens); the canvas scales that to the window, matching width and
// height by `matchWidthOrHeight` (0 width, 1 height), and centres what does not fill it.
// Higher sortingOrder draws later (on top).
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

class Canvas : public Component<Canvas> {
public:
    static constexpr const char* className = "Canvas";

    glm::vec2 referenceResolution{480.0f, 800.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    void Reflect(FieldVisitor& v) override;

    glm::vec2 ReferenceSize() const { return referenceResolution; }
    // Pixels per reference unit for a screen of that many pixels.
    float ScaleFactor(glm::vec2 screen) const;
    // Where the reference area's lower-left corner lands on that screen, in pixels.
    glm::vec2 Offset(glm::vec2 screen) const;
    // A screen position (pixels, origin lower-left) in reference units, and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint, glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint, glm::vec2 screen) const;
};
