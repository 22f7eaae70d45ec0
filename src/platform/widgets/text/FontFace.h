#pragma once
// A font file at one pixel size: the HarfBuzz font that shapes with it (positions in 1/64 px)
// and the FreeType size that rasterises its glyphs. Sizes are kept in 1/64 px so that the sizes
// auto-fit tries and those a scaled canvas asks for share faces exactly when they are equal.
// Both are made the first time the face is used, so a fallback face no text needs costs nothing
// but its name.
#include <cstdint>

#include "platform/widgets/text/FontFile.h"

struct FT_SizeRec_;
struct FT_GlyphSlotRec_;
struct hb_font_t;

class FontFace {
public:
    FontFace(FontFile& file, int size64, uint32_t id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Loads and renders `glyphId` into FreeType's glyph slot (8-bit coverage), or nullptr when
    // the font cannot (logged once per face).
    FT_GlyphSlotRec_* Render(uint32_t glyphId);

    FontFile& File() const { return file; }
    hb_font_t* HarfBuzzFont() const;
    int Size64() const { return size64; }
    float PixelSize() const { return static_cast<float>(size64) / 64.0f; }
    // Distinguishes the faces for the glyph cache; never reused within a process.
    uint32_t Id() const { return id; }
    // Pixels from the baseline up to the top of the tallest letters and down to the lowest
    // descender (both positive), and from one baseline to the next.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;

private:
    void EnsureMade() const;

    FontFile& file;
    int size64;
    uint32_t id;
    mutable bool made = false;
    mutable FT_SizeRec_* ftSize = nullptr;
    mutable hb_font_t* hbFont = nullptr;
    mutable float ascender = 0.0f;
    mutable float descender = 0.0f;
    mutable float lineHeight = 0.0f;
    bool renderFailed = false;
};
