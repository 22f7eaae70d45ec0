#include "platform/widgets/text/ShelfPacker.h"

ShelfPacker::ShelfPacker(int pageWidth, int pageHeight) : width(pageWidth), height(pageHeight) {}

std::optional<glm::ivec2> ShelfPacker::Insert(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > width || size.y > height) return std::nullopt;
    // The lowest shelf the rectangle fits in, unless it would waste more than a third of the
    // shelf's height while a new shelf can still be opened.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height < size.y || width - shelf.usedWidth < size.x) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    const bool canOpen = height - usedHeight >= size.y;
    const bool wasteful = best && best->height * 2 > size.y * 3;
    if ((!best || wasteful) && canOpen) {
        shelves.push_back({usedHeight, size.y, 0});
        usedHeight += size.y;
        best = &shelves.back();
    }
    if (!best) return std::nullopt;
    glm::ivec2 corner{best->usedWidth, best->y};
    best->usedWidth += size.x;
    return corner;
}
