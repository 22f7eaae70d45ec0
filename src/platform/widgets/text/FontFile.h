#pragma once
// One face of a font file, opened for both FreeType (rasterising) and HarfBuzz (shaping). The
// sizes it is drawn at are FontFace objects over it.
#include <memory>
#include <string>

#include "platform/widgets/text/FontLocator.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_face_t;
struct hb_language_impl_t;

class FontFile {
public:
    // The face at `location`, or nullptr (logged) when the file cannot be read as a font.
    static std::unique_ptr<FontFile> Open(FT_LibraryRec_* library, const FontLocation& location);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // Whether the face has a glyph of its own for `c` (not the .notdef box).
    bool HasChar(char32_t c) const;

    FT_FaceRec_* FreeTypeFace() const { return ftFace; }
    hb_face_t* HarfBuzzFace() const { return hbFace; }
    const FontLocation& Location() const { return location; }
    // The family name stored in the font itself (e.g. "Noto Sans CJK KR").
    std::string FamilyName() const;
    // The language to shape with (hb_language_t): the region of a CJK face, "und" otherwise.
    const hb_language_impl_t* Language() const { return language; }

private:
    FontFile(FT_FaceRec_* freeType, hb_face_t* harfBuzz, FontLocation where);

    FT_FaceRec_* ftFace;
    hb_face_t* hbFace;
    FontLocation location;
    const hb_language_impl_t* language;
};
