#include "platform/widgets/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "platform/widgets/text/TextWarnings.h"

GlyphCache::GlyphCache(GlyphAtlas& glyphAtlas, int maxPages)
    : atlas(glyphAtlas), pageLimit(std::max(maxPages, 1)) {}

const AtlasGlyph& GlyphCache::Get(FontFace& face, uint32_t glyphId) {
    const uint64_t key = (static_cast<uint64_t>(face.Id()) << 32) | glyphId;
    auto found = glyphs.find(key);
    if (found == glyphs.end()) found = glyphs.emplace(key, Rasterize(face, glyphId)).first;
    // The layout being made draws from this page, so it must not be emptied this frame.
    atlas.MarkUsed(found->second.page);
    return found->second;
}

AtlasGlyph GlyphCache::Rasterize(FontFace& face, uint32_t glyphId) {
    AtlasGlyph glyph;
    FT_GlyphSlot slot = face.Render(glyphId);
    if (!slot) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
    if (glyph.size.x == 0 || glyph.size.y == 0) return glyph;
    glm::ivec2 corner{0};
    if (!Place(glyph.size + 2 * padding, glyph.page, corner)) {
        TextWarnings::Once(
            fmt::format("a glyph of {} px is too big for the glyph atlas", face.PixelSize()));
        glyph.page = -1;
        return glyph;
    }
    const glm::ivec2 image = corner + padding;
    Copy(bitmap, glyph.page, image);
    const GlyphAtlasPage& page = atlas.pages[glyph.page];
    const glm::vec2 pageSize{static_cast<float>(page.width), static_cast<float>(page.height)};
    glyph.uvMin = glm::vec2(image) / pageSize;
    glyph.uvMax = glm::vec2(image + glyph.size) / pageSize;
    return glyph;
}

bool GlyphCache::Place(glm::ivec2 size, int& page, glm::ivec2& corner) {
    const GlyphAtlasPage shape;
    // Bigger than a whole page: no page is opened or emptied for it.
    if (size.x > shape.width || size.y > shape.height) return false;
    // At the limit a stale page's gaps are not filled: the glyph would make it one of this
    // frame's, and once every page is, none could be emptied and the atlas would grow. This
    // frame's pages fill up and the stalest page is emptied for the rest.
    const bool atLimit = atlas.PageCount() >= pageLimit;
    for (size_t i = 0; i < packers.size(); ++i) {
        if (atLimit && atlas.pages[i].lastUsedFrame < atlas.frame) continue;
        if (auto spot = packers[i].Insert(size)) {
            page = static_cast<int>(i);
            corner = *spot;
            return true;
        }
    }
    page = atLimit ? StalestPage() : -1;
    if (page >= 0) {
        Empty(page);
    } else {
        if (atLimit) {
            TextWarnings::Once(fmt::format(
                "one frame draws glyphs from more than {} atlas pages; the atlas grows past them",
                pageLimit));
        }
        OpenPage();
        page = atlas.PageCount() - 1;
    }
    auto spot = packers[page].Insert(size);
    if (!spot) return false;
    corner = *spot;
    return true;
}

void GlyphCache::OpenPage() {
    GlyphAtlasPage fresh;
    fresh.alpha.assign(static_cast<size_t>(fresh.width) * fresh.height, 0);
    fresh.lastUsedFrame = atlas.frame;
    packers.emplace_back(fresh.width, fresh.height);
    atlas.pages.push_back(std::move(fresh));
}

int GlyphCache::StalestPage() const {
    int stalest = -1;
    for (int i = 0; i < atlas.PageCount(); ++i) {
        const uint64_t used = atlas.pages[i].lastUsedFrame;
        if (used >= atlas.frame) continue;
        if (stalest < 0 || used < atlas.pages[stalest].lastUsedFrame) stalest = i;
    }
    return stalest;
}

void GlyphCache::Empty(int page) {
    std::erase_if(glyphs, [page](const auto& entry) { return entry.second.page == page; });
    GlyphAtlasPage& target = atlas.pages[page];
    std::fill(target.alpha.begin(), target.alpha.end(), uint8_t{0});
    packers[page] = RectPacker(target.width, target.height);
    target.lastUsedFrame = atlas.frame;
    ++target.version;
    ++atlas.generation;
}

void GlyphCache::Copy(const FT_Bitmap& bitmap, int page, glm::ivec2 at) {
    GlyphAtlasPage& target = atlas.pages[page];
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // FreeType's pitch is negative for bitmaps stored bottom row first.
        const unsigned char* source = bitmap.pitch >= 0
                                          ? bitmap.buffer + row * bitmap.pitch
                                          : bitmap.buffer + (bitmap.rows - 1 - row) * -bitmap.pitch;
        uint8_t* destination =
            target.alpha.data() + static_cast<size_t>(at.y + row) * target.width + at.x;
        std::memcpy(destination, source, bitmap.width);
    }
    ++target.version;
}
