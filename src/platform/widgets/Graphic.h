#pragma once
// The base of interface elements that draw (images, labels): a colour, whether pointer presses
// hit it, and the quads it draws inside its RectTransform's rect. Concrete graphics derive from
// GraphicComponent<T>. Clips may drive "color:color" and "float:alpha".
#include <vector>

#include <glm/vec2.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/RectTransform.h"

// One textured quad of an interface element, in reference units of its canvas (or in screen
// pixels, see UiDrawList::screenPixels).
struct UiQuad {
    glm::vec2 corners[4];  // lower-left, lower-right, upper-right, upper-left
    glm::vec2 uvs[4];
    Color colors[4];
};

// What a graphic draws: quads over one texture (a sprite, an atlas page, or none for plain
// colour). Reused frame to frame; filling it must not allocate once it has grown.
struct UiDrawList {
    const Sprite* sprite = nullptr;  // nullptr: untextured, or the glyph atlas when glyphPage >= 0
    int glyphPage = -1;
    // Corners are screen pixels (origin lower-left) instead of reference units: labels put their
    // glyphs on whole pixels themselves.
    bool screenPixels = false;
    std::vector<UiQuad> quads;
    void Clear() {
        sprite = nullptr;
        glyphPage = -1;
        screenPixels = false;
        quads.clear();
    }
};

// How a canvas lands on the screen being drawn: what a graphic needs to draw in pixels. The
// canvas covers the screen from its lower-left corner, so a canvas point is pixels once scaled.
struct UiPixelGrid {
    float scale = 1.0f;  // pixels per reference unit
    glm::vec2 ToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scale; }
};

class Graphic : public Behaviour, public AnimatedProperties {
public:
    Color color;
    bool raycastTarget = true;

    // Fills `list` with this element's quads for its current rect, drawn on `grid`. A graphic
    // may need several lists (a label over two atlas pages); `index` counts them from 0 and the
    // call returns false once there are no more.
    virtual bool Populate(UiDrawList& list, int index, const UiPixelGrid& grid) = 0;

    RectTransform* Rect() const { return GetGameObject().GetComponent<RectTransform>(); }
    bool SetAnimatedColor(std::string_view property, const Color& value) override;
    bool SetAnimatedFloat(std::string_view property, float value) override;

protected:
    void ReflectGraphic(FieldVisitor& v);
};

template <class T>
class GraphicComponent : public Graphic {
public:
    const ComponentClass& Class() const final { return ComponentClass::Of<T>(); }
};
