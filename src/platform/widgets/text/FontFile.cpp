#include "platform/widgets/text/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string_view>

#include <spdlog/spdlog.h>

namespace {

// Noto Sans CJK keeps every region's shapes in each face and picks them by language (the locl
// feature), so shaping must say the face's own region: left to HarfBuzz, the language would be
// the process locale's, and a Japanese desktop would draw a Chinese label in Japanese forms.
hb_language_t LanguageOf(std::string_view family) {
    struct Region {
        std::string_view suffix;
        const char* language;
    };
    constexpr Region regions[] = {{"CJK JP", "ja"},
                                  {"CJK KR", "ko"},
                                  {"CJK SC", "zh-cn"},
                                  {"CJK TC", "zh-tw"},
                                  {"CJK HK", "zh-hk"}};
    for (const Region& region : regions) {
        if (family.ends_with(region.suffix)) return hb_language_from_string(region.language, -1);
    }
    return hb_language_from_string("und", -1);
}

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(FT_LibraryRec_* library, const FontLocation& location) {
    auto file = OpenWhenUsed(library, location);
    if (!file->EnsureOpen()) return nullptr;
    return file;
}

std::unique_ptr<FontFile> FontFile::OpenWhenUsed(FT_LibraryRec_* library,
                                                 const FontLocation& location) {
    return std::unique_ptr<FontFile>(new FontFile(library, location));
}

FontFile::FontFile(FT_LibraryRec_* freeType, FontLocation where)
    : library(freeType), location(std::move(where)) {}

bool FontFile::EnsureOpen() const {
    if (tried) return ftFace != nullptr;
    tried = true;
    FT_Face face = nullptr;
    if (FT_New_Face(library, location.path.c_str(), location.faceIndex, &face) != 0) {
        spdlog::warn("text: FreeType cannot open face {} of {}", location.faceIndex, location.path);
        return false;
    }
    // HarfBuzz reads the same file through its own mapping; only the collection index (the low
    // 16 bits) means anything to it.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(location.path.c_str());
    if (!blob) {
        spdlog::warn("text: HarfBuzz cannot read {}", location.path);
        FT_Done_Face(face);
        return false;
    }
    hbFace = hb_face_create(blob, static_cast<unsigned>(location.faceIndex) & 0xFFFF);
    hb_blob_destroy(blob);
    ftFace = face;
    language = LanguageOf(FamilyName());
    return true;
}

FontFile::~FontFile() {
    if (hbFace) hb_face_destroy(hbFace);
    if (ftFace) FT_Done_Face(ftFace);
}

FT_FaceRec_* FontFile::FreeTypeFace() const {
    EnsureOpen();
    return ftFace;
}

hb_face_t* FontFile::HarfBuzzFace() const {
    EnsureOpen();
    return hbFace;
}

const hb_language_impl_t* FontFile::Language() const {
    return EnsureOpen() ? language : hb_language_from_string("und", -1);
}

bool FontFile::HasChar(char32_t c) const {
    return EnsureOpen() && FT_Get_Char_Index(ftFace, c) != 0;
}

std::string FontFile::FamilyName() const {
    FT_Face face = FreeTypeFace();
    return face && face->family_name ? face->family_name : "";
}
