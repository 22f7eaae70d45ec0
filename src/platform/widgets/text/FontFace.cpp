#include "platform/widgets/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb.h>

#include <algorithm>

#include <spdlog/spdlog.h>

FontFace::FontFace(FontFile& fontFile, int sizeIn64ths, uint32_t faceId)
    : file(fontFile), size64(sizeIn64ths), id(faceId) {}

void FontFace::EnsureMade() const {
    if (made) return;
    made = true;
    FT_Face face = file.FreeTypeFace();
    // Several sizes of one file share its FT_Face, each with its own FT_Size activated before
    // use; the FT_Face keeps the outlines and tables once.
    if (face && FT_New_Size(face, &ftSize) == 0) {
        FT_Activate_Size(ftSize);
        FT_Set_Char_Size(face, 0, size64, 72, 72);  // 72 dpi: points are pixels
    } else {
        ftSize = nullptr;
        spdlog::warn("text: FreeType has no size for {}", file.Location().path);
    }
    // HarfBuzz's own OpenType functions, scaled to 1/64 px, give the font's unhinted advances
    // and its GPOS positions, which is what light hinting (below) keeps the outlines true to.
    hbFont = hb_font_create(file.HarfBuzzFace());
    hb_font_set_scale(hbFont, size64, size64);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(hbFont, &extents);
    ascender = static_cast<float>(extents.ascender) / 64.0f;
    descender = static_cast<float>(-extents.descender) / 64.0f;
    lineHeight =
        std::max(ascender + descender + static_cast<float>(extents.line_gap) / 64.0f, PixelSize());
}

FontFace::~FontFace() {
    if (hbFont) hb_font_destroy(hbFont);
    if (ftSize) FT_Done_Size(ftSize);
}

hb_font_t* FontFace::HarfBuzzFont() const {
    EnsureMade();
    return hbFont;
}

float FontFace::Ascender() const {
    EnsureMade();
    return ascender;
}

float FontFace::Descender() const {
    EnsureMade();
    return descender;
}

float FontFace::LineHeight() const {
    EnsureMade();
    return lineHeight;
}

FT_GlyphSlotRec_* FontFace::Render(uint32_t glyphId) {
    EnsureMade();
    FT_Face face = file.FreeTypeFace();
    const bool rendered = ftSize && FT_Activate_Size(ftSize) == 0 &&
                          FT_Load_Glyph(face, glyphId, FT_LOAD_TARGET_LIGHT) == 0 &&
                          FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
    // A blank glyph (a space) has an empty bitmap of whatever mode; anything drawn must be 8-bit
    // coverage, which is what the atlas holds.
    const FT_Bitmap* bitmap = rendered ? &face->glyph->bitmap : nullptr;
    if (bitmap &&
        (bitmap->width == 0 || bitmap->rows == 0 || bitmap->pixel_mode == FT_PIXEL_MODE_GRAY)) {
        return face->glyph;
    }
    if (!renderFailed) {
        spdlog::warn("text: cannot render glyphs of {} at {} px", file.Location().path,
                     PixelSize());
        renderFailed = true;
    }
    return nullptr;
}
