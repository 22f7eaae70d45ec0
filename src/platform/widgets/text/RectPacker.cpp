/*
 * Places rectangles one per call with stb_rect_pack: the heap-held skyline remembers what earlier
 * calls took, and no call gives space back, so a page is reused by replacing its packer.
 */
#include "platform/widgets/text/RectPacker.h"

#include <vector>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

struct RectPacker::Skyline {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;  // a node per column: the packer never runs out of them
};

RectPacker::RectPacker(int width, int height) : skyline(std::make_unique<Skyline>()) {
    skyline->nodes.resize(static_cast<size_t>(width > 0 ? width : 1));
    stbrp_init_target(&skyline->context, width, height, skyline->nodes.data(),
                      static_cast<int>(skyline->nodes.size()));
}

// Defaulted here, where Skyline is complete, because unique_ptr needs the full type to delete it.
RectPacker::~RectPacker() = default;
RectPacker::RectPacker(RectPacker&&) noexcept = default;
RectPacker& RectPacker::operator=(RectPacker&&) noexcept = default;

std::optional<glm::ivec2> RectPacker::Insert(glm::ivec2 size) {
    // stb reports a rectangle without area as packed.
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    stbrp_rect rect{};
    rect.w = size.x;
    rect.h = size.y;
    stbrp_pack_rects(&skyline->context, &rect, 1);
    if (!rect.was_packed) return std::nullopt;
    return glm::ivec2{rect.x, rect.y};
}
