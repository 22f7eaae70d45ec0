#pragma once
// A colour with red, green, blue and alpha in 0..1, as materials, texts and images use it.

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};
