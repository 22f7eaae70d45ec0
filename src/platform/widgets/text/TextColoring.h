#pragma once
// The colours of a layout's quads, kept apart from where the quads are: a label that only changes
// colour (a fade, a highlight) is recoloured instead of being laid out again.
#include <cstdint>
#include <span>

#include "platform/widgets/text/TextLayout.h"

// What decides one quad's colours.
struct GlyphPaint {
    uint16_t colorSlot = 0;  // 0: the style's colour or gradient; n: tag colour palette[n - 1]
    float top = 0.0f;        // the quad's top and bottom edges in its line: 0 top, 1 foot
    float bottom = 0.0f;
};

class TextColoring {
public:
    // Colours each quad as its paint and `style` say (one paint a quad). A tag's colour is flat
    // and faded by the style colour's alpha; other text takes the style's colour or gradient.
    static void Apply(const TextStyle& style, std::span<const GlyphPaint> paints,
                      std::span<const Color> palette, std::span<GlyphQuad> quads);
    // Whether `a` and `b` lay out the same quads (they may differ in colours).
    static bool SameLayout(const TextStyle& a, const TextStyle& b);
};
