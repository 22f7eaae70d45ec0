#pragma once
// The 32 layers of objects, by index and name; cameras and physics filter by them.
#include <array>
#include <cstdint>
#include <string_view>

class Layers {
public:
    static constexpr int count = 32;
    // The index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range index.
    static std::string_view LayerToName(int layer);
    // A bit mask of the named layers; unknown names add nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> names);

private:
    static const std::array<std::string_view, count> names;
};
