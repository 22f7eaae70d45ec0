#pragma once
// Laying out a label: UTF-8 text with rich-text colour tags, shaped with HarfBuzz in a font found
// by its fontconfig name, reordered with FriBidi where a line mixes directions (Arabic with
// numbers), wrapped to a box, aligned, optionally shrunk to fit. Sizes and the box are in layout
// units (a canvas's reference units); every decision (lines, fitted size) is made in them, while
// the glyphs are shaped and rasterised at the size the label has on screen (`scale` pixels a
// unit), so a label looks the same at any scale, only sharper. The result is glyph quads in
// pixels whose images live in the GlyphAtlas; drawing them is the interface renderer's job.
// TextLayout is a world service (world.Services().Get<TextLayout>()) owning the world's glyph
// atlas, the glyph cache, the layout cache and the engine's buffers, so worlds side by side share
// none of them. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"

enum class TextAlignH { left, center, right };
enum class TextAlignV { top, middle, bottom };

struct TextStyle {
    std::string fontFamily = "DejaVu Sans:style=Book";  // fontconfig pattern
    float pixelSize = 24.0f;                            // the em size, layout units
    bool autoFit = false;  // shrink from pixelSize down to minPixelSize until the text fits
    float minPixelSize = 10.0f;
    TextAlignH alignH = TextAlignH::left;
    TextAlignV alignV = TextAlignV::top;
    bool wrap = true;          // break lines at the box's width
    float lineSpacing = 1.0f;  // times the font's line height
    bool richText = true;      // read <color=...>...</color> tags
    Color color;               // the text's colour where no tag says otherwise
    bool gradient = false;     // blend from `color` at a line's top to gradientBottom at its foot
    Color gradientBottom;
    // Pixels a layout unit: glyphs are drawn at DrawnPixelSize(size, scale) and quads come in
    // pixels. Not finite or not above 0: 1 (logged once).
    float scale = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

// One glyph's rectangle: whole pixels (the style's scale a layout unit) from the box's top-left
// corner, y growing downwards, one pixel a texel of its image. uvMin goes with min (the page's
// rows run from the top). Quads come line by line, left to right as drawn; one label may use
// several pages, in any order.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};  // in the atlas page, 0..1
    glm::vec2 uvMax{0.0f};
    Color top;           // colour of the upper corners
    Color bottom;        // colour of the lower corners
    int page = 0;        // atlas page
    int sourceByte = 0;  // where the character it draws starts in the text given (bytes)
};

struct LaidOutText {
    std::vector<GlyphQuad> quads;  // in pixels
    glm::vec2 extent{0.0f};        // the size of the laid-out text, layout units
    // The size used, layout units (smaller than asked after auto-fit), and the size its glyphs
    // were shaped and rasterised at, pixels.
    float pixelSize = 0.0f;
    float drawnPixelSize = 0.0f;
    int lineCount = 0;
    // GlyphAtlas::Generation() when laid out: the quads point into the atlas only while it is
    // unchanged (a page emptied for other glyphs makes the layout stale).
    uint64_t atlasGeneration = 0;
};

class GlyphAtlas;
class GlyphCache;
class TextLayoutCache;
class TextLayoutEngine;

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays out `text` in a box of `box` layout units. An unknown font falls back to DejaVu Sans
    // (logged once); glyphs a font lacks come from the fallback fonts. A box side of 0 or less sets
    // no limit (no wrapping, nothing to fit). See docs/text.md.
    LaidOutText Build(const TextStyle& style, std::string_view text, glm::vec2 box);
    // The same into `out`, reusing its storage: laying out a text laid out recently (same style,
    // text and box; colours may differ) is a cache hit that copies the quads and allocates
    // nothing once `out` has grown.
    void Build(const TextStyle& style, std::string_view text, glm::vec2 box, LaidOutText& out);
    // The pages the quads' images are in, for the renderer to upload and mark as drawn from.
    GlyphAtlas& Atlas() { return *atlas; }
    const GlyphCache& Glyphs() const { return *glyphs; }
    // The pixel size glyphs of `size` layout units are drawn at, `scale` pixels a unit: exactly
    // `size` at scale 1 (1/64 px), otherwise the nearest whole pixel (at least 1), which gives
    // hinting whole pixels to work with and keeps the number of sizes in the atlas small while a
    // window is resized. The drawn text is then within half a pixel an em of the exact size.
    static float DrawnPixelSize(float size, float scale);
    // `scale` as layouts use it: 1 when it is not finite or not above 0.
    static float UsableScale(float scale);
    // Whether `layout` still points at its glyphs (see LaidOutText::atlasGeneration).
    bool Current(const LaidOutText& layout) const;

private:
    // Destroyed from the last up: the engine and the glyph cache before the atlas they point into.
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<GlyphCache> glyphs;
    std::unique_ptr<TextLayoutCache> cache;
    std::unique_ptr<TextLayoutEngine> engine;
};
