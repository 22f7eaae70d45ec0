#pragma once
// Packs rectangles into one atlas page, one at a time as glyphs arrive, with stb_rect_pack's
// skyline packer (each rectangle goes as low as it can, then as far left): glyphs of mixed heights
// fill the gaps beside taller ones instead of leaving them empty.
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

class RectPacker {
public:
    RectPacker(int width, int height);
    ~RectPacker();
    RectPacker(RectPacker&&) noexcept;
    RectPacker& operator=(RectPacker&&) noexcept;

    // The top-left corner of a free `size` rectangle, now taken; nothing when the page is full.
    std::optional<glm::ivec2> Insert(glm::ivec2 size);

private:
    // stb's context points into itself and into its nodes, so it stays in one place on the heap
    // while the packer moves.
    struct Skyline;
    std::unique_ptr<Skyline> skyline;
};
