#pragma once
// Looking at screenshots in tests: boxes of pixels, colours near a reference, how much of a
// region two pictures differ in. Pixels are counted from the top left, a box's end excluded.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/render/ScreenCapture.h"

using ScreenCapture::Image;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Inside(const Box& outer) const {
        return x0 >= outer.x0 && y0 >= outer.y0 && x1 <= outer.x1 && y1 <= outer.y1;
    }
    bool Overlaps(const Box& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

struct Rgb {
    int r, g, b;
};

inline const uint8_t* Pixel(const Image& image, int x, int y) {
    return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

// Each channel within `tolerance` of the colour's.
inline bool Near(const uint8_t* p, Rgb c, int tolerance) {
    return std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance &&
           std::abs(p[2] - c.b) <= tolerance;
}

// The bounds of the pixels of `search` that `pick` picks (empty if none).
template <class Pick>
Box BoundsWhere(const Image& image, Box search, Pick pick) {
    Box found{image.width, image.height, 0, 0};
    for (int y = search.y0; y < search.y1; ++y) {
        for (int x = search.x0; x < search.x1; ++x) {
            if (!pick(Pixel(image, x, y))) continue;
            found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1),
                     std::max(found.y1, y + 1)};
        }
    }
    return found;
}

// The bounds of the pixels of `search` within `tolerance` of a colour (empty if none).
inline Box BoundsOf(const Image& image, Rgb colour, Box search, int tolerance) {
    return BoundsWhere(image, search, [&](const uint8_t* p) { return Near(p, colour, tolerance); });
}

// The share of a region's pixels within `tolerance` of a colour.
inline double ColourShare(const Image& image, Box region, Rgb colour, int tolerance) {
    long near = 0, count = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            near += Near(Pixel(image, x, y), colour, tolerance);
            ++count;
        }
    }
    return count ? static_cast<double>(near) / count : 0.0;
}

// Whether two pixels differ by more than `threshold` in some channel.
inline bool Differs(const uint8_t* p, const uint8_t* q, int threshold) {
    bool differs = false;
    for (int c = 0; c < 3; ++c) differs |= std::abs(int(p[c]) - int(q[c])) > threshold;
    return differs;
}

// The share of pixels of a region that differ by more than `threshold` in some channel.
inline double ChangedShare(const Image& a, const Image& b, Box region, int threshold = 40) {
    long changed = 0, count = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            changed += Differs(Pixel(a, x, y), Pixel(b, x, y), threshold);
            ++count;
        }
    }
    return count ? static_cast<double>(changed) / count : 0.0;
}

// Mean absolute difference per channel over a region, 0..255.
inline double MeanDifference(const Image& a, const Image& b, Box region) {
    double total = 0;
    long count = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        for (int x = region.x0; x < region.x1; ++x) {
            const uint8_t* p = Pixel(a, x, y);
            const uint8_t* q = Pixel(b, x, y);
            for (int c = 0; c < 3; ++c) total += std::abs(int(p[c]) - int(q[c]));
            count += 3;
        }
    }
    return count ? total / count : 0.0;
}
