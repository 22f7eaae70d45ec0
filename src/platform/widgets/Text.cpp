#include "platform/widgets/Text.h"

#include <cmath>

#include <glm/common.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"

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

bool Text::StyleChanged(const TextLayout& layouts, glm::vec2 box, float scale) const {
    const TextStyle& s = lastStyle;
    // A layout whose atlas page was emptied for other glyphs is made again as well.
    return !layouts.Current(laidOut) || scale != s.scale || text != lastText || box != lastBox ||
           font != s.fontFamily || fontSize != s.pixelSize || autoFit != s.autoFit ||
           minFontSize != s.minPixelSize || alignH != s.alignH || alignV != s.alignV ||
           wrap != s.wrap || lineSpacing != s.lineSpacing || richText != s.richText ||
           !(color == s.color) || gradient != s.gradient || !(gradientBottom == s.gradientBottom);
}

const LaidOutText& Text::Layout(float scale) {
    RectTransform* rect = Rect();
    glm::vec2 box = rect ? rect->CanvasRect().Size() : glm::vec2(0.0f);
    TextLayout& layouts = GetWorld().Services().Get<TextLayout>();
    if (!StyleChanged(layouts, box, scale)) return laidOut;
    lastStyle = {font,        fontSize, autoFit, minFontSize, alignH,         alignV, wrap,
                 lineSpacing, richText, color,   gradient,    gradientBottom, scale};
    lastText = text;
    lastBox = box;
    // Into the storage of the last layout: a label that changes (a counter, a resize) grows it
    // once instead of allocating a fresh one each time.
    layouts.Build(lastStyle, text, box, laidOut);
    return laidOut;
}

bool Text::Populate(UiDrawList& list, int index, const UiPixelGrid& grid) {
    RectTransform* rect = Rect();
    // A screen without area (a minimised window) shows no text.
    if (!rect || !std::isfinite(grid.scale) || grid.scale <= 0.0f) return false;
    const LaidOutText& layout = Layout(grid.scale);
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
    list.screenPixels = true;
    const UiRect box = rect->CanvasRect();
    // The rect's top-left corner on a whole pixel: glyphs lie whole pixels from it, so each
    // texel of their images covers one pixel of the screen.
    const glm::vec2 origin = glm::round(grid.ToScreen({box.min.x, box.max.y}));
    for (const GlyphQuad& quad : layout.quads) {
        if (quad.page != page) continue;
        // Glyph boxes run downwards from the rect's top-left; the screen runs upwards.
        glm::vec2 low(origin.x + quad.min.x, origin.y - quad.max.y);
        glm::vec2 high(origin.x + quad.max.x, origin.y - quad.min.y);
        list.quads.push_back({{low, {high.x, low.y}, high, {low.x, high.y}},
                              {{quad.uvMin.x, quad.uvMax.y},
                               {quad.uvMax.x, quad.uvMax.y},
                               {quad.uvMax.x, quad.uvMin.y},
                               {quad.uvMin.x, quad.uvMin.y}},
                              {quad.bottom, quad.bottom, quad.top, quad.top}});
    }
    return true;
}
