#pragma once
// The glyph images of every label, packed into single-channel (alpha) pages that the interface
// renderer uploads as textures. Glyphs are rasterised once per font and pixel size.
#include <cstdint>
#include <vector>

struct GlyphAtlasPage {
    int width = 1024;
    int height = 1024;
    std::vector<uint8_t> alpha;  // width * height coverage values, rows from the top
    uint64_t version = 0;        // grows whenever glyphs are added to the page
};

class GlyphAtlas {
public:
    static GlyphAtlas& Shared();
    int PageCount() const { return static_cast<int>(pages.size()); }
    const GlyphAtlasPage& Page(int index) const { return pages[index]; }

private:
    friend class GlyphCache;  // adds glyphs (implementation detail of the text engine)
    std::vector<GlyphAtlasPage> pages;
};
