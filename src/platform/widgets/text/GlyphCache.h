#pragma once
// Where each glyph's image is in the GlyphAtlas: a glyph is rasterised the first time a label
// needs it (per face and pixel size) and stays where it is until its page is emptied. Images are
// packed with 1 px of empty border on each side, so that filtering never picks up a neighbour.
// A page that is full gets a successor, up to `pageLimit` pages. At the limit new glyphs go to
// the pages the current frame uses, and when those are full the page drawn from least recently is
// emptied and refilled (sizes left behind by a resized window go that way); the atlas's
// generation then grows so that layouts pointing into it are made again. Pages the current frame
// uses are never emptied: when every page is in use another one is opened instead (logged once),
// so a frame never draws glyphs that are gone and the atlas holds at most the larger of the limit
// and one frame's glyphs. Main thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/widgets/text/FontFace.h"
#include "platform/widgets/text/GlyphAtlas.h"
#include "platform/widgets/text/RectPacker.h"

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
    // 8 MiB of coverage (and as much texture memory): every label of a few screens at 4x scale.
    static constexpr int defaultPageLimit = 8;

    explicit GlyphCache(GlyphAtlas& atlas, int pageLimit = defaultPageLimit);

    // The glyph `glyphId` of `face`, rasterised into the atlas on first use; its page counts as
    // used in the atlas's current frame.
    const AtlasGlyph& Get(FontFace& face, uint32_t glyphId);
    size_t GlyphCount() const { return glyphs.size(); }
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    AtlasGlyph Rasterize(FontFace& face, uint32_t glyphId);
    // A free spot for a `size` image with its border: in a page with room, else in a new page or
    // one emptied for it. False when it is bigger than a page.
    bool Place(glm::ivec2 size, int& page, glm::ivec2& corner);
    void OpenPage();
    // The page drawn from least recently, not in the current frame, or -1.
    int StalestPage() const;
    void Empty(int page);
    void Copy(const FT_Bitmap_& bitmap, int page, glm::ivec2 at);

    GlyphAtlas& atlas;
    int pageLimit;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;  // by face id << 32 | glyph id
    std::vector<RectPacker> packers;                  // one a page
};
