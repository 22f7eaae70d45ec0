#pragma once
// Finding a font file by its fontconfig name ("DejaVu Sans:style=Bold", "Noto Sans CJK KR").
// A collection (.ttc) holds several faces; the location says which one fontconfig chose, which is
// how "Noto Sans CJK KR" gets the Korean face of NotoSansCJK-Regular.ttc.
#include <optional>
#include <string>
#include <string_view>

struct FontLocation {
    std::string path;
    int faceIndex = 0;
    std::string family;         // the family of the font found
    bool familyMatches = true;  // false: fontconfig substituted another family for the one asked
    bool bold = false;          // the face found is bold or heavier
};

struct _FcConfig;

class FontLocator {
public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The best installed match for `pattern`, or nothing when fontconfig has no font at all or
    // cannot read the pattern.
    std::optional<FontLocation> Locate(std::string_view pattern) const;

private:
    _FcConfig* config = nullptr;
};
