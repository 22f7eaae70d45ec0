#include "platform/widgets/text/TextLayoutEngine.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/widgets/text/GlyphCache.h"
#include "platform/widgets/text/TextColoring.h"
#include "platform/widgets/text/TextWarnings.h"

namespace {

// Boxes are checked with a little slack, so that a text measured to exactly its box's width (a
// label sized to its text) still counts as fitting after float rounding.
constexpr float fitSlack = 0.01f;
constexpr float smallestPixelSize = 1.0f;

// The share of the room left beside the text that goes before it.
float ShareBefore(TextAlignH alignment) {
    return alignment == TextAlignH::left ? 0.0f : alignment == TextAlignH::center ? 0.5f : 1.0f;
}

float ShareBefore(TextAlignV alignment) {
    return alignment == TextAlignV::top ? 0.0f : alignment == TextAlignV::middle ? 0.5f : 1.0f;
}

}  // namespace

TextLayoutEngine::TextLayoutEngine(GlyphCache& glyphs) : glyphCache(glyphs) {}

void TextLayoutEngine::Build(const TextStyle& style, std::string_view text, glm::vec2 box,
                             LaidOutText& out) {
    out.quads.clear();
    paints.clear();
    out.extent = glm::vec2(0.0f);
    out.lineCount = 0;
    out.pixelSize = std::max(style.pixelSize, smallestPixelSize);
    const float scale = TextLayout::UsableScale(style.scale);
    if (scale != style.scale) {
        TextWarnings::Once(fmt::format("a scale of {} cannot draw text; using 1", style.scale));
    }
    out.drawnPixelSize = TextLayout::DrawnPixelSize(out.pixelSize, scale);
    out.atlasGeneration = glyphCache.Atlas().Generation();
    rich.Parse(text, style.richText);
    SplitParagraphs();
    if (style.autoFit) {
        ArrangeLargestFitting(style, box);
    } else if (!Arrange(style, out.pixelSize, box)) {
        return;
    }
    if (!fonts || fonts->empty()) return;
    // Lines, fitted size and extent are settled in layout units; only the glyphs drawn change
    // with the scale.
    const float drawnSize = TextLayout::DrawnPixelSize(arrangedSize, scale);
    if (drawnSize != arrangedSize && !ShapeAtDrawnSize(style, drawnSize)) return;
    Place(style, box * scale, out);
    out.drawnPixelSize = drawnSize;
    // Rasterising may have emptied a page this layout does not use; its quads are current.
    out.atlasGeneration = glyphCache.Atlas().Generation();
    TextColoring::Apply(style, paints, rich.palette, out.quads);
}

void TextLayoutEngine::SplitParagraphs() {
    paragraphs.clear();
    levels.assign(rich.chars.size(), 0);
    if (rich.chars.empty()) return;
    const int length = static_cast<int>(rich.chars.size());
    int start = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && rich.chars[i] != U'\n') continue;
        paragraphs.push_back({start, i});
        const std::u32string_view chars = std::u32string_view(rich.chars).substr(start, i - start);
        bidi.Resolve(chars, std::span<uint8_t>(levels).subspan(start, i - start));
        start = i + 1;
    }
}

bool TextLayoutEngine::Arrange(const TextStyle& style, float pixelSize, glm::vec2 box) {
    arrangedSize = pixelSize;
    fonts = &FontLibrary::Shared().Chain(style.fontFamily, pixelSize);
    lines.clear();
    extent = glm::vec2(0.0f);
    forcedBreak = false;
    if (fonts->empty()) return false;
    if (shaped.size() < paragraphs.size()) shaped.resize(paragraphs.size());
    const bool limited = style.wrap && box.x > 0.0f;
    const auto maxWidth =
        limited ? static_cast<int32_t>(std::floor((box.x + fitSlack) * 64.0f)) : -1;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const std::u32string_view chars = ShapeParagraph(p);
        breakScratch.clear();
        LineBreaker::Break(chars, shaped[p], maxWidth, breakScratch);
        for (const TextLine& range : breakScratch) {
            lines.push_back({range, static_cast<int>(p), range.width});
            extent.x = std::max(extent.x, static_cast<float>(range.width) / 64.0f);
            forcedBreak = forcedBreak || range.forced;
        }
    }
    const FontFace& primary = *fonts->front();
    if (!lines.empty()) {
        extent.y = static_cast<float>(lines.size() - 1) * primary.LineHeight() * style.lineSpacing +
                   primary.Ascender() + primary.Descender();
    }
    return true;
}

bool TextLayoutEngine::Fits(glm::vec2 box) const {
    // A box side of 0 or less sets no limit. A word broken because it alone is wider than the
    // box does not fit either: shrinking is better than splitting it.
    const bool wideEnough = box.x <= 0.0f || (extent.x <= box.x + fitSlack && !forcedBreak);
    const bool tallEnough = box.y <= 0.0f || extent.y <= box.y + fitSlack;
    return wideEnough && tallEnough;
}

