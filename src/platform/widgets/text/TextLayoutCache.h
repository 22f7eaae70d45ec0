#pragma once
// The layouts built last, so that a label laid out again with the same style, text and box (every
// frame, or a page shown again) costs a lookup and a copy. The style's scale is part of the key,
// so a resized window finds none of the layouts it had before, and those age out. A style that
// differs only in colours finds the layout too, recoloured. Least recently used layouts go first.
// A layout made before the glyph atlas emptied a page (see GlyphAtlas::Generation) is not found.
#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/widgets/text/TextColoring.h"
#include "platform/widgets/text/TextLayout.h"

class TextLayoutCache {
public:
    explicit TextLayoutCache(size_t capacity);

    // The layout stored for these, coloured as `style` says, or nullptr (also when it is stale:
    // made before the atlas reached `atlasGeneration`).
    const LaidOutText* Find(const TextStyle& style, std::string_view text, glm::vec2 box,
                            uint64_t atlasGeneration);
    // Keeps `layout` with what coloured it (see TextColoring).
    void Store(const TextStyle& style, std::string_view text, glm::vec2 box,
               const LaidOutText& layout, std::span<const GlyphPaint> paints,
               std::span<const Color> palette);
    size_t Size() const { return entries.size(); }

private:
    struct Entry {
        uint64_t hash = 0;
        TextStyle style;
        std::string text;
        glm::vec2 box{0.0f};
        LaidOutText layout;
        std::vector<GlyphPaint> paints;
        std::vector<Color> palette;
    };

    // Of what decides the quads' places, colours left out.
    static uint64_t Hash(const TextStyle& style, std::string_view text, glm::vec2 box);

    size_t capacity;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<uint64_t, std::list<Entry>::iterator> byHash;
};
