/*
 * Answers layout requests from the cache where it can and otherwise runs the engine and stores its
 * result, with the atlas's generation deciding whether a layout's glyph images still stand.
 */
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/GlyphCache.h"
#include "platform/widgets/text/TextLayoutCache.h"
#include "platform/widgets/text/TextLayoutEngine.h"

namespace {

// Enough for every label of several screens; a layout of a typical label is a few kilobytes.
constexpr size_t cachedLayouts = 512;

}  // namespace

TextLayout::TextLayout()
    : atlas(std::make_unique<GlyphAtlas>()),
      glyphs(std::make_unique<GlyphCache>(*atlas)),
      cache(std::make_unique<TextLayoutCache>(cachedLayouts)),
      engine(std::make_unique<TextLayoutEngine>(*glyphs)) {}

// Defined here, where the owned types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
TextLayout::~TextLayout() = default;

LaidOutText TextLayout::Build(const TextStyle& style, std::string_view text, glm::vec2 box) {
    LaidOutText out;
    Build(style, text, box, out);
    return out;
}

void TextLayout::Build(const TextStyle& style, std::string_view text, glm::vec2 box,
                       LaidOutText& out) {
    if (const LaidOutText* cached = cache->Find(style, text, box, atlas->Generation())) {
        out = *cached;
        return;
    }
    engine->Build(style, text, box, out);
    // Must follow the engine's Build directly: Paints and Palette describe only its latest run.
    cache->Store(style, text, box, out, engine->Paints(), engine->Palette());
}

float TextLayout::DrawnPixelSize(float size, float scale) {
    const float usable = UsableScale(scale);
    if (usable == 1.0f) return size;
    // At size 24 and scale 1.3, 31.2 becomes 31; at scale 0.01, 0.24 rounds to 0 and is raised to
    // 1.
    return std::max(1.0f, std::round(size * usable));
}

float TextLayout::UsableScale(float scale) {
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

bool TextLayout::Current(const LaidOutText& layout) const {
    return layout.atlasGeneration == atlas->Generation();
}
