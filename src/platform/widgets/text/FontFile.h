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
    // The face at `location`, opened the first time anything asks it for more than its location
    // (a fallback that most text never reaches: a CJK face holds megabytes once open). One that
    // then cannot be read has no characters and is logged.
    static std::unique_ptr<FontFile> OpenWhenUsed(FT_LibraryRec_* library,
                                                  const FontLocation& location);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // Whether the face has a glyph of its own for `c` (not the .notdef box).
    bool HasChar(char32_t c) const;
    // Whether the file is open (one opened when used may not be yet).
    bool IsOpen() const { return ftFace != nullptr; }

    FT_FaceRec_* FreeTypeFace() const;
    hb_face_t* HarfBuzzFace() const;
    const FontLocation& Location() const { return location; }
    // The family name stored in the font itself (e.g. "Noto Sans CJK KR").
    std::string FamilyName() const;
    // The language to shape with (hb_language_t): the region of a CJK face, "und" otherwise.
    const hb_language_impl_t* Language() const;

private:
    FontFile(FT_LibraryRec_* library, FontLocation where);
    // Opens the face unless that was done or tried; false when it cannot be read.
    bool EnsureOpen() const;

    FT_LibraryRec_* library;
    FontLocation location;
    mutable bool tried = false;
    mutable FT_FaceRec_* ftFace = nullptr;
    mutable hb_face_t* hbFace = nullptr;
    mutable const hb_language_impl_t* language = nullptr;
};
