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
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, location.path.c_str(), location.faceIndex, &ftFace) != 0) {
        spdlog::warn("text: FreeType cannot open face {} of {}", location.faceIndex, location.path);
        return nullptr;
    }
    // HarfBuzz reads the same file through its own mapping; only the collection index (the low
    // 16 bits) means anything to it.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(location.path.c_str());
    if (!blob) {
        spdlog::warn("text: HarfBuzz cannot read {}", location.path);
        FT_Done_Face(ftFace);
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(location.faceIndex) & 0xFFFF);
    hb_blob_destroy(blob);
    return std::unique_ptr<FontFile>(new FontFile(ftFace, hbFace, location));
}

FontFile::FontFile(FT_FaceRec_* freeType, hb_face_t* harfBuzz, FontLocation where)
    : ftFace(freeType),
      hbFace(harfBuzz),
      location(std::move(where)),
      language(LanguageOf(FamilyName())) {}

FontFile::~FontFile() {
    hb_face_destroy(hbFace);
    FT_Done_Face(ftFace);
}

bool FontFile::HasChar(char32_t c) const {
    return FT_Get_Char_Index(ftFace, c) != 0;
}

std::string FontFile::FamilyName() const {
    return ftFace->family_name ? ftFace->family_name : "";
}
