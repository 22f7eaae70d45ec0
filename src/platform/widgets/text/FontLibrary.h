#pragma once
// Every font the labels use, opened once: a fontconfig name resolves to a file face once, and
// each (file, pixel size) becomes one FontFace. A label draws with a chain of faces: its own
// font, then DejaVu Sans, then Noto Sans CJK SC (bold when the label's font is bold), so that a
// character its font lacks still shows; the CJK faces open the first time a character needs
// them. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/widgets/text/FontFace.h"
#include "platform/widgets/text/FontFile.h"
#include "platform/widgets/text/FontLocator.h"

// The faces a label is drawn with, in order of preference; the first is the label's own font.
using FontChain = std::vector<FontFace*>;

class FontLibrary {
public:
    static FontLibrary& Shared();
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The chain for `pattern` at `pixelSize` (kept to 1/64 px, at least 1 px). A font that is not
    // installed is replaced by DejaVu Sans (logged once). Empty only when no font can be opened.
    const FontChain& Chain(std::string_view pattern, float pixelSize);
    // The file face `pattern` stands for after that replacement, or nullptr.
    FontFile* Resolve(std::string_view pattern);

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

    // `whenUsed`: the file is opened when first used (FontFile::OpenWhenUsed).
    FontFile* OpenInstalled(std::string_view pattern, bool whenUsed);
    FontFile* OpenFile(const FontLocation& location, bool whenUsed);
    FontFace* Face(FontFile& file, int size64);
    FontChain MakeChain(std::string_view pattern, int size64);

    FT_LibraryRec_* library = nullptr;
    FontLocator locator;
    ByName<std::unique_ptr<FontFile>> files;  // by "path#index"
    std::map<std::pair<const FontFile*, int>, std::unique_ptr<FontFace>> faces;
    ByName<FontFile*> resolved;                         // by pattern
    ByName<std::unordered_map<int, FontChain>> chains;  // by pattern, then size in 1/64 px
    uint32_t nextFaceId = 1;
};
