/*
 * Writes colours into quads that are already placed, and tells whether two styles would place them
 * alike, so that recolouring is enough.
 */
#include "platform/widgets/text/TextColoring.h"

namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

}  // namespace

void TextColoring::Apply(const TextStyle& style, std::span<const GlyphPaint> paints,
                         std::span<const Color> palette, std::span<GlyphQuad> quads) {
    for (size_t i = 0; i < quads.size() && i < paints.size(); ++i) {
        const GlyphPaint& paint = paints[i];
        GlyphQuad& quad = quads[i];
        // Slots count from 1, so slot 2 reads palette[1]; 0 or a slot past the palette's end falls
        // through to the style's own colours.
        if (paint.colorSlot > 0 && paint.colorSlot <= palette.size()) {
            Color tagged = palette[paint.colorSlot - 1];
            tagged.a *= style.color.a;
            quad.top = quad.bottom = tagged;
        } else if (style.gradient) {
            quad.top = Mix(style.color, style.gradientBottom, paint.top);
            quad.bottom = Mix(style.color, style.gradientBottom, paint.bottom);
        } else {
            quad.top = quad.bottom = style.color;
        }
    }
}

// A field that moves quads must be compared here, or the layout cache would hand back quads placed
// for another style. Scales are compared as used: 0 and 1 match.
bool TextColoring::SameLayout(const TextStyle& a, const TextStyle& b) {
    return a.fontFamily == b.fontFamily && a.pixelSize == b.pixelSize && a.autoFit == b.autoFit &&
           a.minPixelSize == b.minPixelSize && a.alignH == b.alignH && a.alignV == b.alignV &&
           a.wrap == b.wrap && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           TextLayout::UsableScale(a.scale) == TextLayout::UsableScale(b.scale);
}
