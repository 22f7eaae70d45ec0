// The glyph atlas: a glyph is rasterised once, images keep an empty border, pages are packed in
// a skyline (stb_rect_pack), a new page opens when one is full and, at the atlas's limit, a stale
// one is emptied.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include <glm/common.hpp>

#include "TextTestSupport.h"
#include "platform/audio/LogCapture.h"
#include "platform/widgets/text/GlyphCache.h"
#include "platform/widgets/text/RectPacker.h"

namespace {

std::vector<uint64_t> Versions() {
    std::vector<uint64_t> versions;
    for (int i = 0; i < texttest::Layouts().Atlas().PageCount(); ++i) {
        versions.push_back(texttest::Layouts().Atlas().Page(i).version);
    }
    return versions;
}

TEST(TextGlyphAtlas, AGlyphIsRasterisedOnceAndReused) {
    const TextStyle style = texttest::Style("DejaVu Sans:style=Book", 31.0f);
    const LaidOutText first = texttest::Layouts().Build(style, "Reuse me, reuse me", {500, 100});
    const size_t glyphs = texttest::Layouts().Glyphs().GlyphCount();
    const auto versions = Versions();
    // Another box, so that the layout is built again rather than found.
    const LaidOutText second = texttest::Layouts().Build(style, "Reuse me, reuse me", {501, 100});
    EXPECT_EQ(texttest::Layouts().Glyphs().GlyphCount(), glyphs);
    EXPECT_EQ(Versions(), versions);
    ASSERT_EQ(first.quads.size(), second.quads.size());
    // "e" four times over, one image.
    EXPECT_EQ(texttest::QuadsOf(first, 1).at(0).uvMin, texttest::QuadsOf(first, 7).at(0).uvMin);
    EXPECT_GT(versions.at(first.quads[0].page), 0u);
}

TEST(TextGlyphAtlas, ImagesLieInsideTheirPageWithAnEmptyBorder) {
    const LaidOutText text = texttest::Layouts().Build(
        texttest::Style("DejaVu Sans:style=Bold", 33.0f), "WMQ@#", {500, 100});
    ASSERT_EQ(text.quads.size(), 5u);
    for (const GlyphQuad& quad : text.quads) {
        const GlyphAtlasPage& page = texttest::Layouts().Atlas().Page(quad.page);
        ASSERT_EQ(page.alpha.size(), static_cast<size_t>(page.width * page.height));
        const int x0 = static_cast<int>(std::lround(quad.uvMin.x * page.width)) - 1;
        const int y0 = static_cast<int>(std::lround(quad.uvMin.y * page.height)) - 1;
        const int x1 = static_cast<int>(std::lround(quad.uvMax.x * page.width));
        const int y1 = static_cast<int>(std::lround(quad.uvMax.y * page.height));
        ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 < page.width && y1 < page.height);
        EXPECT_EQ(x1 - x0 - 1, static_cast<int>(quad.max.x - quad.min.x));  // one texel a pixel
        for (int x = x0; x <= x1; ++x) {
            EXPECT_EQ(page.alpha[y0 * page.width + x], 0);
            EXPECT_EQ(page.alpha[y1 * page.width + x], 0);
        }
        for (int y = y0; y <= y1; ++y) {
            EXPECT_EQ(page.alpha[y * page.width + x0], 0);
            EXPECT_EQ(page.alpha[y * page.width + x1], 0);
        }
        EXPECT_TRUE(texttest::HasInk(quad));
    }
}

TEST(TextGlyphAtlas, OpensASecondPageWhenTheFirstIsFull) {
    GlyphAtlas atlas;
    GlyphCache cache(atlas);
    FontFace& face = *FontLibrary::Shared().Chain("Noto Sans CJK SC:style=Regular", 150.0f).front();
    uint64_t firstPageVersion = 0;
    int added = 0;
    for (char32_t ideograph = 0x4E00; atlas.PageCount() < 2 && added < 200; ++ideograph) {
        const uint32_t glyphId = FT_Get_Char_Index(face.File().FreeTypeFace(), ideograph);
        if (glyphId == 0) continue;
        const AtlasGlyph& glyph = cache.Get(face, glyphId);
        ASSERT_GE(glyph.page, 0);
        ASSERT_TRUE(glyph.uvMin.x >= 0 && glyph.uvMax.x <= 1 && glyph.uvMin.y >= 0 &&
                    glyph.uvMax.y <= 1);
        if (atlas.PageCount() == 1) firstPageVersion = atlas.Page(0).version;
        ++added;
    }
    ASSERT_EQ(atlas.PageCount(), 2);
    EXPECT_GT(added, 20);  // a page holds many glyphs before it is full
    EXPECT_EQ(atlas.Page(0).version, firstPageVersion);  // the full page is left alone
    EXPECT_EQ(atlas.Page(1).version, 1u);
}

