#include "platform/widgets/Text.h"

#include "platform/core/FieldCodec.h"

void Text::Reflect(FieldVisitor& v) {
    ReflectGraphic(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("autoFit", autoFit);
    v.Field("minFontSize", minFontSize);
    v.Field("alignH", alignH);
    v.Field("alignV", alignV);
    v.Field("wrap", wrap);
    v.Field("lineSpacing", lineSpacing);
    v.Field("richText", richText);
    v.Field("gradient", gradient);
    v.Field("gradientBottom", gradientBottom);
}

void Text::DeclareMethods(MethodTable<Text>& table) {
    table.Add("SetText", &Text::SetText);
}

bool Text::StyleChanged(glm::vec2 box) const {
    const TextStyle& s = lastStyle;
    return text != lastText || box != lastBox || font != s.fontFamily || fontSize != s.pixelSize ||
           autoFit != s.autoFit || minFontSize != s.minPixelSize || alignH != s.alignH ||
           alignV != s.alignV || wrap != s.wrap || lineSpacing != s.lineSpacing ||
           richText != s.richText || !(color == s.color) || gradient != s.gradient ||
           !(gradientBottom == s.gradientBottom);
}

const LaidOutText& Text::Layout() {
    RectTransform* rect = Rect();
    glm::vec2 box = rect ? rect->CanvasRect().Size() : glm::vec2(0.0f);
    if (!StyleChanged(box)) return laidOut;
    // Laid out in reference units: the glyphs are rasterised at that many pixels, which the
    // canvas scale then stretches. (A crisper rendition would lay out at the screen's pixels.)
    lastStyle = {font, fontSize,    autoFit,  minFontSize, alignH,   alignV,
                 wrap, lineSpacing, richText, color,       gradient, gradientBottom};
    lastText = text;
    lastBox = box;
    laidOut = TextLayout::Build(lastStyle, text, box);
    return laidOut;
}

bool Text::Populate(UiDrawList& list, int index) {
    RectTransform* rect = Rect();
    if (!rect) return false;
    const LaidOutText& layout = Layout();
    // One draw list per atlas page the label uses, in page order; glyphs come line by line, so
    // the index-th page is the index-th smallest page number among them.
    int page = -1;
    for (int step = 0; step <= index; ++step) {
        int next = -1;
        for (const GlyphQuad& quad : layout.quads) {
            if (quad.page > page && (next < 0 || quad.page < next)) next = quad.page;
        }
        if (next < 0) return false;
        page = next;
    }
    list.Clear();
    list.glyphPage = page;
    UiRect box = rect->CanvasRect();
    for (const GlyphQuad& quad : layout.quads) {
        if (quad.page != page) continue;
        // Glyph boxes run downwards from the rect's top-left; the canvas runs upwards.
        glm::vec2 low(box.min.x + quad.min.x, box.max.y - quad.max.y);
        glm::vec2 high(box.min.x + quad.max.x, box.max.y - quad.min.y);
        list.quads.push_back({{low, {high.x, low.y}, high, {low.x, high.y}},
                              {{quad.uvMin.x, quad.uvMax.y},
                               {quad.uvMax.x, quad.uvMax.y},
                               {quad.uvMax.x, quad.uvMin.y},
                               {quad.uvMin.x, quad.uvMin.y}},
                              {quad.bottom, quad.bottom, quad.top, quad.top}});
    }
    return true;
}