void TextLayoutEngine::ArrangeLargestFitting(const TextStyle& style, glm::vec2 box) {
    const float largest = std::max(style.pixelSize, smallestPixelSize);
    const float smallest = std::clamp(style.minPixelSize, smallestPixelSize, largest);
    if (!Arrange(style, largest, box) || Fits(box)) return;
    // Sizes step down 1 px from the largest; the last step is the smallest size itself. Whether
    // a size fits hardly ever improves as it grows, so the largest fitting step is searched for.
    const int steps = static_cast<int>(std::ceil(largest - smallest - fitSlack));
    auto sizeAt = [&](int step) { return std::max(smallest, largest - static_cast<float>(step)); };
    int low = 1;
    int high = steps;
    int best = steps;
    while (low <= high) {
        const int middle = (low + high) / 2;
        Arrange(style, sizeAt(middle), box);
        if (Fits(box)) {
            best = middle;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    if (arrangedSize != sizeAt(best)) Arrange(style, sizeAt(best), box);
}

std::u32string_view TextLayoutEngine::ShapeParagraph(size_t p) {
    const Paragraph& paragraph = paragraphs[p];
    const auto chars =
        std::u32string_view(rich.chars).substr(paragraph.start, paragraph.end - paragraph.start);
    const auto paragraphLevels =
        std::span<const uint8_t>(levels).subspan(paragraph.start, chars.size());
    shaper.Shape(chars, paragraphLevels, *fonts, shaped[p]);
    return chars;
}

bool TextLayoutEngine::ShapeAtDrawnSize(const TextStyle& style, float drawnSize) {
    fonts = &FontLibrary::Shared().Chain(style.fontFamily, drawnSize);
    if (fonts->empty()) return false;
    // The same characters pick the same faces at any size, so runs, clusters and glyphs match
    // those the lines were broken on; only positions differ, by the scale and HarfBuzz's 1/64 px.
    for (size_t p = 0; p < paragraphs.size(); ++p) ShapeParagraph(p);
    for (Line& line : lines) {
        const std::vector<int32_t>& advances = shaped[line.paragraph].advances;
        line.drawnWidth = 0;
        for (int c = line.range.start; c < line.range.visibleEnd; ++c) {
            line.drawnWidth += advances[c];
        }
    }
    return true;
}

void TextLayoutEngine::Place(const TextStyle& style, glm::vec2 box, LaidOutText& out) {
    const FontFace& primary = *fonts->front();
    const float lineAdvance = primary.LineHeight() * style.lineSpacing;
    // The block's height at the drawn size, worked out as the extent's is (at scale 1 it is).
    float height = 0.0f;
    if (!lines.empty()) {
        height = static_cast<float>(lines.size() - 1) * primary.LineHeight() * style.lineSpacing +
                 primary.Ascender() + primary.Descender();
    }
    const float top = std::round((box.y - height) * ShareBefore(style.alignV));
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float baseline =
            std::round(top + primary.Ascender() + static_cast<float>(i) * lineAdvance);
        const float width = static_cast<float>(line.drawnWidth) / 64.0f;
        const float left = std::round((box.x - width) * ShareBefore(style.alignH));
        PlaceLine(line, {left, baseline}, baseline - primary.Ascender(),
                  baseline + primary.Descender(), out);
    }
    out.extent = extent;
    out.pixelSize = arrangedSize;
    out.lineCount = static_cast<int>(lines.size());
}

void TextLayoutEngine::PlaceLine(const Line& line, glm::vec2 origin, float lineTop,
                                 float lineBottom, LaidOutText& out) {
    // The line's share of each run, put in visual order by level; within a run HarfBuzz already
    // gave the glyphs left to right.
    pieces.clear();
    pieceLevels.clear();
    for (const ShapedRun& run : shaped[line.paragraph].runs) {
        const int start = std::max(run.start, line.range.start);
        const int end = std::min(run.end, line.range.visibleEnd);
        if (start >= end) continue;
        pieces.push_back({&run, start, end});
        pieceLevels.push_back(run.level);
    }
    bidi.VisualOrder(pieceLevels, visualOrder);
    const auto& glyphs = shaped[line.paragraph].glyphs;
    int32_t pen = 0;  // 1/64 px from the line's left end
    for (int index : visualOrder) {
        const Piece& piece = pieces[index];
        for (int g = piece.run->glyphBegin; g < piece.run->glyphEnd; ++g) {
            const ShapedGlyph& glyph = glyphs[g];
            if (glyph.cluster < piece.start || glyph.cluster >= piece.end) continue;
            const glm::vec2 at{origin.x + static_cast<float>(pen + glyph.xOffset) / 64.0f,
                               origin.y - static_cast<float>(glyph.yOffset) / 64.0f};
            AddQuad(*piece.run->face, glyph, line.paragraph, at, lineTop, lineBottom, out);
            pen += glyph.xAdvance;
        }
    }
}

void TextLayoutEngine::AddQuad(FontFace& face, const ShapedGlyph& glyph, int paragraph,
                               glm::vec2 pen, float lineTop, float lineBottom, LaidOutText& out) {
    const AtlasGlyph& image = glyphCache.Get(face, glyph.glyphId);
    if (image.page < 0) return;
    // Whole pixels keep the images as crisp as they were rasterised.
    const glm::vec2 corner{std::round(pen.x) + static_cast<float>(image.bearing.x),
                           std::round(pen.y) - static_cast<float>(image.bearing.y)};
    GlyphQuad quad;
    quad.min = corner;
    quad.max = corner + glm::vec2(image.size);
    quad.uvMin = image.uvMin;
    quad.uvMax = image.uvMax;
    quad.page = image.page;
    const int character = paragraphs[paragraph].start + glyph.cluster;
    quad.sourceByte = rich.sourceBytes[character];
    out.quads.push_back(quad);
    const float height = std::max(lineBottom - lineTop, 1.0f);
    auto along = [&](float y) { return std::clamp((y - lineTop) / height, 0.0f, 1.0f); };
    paints.push_back({rich.colorSlots[character], along(quad.min.y), along(quad.max.y)});
}
