#pragma once
// Where each glyph's image is in the GlyphAtlas: a glyph is rasterised the first time a label
// needs it (per face and pixel size) and stays for the life of the process, so quads laid out
// earlier stay valid. Images are packed with 1 px of empty border on each side, so that
// filtering never picks up a neighbour; a page that is full gets a successor.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/widgets/text/FontFace.h"
#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/ShelfPacker.h"

struct FT_Bitmap_;

struct AtlasGlyph {
    int page = -1;          // -1: nothing to draw (a blank glyph, or one that cannot be drawn)
    glm::ivec2 size{0};     // of the image, pixels
    glm::ivec2 bearing{0};  // from the pen on the baseline to the image's left and top edges
    glm::vec2 uvMin{0.0f};  // the image in its page, 0..1
    glm::vec2 uvMax{0.0f};
};

class GlyphCache {
public:
    static constexpr int padding = 1;

    // Serves the labels; fills GlyphAtlas::Shared().
    static GlyphCache& Shared();
    explicit GlyphCache(GlyphAtlas& atlas);

    // The glyph `glyphId` of `face`, rasterised into the atlas on first use.
    const AtlasGlyph& Get(FontFace& face, uint32_t glyphId);
    size_t GlyphCount() const { return glyphs.size(); }

private:
    AtlasGlyph Rasterize(FontFace& face, uint32_t glyphId);
    // A free spot for a `size` image with its border, opening a page when every page is full.
    bool Place(glm::ivec2 size, int& page, glm::ivec2& corner);
    void Copy(const FT_Bitmap_& bitmap, int page, glm::ivec2 at);

    GlyphAtlas& atlas;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;  // by face id << 32 | glyph id
    std::vector<ShelfPacker> packers;                 // one a page
};
