#include "platform/widgets/Text.h"

#include <algorithm>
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
    v.Field("outlineWidth", outlineWidth);
    v.Field("outlineColor", outlineColor);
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
    glm::vec2 box = rect ? rect->UnscaledCanvasRect().Size() : glm::vec2(0.0f);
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

namespace {

// The eight whole-pixel steps around a glyph that draw its outline.
constexpr glm::vec2 outlineSteps[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

}  // namespace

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
    const UiRect box = rect->UnscaledCanvasRect();
    // The rect's top-left corner on a whole pixel: glyphs lie whole pixels from it, so each
    // texel of their images covers one pixel of the screen (while the label is at rest).
    const glm::vec2 origin = glm::round(grid.ToScreen({box.min.x, box.max.y}));
    drawScale = rect->localScale;
    drawPivot = grid.ToScreen(box.min + box.Size() * rect->pivot);
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        const float width = std::max(1.0f, std::round(outlineWidth * grid.scale));
        Color tint = outlineColor;
        tint.a *= color.a;
        for (glm::vec2 step : outlineSteps) AppendGlyphs(list, page, origin, step * width, &tint);
    }
    AppendGlyphs(list, page, origin, glm::vec2(0.0f), nullptr);
    return true;
}

void Text::AppendGlyphs(UiDrawList& list, int page, glm::vec2 origin, glm::vec2 offset,
                        const Color* tint) const {
    auto place = [&](glm::vec2 point) { return drawPivot + (point - drawPivot) * drawScale; };
    for (const GlyphQuad& quad : laidOut.quads) {
        if (quad.page != page) continue;
        // Glyph boxes run downwards from the rect's top-left; the screen runs upwards.
        glm::vec2 low = place(glm::vec2(origin.x + quad.min.x, origin.y - quad.max.y) + offset);
        glm::vec2 high = place(glm::vec2(origin.x + quad.max.x, origin.y - quad.min.y) + offset);
        const Color& bottom = tint ? *tint : quad.bottom;
        const Color& top = tint ? *tint : quad.top;
        list.quads.push_back({{low, {high.x, low.y}, high, {low.x, high.y}},
                              {{quad.uvMin.x, quad.uvMax.y},
                               {quad.uvMax.x, quad.uvMax.y},
                               {quad.uvMax.x, quad.uvMin.y},
                               {quad.uvMin.x, quad.uvMin.y}},
                              {bottom, bottom, top, top}});
    }
}
