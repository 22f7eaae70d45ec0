#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/TextLayoutCache.h"
#include "platform/widgets/text/TextLayoutEngine.h"

namespace {

// Enough for every label of several screens; a layout of a typical label is a few kilobytes.
constexpr size_t cachedLayouts = 512;

TextLayoutEngine& Engine() {
    static TextLayoutEngine engine;
    return engine;
}

TextLayoutCache& Cache() {
    static TextLayoutCache cache(cachedLayouts);
    return cache;
}

}  // namespace

LaidOutText TextLayout::Build(const TextStyle& style, std::string_view text, glm::vec2 box) {
    LaidOutText out;
    Build(style, text, box, out);
    return out;
}

void TextLayout::Build(const TextStyle& style, std::string_view text, glm::vec2 box,
                       LaidOutText& out) {
    if (const LaidOutText* cached = Cache().Find(style, text, box)) {
        out = *cached;
        return;
    }
    Engine().Build(style, text, box, out);
    Cache().Store(style, text, box, out, Engine().Paints(), Engine().Palette());
}

float TextLayout::DrawnPixelSize(float size, float scale) {
    const float usable = UsableScale(scale);
    if (usable == 1.0f) return size;
    return std::max(1.0f, std::round(size * usable));
}

float TextLayout::UsableScale(float scale) {
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

bool TextLayout::Current(const LaidOutText& layout) {
    return layout.atlasGeneration == GlyphAtlas::Shared().Generation();
}
