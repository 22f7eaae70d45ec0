#pragma once
// The glyph images of every label, packed into single-channel (alpha) pages that the interface
// renderer uploads as textures. Glyphs are rasterised once per font and pixel size. The atlas
// also keeps which pages the frame being drawn uses: the GlyphCache empties the page used least
// recently, never one of this frame's, when it needs room and has as many pages as it may keep.
// One a world, held by its TextLayout service; the pages are memory only, the interface renderer
// owns the textures made from them. Main thread only.
#include <cstdint>
#include <vector>

struct GlyphAtlasPage {
    int width = 1024;
    int height = 1024;
    std::vector<uint8_t> alpha;  // width * height coverage values, rows from the top
    uint64_t version = 0;        // grows whenever glyphs are added to the page or it is emptied
    uint64_t lastUsedFrame = 0;  // the frame that last drew from it or added glyphs to it
};

class GlyphAtlas {
public:
    int PageCount() const { return static_cast<int>(pages.size()); }
    const GlyphAtlasPage& Page(int index) const { return pages[index]; }
    // Grows each time a page is emptied for other glyphs: layouts made before may point at
    // images that are gone and must be made again (see TextLayout::Current).
    uint64_t Generation() const { return generation; }

    // The renderer starts each frame with BeginFrame and marks every page it draws from; pages
    // marked in the current frame keep their glyphs until the next one.
    void BeginFrame() { ++frame; }
    void MarkUsed(int page) {
        if (page >= 0 && page < PageCount()) pages[page].lastUsedFrame = frame;
    }
    uint64_t Frame() const { return frame; }

private:
    friend class GlyphCache;  // adds glyphs and empties pages (the text engine's business)
    std::vector<GlyphAtlasPage> pages;
    uint64_t generation = 0;
    uint64_t frame = 0;
};
