#include "platform/widgets/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

#include <fmt/format.h>

#include "platform/widgets/text/TextWarnings.h"

GlyphCache& GlyphCache::Shared() {
    static GlyphCache shared(GlyphAtlas::Shared());
    return shared;
}

GlyphCache::GlyphCache(GlyphAtlas& glyphAtlas) : atlas(glyphAtlas) {}

const AtlasGlyph& GlyphCache::Get(FontFace& face, uint32_t glyphId) {
    const uint64_t key = (static_cast<uint64_t>(face.Id()) << 32) | glyphId;
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    return glyphs.emplace(key, Rasterize(face, glyphId)).first->second;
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
    for (size_t i = 0; i < packers.size(); ++i) {
        if (auto spot = packers[i].Insert(size)) {
            page = static_cast<int>(i);
            corner = *spot;
            return true;
        }
    }
    GlyphAtlasPage fresh;
    fresh.alpha.assign(static_cast<size_t>(fresh.width) * fresh.height, 0);
    ShelfPacker packer(fresh.width, fresh.height);
    auto spot = packer.Insert(size);
    if (!spot) return false;  // bigger than a whole page: no page is opened for it
    atlas.pages.push_back(std::move(fresh));
    packers.push_back(std::move(packer));
    page = static_cast<int>(packers.size() - 1);
    corner = *spot;
    return true;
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