TEST(TextGlyphAtlas, AtItsLimitEmptiesThePageDrawnFromLeastRecentlyButNoneOfThisFrame) {
    LogCapture log;
    GlyphAtlas atlas;
    GlyphCache cache(atlas, 2);
    FontFace& face = *FontLibrary::Shared().Chain("Noto Sans CJK SC:style=Regular", 150.0f).front();
    std::vector<uint32_t> ids;
    for (char32_t c = 0x4E00; ids.size() < 400; ++c) {
        if (uint32_t id = FT_Get_Char_Index(face.File().FreeTypeFace(), c)) ids.push_back(id);
    }
    size_t added = 0;
    auto add = [&] { return cache.Get(face, ids.at(added++)); };
    auto hasInk = [&](const AtlasGlyph& glyph) {
        const GlyphAtlasPage& page = atlas.Page(glyph.page);
        const glm::ivec2 at = glm::ivec2(glm::round(glyph.uvMin * glm::vec2(page.width)));
        uint8_t most = 0;
        for (int y = 0; y < glyph.size.y; ++y) {
            for (int x = 0; x < glyph.size.x; ++x) {
                most = std::max(most, page.alpha[(at.y + y) * page.width + at.x + x]);
            }
        }
        return most > 0;
    };

    // Frame 1 fills the first page and opens the second.
    atlas.BeginFrame();
    while (atlas.PageCount() < 2) add();
    const size_t secondIndex = added - 1;
    const AtlasGlyph second = cache.Get(face, ids[secondIndex]);
    ASSERT_EQ(second.page, 1);
    // Frame 2 draws from the second page only: the first is the one emptied for new glyphs.
    atlas.BeginFrame();
    atlas.MarkUsed(1);
    const uint64_t firstVersion = atlas.Page(0).version;
    while (atlas.Generation() == 0) add();
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_GT(atlas.Page(0).version, firstVersion);
    const AtlasGlyph kept = cache.Get(face, ids[secondIndex]);  // on the page drawn from
    EXPECT_EQ(kept.page, 1);
    EXPECT_EQ(kept.uvMin, second.uvMin);
    const AtlasGlyph again = cache.Get(face, ids[0]);  // was on the emptied page: drawn anew
    EXPECT_EQ(again.page, 0);
    EXPECT_TRUE(hasInk(again));
    // Both pages are in use this frame now: the atlas grows past its limit rather than empty one.
    while (atlas.PageCount() < 3) add();
    EXPECT_EQ(atlas.Generation(), 1u);
    EXPECT_TRUE(log.Contains("more than 2 atlas pages"));
}

TEST(TextGlyphAtlas, AGlyphLargerThanAPageIsSkippedWithAWarning) {
    LogCapture log;
    GlyphAtlas atlas;
    GlyphCache cache(atlas);
    FontFace& face = *FontLibrary::Shared().Chain("DejaVu Sans:style=Book", 1500.0f).front();
    const AtlasGlyph& glyph = cache.Get(face, FT_Get_Char_Index(face.File().FreeTypeFace(), 'W'));
    EXPECT_EQ(glyph.page, -1);
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_TRUE(log.Contains("too big for the glyph atlas"));
}

TEST(TextRectPacker, PlacesRectanglesWithoutOverlapUntilThePageIsFull) {
    RectPacker packer(256, 256);
    struct Placed {
        glm::ivec2 corner;
        glm::ivec2 size;
    };
    std::vector<Placed> placed;
    const glm::ivec2 sizes[] = {{30, 40}, {12, 38}, {50, 20}, {8, 8}, {70, 41}, {25, 60}};
    for (int i = 0; i < 400; ++i) {
        const glm::ivec2 size = sizes[i % 6];
        if (auto corner = packer.Insert(size)) placed.push_back({*corner, size});
    }
    EXPECT_GT(placed.size(), 60u);
    EXPECT_FALSE(packer.Insert({60, 60}).has_value());
    for (size_t a = 0; a < placed.size(); ++a) {
        const Placed& p = placed[a];
        ASSERT_TRUE(p.corner.x >= 0 && p.corner.y >= 0 && p.corner.x + p.size.x <= 256 &&
                    p.corner.y + p.size.y <= 256);
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Placed& q = placed[b];
            const bool apart =
                p.corner.x + p.size.x <= q.corner.x || q.corner.x + q.size.x <= p.corner.x ||
                p.corner.y + p.size.y <= q.corner.y || q.corner.y + q.size.y <= p.corner.y;
            ASSERT_TRUE(apart) << a << " and " << b;
        }
    }
}

}  // namespace
