#pragma once
// Packs rectangles into one atlas page in shelves: rows as tall as the first glyph that opened
// them, filled left to right. Glyphs of a label are of similar heights, so little is wasted, and
// a place is found in time proportional to the number of shelves.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

class ShelfPacker {
public:
    ShelfPacker(int width, int height);

    // The top-left corner of a free `size` rectangle, now taken; nothing when the page is full.
    std::optional<glm::ivec2> Insert(glm::ivec2 size);

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    int width;
    int height;
    int usedHeight = 0;
    std::vector<Shelf> shelves;
};
