#pragma once
// The place of an interface element inside its parent's rectangle, in the canvas's reference
// units (see Canvas): anchors (fractions of the parent's rect), a pivot (fraction of its own),
// the anchored position of the pivot from the anchor point, and the size added to the anchors'
// span. The object's Transform is not used for interface layout.
//
// Animations move an element with the numbers "offset.x" and "offset.y" (reference units, added
// to the anchored position, so a clip slides a panel in wherever the game placed it) and
// "scale", "scale.x", "scale.y" (the rect's localScale).
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Behaviour.h"

struct UiRect {
    glm::vec2 min{0.0f};  // lower-left corner, reference units, y up
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

class RectTransform : public Component<RectTransform>, public AnimatedProperties {
public:
    static constexpr const char* className = "RectTransform";

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 localScale{1.0f};      // scales the drawn rect about the pivot (pulses, pops)
    glm::vec2 animatedOffset{0.0f};  // added to anchoredPosition; animations own it

    void Reflect(FieldVisitor& v) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;

    // This element's rect inside a parent rect (reference units).
    UiRect RectIn(const UiRect& parent) const;
    // This element's rect in its canvas (reference units), through the chain of parents; an
    // element with no RectTransform above it sits in the whole canvas.
    UiRect CanvasRect() const;
    // The same before this element's own localScale (its parents' still apply): the box a label
    // lays its lines out in while a pulse scales what it draws.
    UiRect UnscaledCanvasRect() const;
    // The size the rect has, in reference units.
    glm::vec2 Size() const { return CanvasRect().Size(); }

private:
    UiRect RectIn(const UiRect& parent, glm::vec2 scale) const;
    UiRect ParentCanvasRect() const;
};
