/*
 * Turns a font pattern and a pixel size into a chain of faces: the font asked for, then a Latin
 * and a CJK fallback. Chain answers from its cache or calls MakeChain, which takes files from
 * Resolve and sized faces from Face. Failed lookups are cached as well as successful ones. The
 * chains and resolved patterns hold plain pointers to objects owned by the faces and files maps,
 * so those entries must outlive them.
 */
#include "platform/widgets/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/widgets/text/TextWarnings.h"

namespace {

constexpr std::string_view latinRegular = "DejaVu Sans:style=Book";
constexpr std::string_view latinBold = "DejaVu Sans:style=Bold";
constexpr std::string_view cjkRegular = "Noto Sans CJK SC:style=Regular";
constexpr std::string_view cjkBold = "Noto Sans CJK SC:style=Bold";

// Lets Resolve stop at a missing fallback: replacing one fallback by another could recurse without
// end.
bool IsFallback(std::string_view pattern) {
    return pattern == latinRegular || pattern == latinBold || pattern == cjkRegular ||
           pattern == cjkBold;
}

bool MentionsBold(std::string_view pattern) {
    std::string lowered(pattern);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered.find("bold") != std::string::npos;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary shared;
    return shared;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library) != 0) {
        // With no library OpenInstalled finds nothing, so every chain comes out empty.
        library = nullptr;
        spdlog::error("text: FreeType does not start; labels draw nothing");
    }
}

FontLibrary::~FontLibrary() {
    // Faces and files hold FreeType objects, which must go before the library does.
    chains.clear();
    resolved.clear();
    // Faces go before files: FT_Done_Face also frees the sizes made on it, which a FontFace
    // releases itself.
    faces.clear();
    files.clear();
    if (library) FT_Done_FreeType(library);
}

const FontChain& FontLibrary::Chain(std::string_view pattern, float pixelSize) {
    // Sizes that round to the same 1/64 px share a chain: 12.3 px is 787.2, kept as 787. The floor
    // of 64 makes zero or negative sizes 1 px.
    const int size64 = std::max(64, static_cast<int>(std::lround(pixelSize * 64.0f)));
    auto byPattern = chains.find(pattern);
    if (byPattern == chains.end()) byPattern = chains.try_emplace(std::string(pattern)).first;
    auto& bySize = byPattern->second;
    auto found = bySize.find(size64);
    if (found == bySize.end()) found = bySize.emplace(size64, MakeChain(pattern, size64)).first;
    return found->second;
}

FontFile* FontLibrary::Resolve(std::string_view pattern) {
    if (auto found = resolved.find(pattern); found != resolved.end()) return found->second;
    // The CJK faces are opened only when a label needs a character only they have: most text
    // never does, and an open CJK face holds megabytes.
    bool whenUsed = pattern == cjkRegular || pattern == cjkBold;
    FontFile* file = OpenInstalled(pattern, whenUsed);
    if (!file && IsFallback(pattern)) {
        TextWarnings::Once(fmt::format("fallback font \"{}\" is not installed", pattern));
    } else if (!file) {
        TextWarnings::Once(fmt::format("font \"{}\" is not installed; using DejaVu Sans", pattern));
        file = Resolve(MentionsBold(pattern) ? latinBold : latinRegular);
    }
    // Stored under the pattern asked for, even when the file is a substitute or nullptr, so the
    // search runs once per pattern.
    resolved.emplace(std::string(pattern), file);
    return file;
}

FontFile* FontLibrary::OpenInstalled(std::string_view pattern, bool whenUsed) {
    if (!library) return nullptr;
    auto location = locator.Locate(pattern);
    // fontconfig always offers something; a different family means the font asked for is missing.
    if (!location || !location->familyMatches) return nullptr;
    return OpenFile(*location, whenUsed);
}

FontFile* FontLibrary::OpenFile(const FontLocation& location, bool whenUsed) {
    // Different patterns can lead to the same face; keying by path and index gives them one
    // FontFile.
    const std::string key = location.path + "#" + std::to_string(location.faceIndex);
    if (auto found = files.find(key); found != files.end()) return found->second.get();
    // A file opened when used is never nullptr here, even if it later proves unreadable.
    auto file =
        whenUsed ? FontFile::OpenWhenUsed(library, location) : FontFile::Open(library, location);
    FontFile* raw = file.get();
    files.emplace(key, std::move(file));  // a failure is remembered as nullptr too
    return raw;
}

FontFace* FontLibrary::Face(FontFile& file, int size64) {
    // A new pair gets an empty pointer, filled just below, so an id is spent only when a face is
    // made.
    auto& face = faces[{&file, size64}];
    if (!face) face = std::make_unique<FontFace>(file, size64, nextFaceId++);
    return face.get();
}

FontChain FontLibrary::MakeChain(std::string_view pattern, int size64) {
    FontFile* own = Resolve(pattern);
    // The located font's own flag decides the fallbacks' weight; the pattern's wording counts only
    // when there is no file.
    const bool bold = own ? own->Location().bold : MentionsBold(pattern);
    std::vector<FontFile*> candidates{own, Resolve(bold ? latinBold : latinRegular),
                                      Resolve(bold ? cjkBold : cjkRegular)};
    FontChain chain;
    for (FontFile* file : candidates) {
        if (!file) continue;
        FontFace* face = Face(*file, size64);
        // A missing font already resolved to DejaVu Sans, so the Latin candidate can be the same
        // face again; it keeps its first place.
        if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
    }
    if (chain.empty()) TextWarnings::Once("no font can be opened; labels draw nothing");
    return chain;
}
