#pragma once
// What the text tests share: one TextLayout service (as a world would hold it; its atlas and
// caches warm across the tests), styles, reading a quad's glyph image back from the atlas, and
// telling which line a quad is on.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/text/FontLibrary.h"
#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/TextLayout.h"

namespace texttest {

inline TextLayout& Layouts() {
    static TextLayout layouts;
    return layouts;
}

inline TextStyle Style(std::string font = "DejaVu Sans:style=Book", float pixelSize = 24.0f) {
    TextStyle style;
    style.fontFamily = std::move(font);
    style.pixelSize = pixelSize;
    return style;
}

// The coverage values under a quad, row by row.
inline std::vector<uint8_t> GlyphImage(const GlyphQuad& quad) {
    const GlyphAtlasPage& page = Layouts().Atlas().Page(quad.page);
    const int x0 = static_cast<int>(std::lround(quad.uvMin.x * page.width));
    const int y0 = static_cast<int>(std::lround(quad.uvMin.y * page.height));
    const int x1 = static_cast<int>(std::lround(quad.uvMax.x * page.width));
    const int y1 = static_cast<int>(std::lround(quad.uvMax.y * page.height));
    std::vector<uint8_t> image;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) image.push_back(page.alpha[y * page.width + x]);
    }
    return image;
}

inline bool HasInk(const GlyphQuad& quad) {
    const auto image = GlyphImage(quad);
    return std::any_of(image.begin(), image.end(), [](uint8_t value) { return value > 0; });
}

// The quads drawing the character at `sourceByte`.
inline std::vector<GlyphQuad> QuadsOf(const LaidOutText& text, int sourceByte) {
    std::vector<GlyphQuad> found;
    for (const GlyphQuad& quad : text.quads) {
        if (quad.sourceByte == sourceByte) found.push_back(quad);
    }
    return found;
}

// The line a quad is on, from where its middle falls among lines of `style` laid out from the
// top of the box at `pixelSize` (the size drawn).
inline int LineOf(const GlyphQuad& quad, const TextStyle& style, float pixelSize) {
    const FontFace& face = *FontLibrary::Shared().Chain(style.fontFamily, pixelSize).front();
    const float middle = (quad.min.y + quad.max.y) * 0.5f;
    return static_cast<int>(std::floor(middle / (face.LineHeight() * style.lineSpacing)));
}

// The quads of each line, left to right.
inline std::vector<std::vector<GlyphQuad>> QuadsByLine(const LaidOutText& text,
                                                       const TextStyle& style) {
    std::vector<std::vector<GlyphQuad>> lines(text.lineCount);
    for (const GlyphQuad& quad : text.quads) {
        const int line =
            std::clamp(LineOf(quad, style, text.drawnPixelSize), 0, text.lineCount - 1);
        lines[line].push_back(quad);
    }
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const GlyphQuad& a, const GlyphQuad& b) { return a.min.x < b.min.x; });
    }
    return lines;
}

inline bool WithinBox(const GlyphQuad& quad, glm::vec2 box, float slack) {
    return quad.min.x >= -slack && quad.min.y >= -slack && quad.max.x <= box.x + slack &&
           quad.max.y <= box.y + slack;
}

}  // namespace texttest
