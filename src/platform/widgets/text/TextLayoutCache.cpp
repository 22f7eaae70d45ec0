/*
 * Keeps finished layouts in a list ordered by use, with a map from key hash to list position. Find
 * moves a hit to the front and Store writes its entry there, so the back is the one to reuse when
 * the list is full. The map holds one entry a hash, so a hit is confirmed by comparing the key
 * itself.
 */
#include "platform/widgets/text/TextLayoutCache.h"

#include <bit>
#include <functional>

namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
    // The combining step of boost's hash_combine, widened to 64 bits.
    return hash ^ (value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
}

// Widened to 64 bits so that callers can shift one float's bits up by 32 and pack a second below.
uint64_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

}  // namespace

TextLayoutCache::TextLayoutCache(size_t maxEntries) : capacity(maxEntries) {}

uint64_t TextLayoutCache::Hash(const TextStyle& style, std::string_view text, glm::vec2 box) {
    uint64_t hash = std::hash<std::string_view>{}(text);
    hash = Mix(hash, std::hash<std::string_view>{}(style.fontFamily));
    hash = Mix(hash, Bits(style.pixelSize) << 32 | Bits(style.minPixelSize));
    hash = Mix(hash, Bits(box.x) << 32 | Bits(box.y));
    hash = Mix(hash, Bits(style.lineSpacing) << 32 | Bits(TextLayout::UsableScale(style.scale)));
    // Alignments take four bits each and the flags one: center, middle, wrap and rich text give 1
    // + 16 + 512 + 1024 = 1553.
    return Mix(hash, static_cast<uint64_t>(style.alignH) |
                         static_cast<uint64_t>(style.alignV) << 4 | uint64_t{style.autoFit} << 8 |
                         uint64_t{style.wrap} << 9 | uint64_t{style.richText} << 10);
}

const LaidOutText* TextLayoutCache::Find(const TextStyle& style, std::string_view text,
                                         glm::vec2 box, uint64_t atlasGeneration) {
    auto found = byHash.find(Hash(style, text, box));
    if (found == byHash.end()) return nullptr;
    Entry& entry = *found->second;
    // A stale entry stays in place; a Store for the same key overwrites it under the same hash.
    if (entry.text != text || entry.box != box || !TextColoring::SameLayout(entry.style, style) ||
        entry.layout.atlasGeneration != atlasGeneration) {
        return nullptr;
    }
    entries.splice(entries.begin(), entries, found->second);
    if (!(entry.style == style)) {
        // Recoloured in place, so that a label that settles on its new colour is a plain copy.
        entry.style = style;
        TextColoring::Apply(style, entry.paints, entry.palette, entry.layout.quads);
    }
    return &entry.layout;
}

void TextLayoutCache::Store(const TextStyle& style, std::string_view text, glm::vec2 box,
                            const LaidOutText& layout, std::span<const GlyphPaint> paints,
                            std::span<const Color> palette) {
    // Without this, the eviction below would call back() on an empty list.
    if (capacity == 0) return;
    const uint64_t hash = Hash(style, text, box);
    if (auto found = byHash.find(hash); found != byHash.end()) {
        // The same key, or another with the same hash: either way the newer one stays.
        entries.splice(entries.begin(), entries, found->second);
    } else if (entries.size() >= capacity) {
        // The least recently used entry is reused, its storage with it.
        byHash.erase(entries.back().hash);
        // Splicing moves the node without copying and keeps iterators valid, so the map's other
        // entries need no update. The old hash has to be erased before this, since the entry's
        // hash is overwritten below.
        entries.splice(entries.begin(), entries, std::prev(entries.end()));
        byHash.emplace(hash, entries.begin());
    } else {
        entries.emplace_front();
        byHash.emplace(hash, entries.begin());
    }
    Entry& entry = entries.front();
    entry.hash = hash;
    entry.style = style;
    entry.text.assign(text);
    entry.box = box;
    entry.layout = layout;
    entry.paints.assign(paints.begin(), paints.end());
    entry.palette.assign(palette.begin(), palette.end());
}
