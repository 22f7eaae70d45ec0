#pragma once
// The 32 layers of objects, by index and name; cameras and physics filter by them. The first
// eight are the engine's own ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI" and
// three unnamed); a game names its layers, from firstGameLayer on, once at start-up, before any
// content is loaded. Until then those layers have no name.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

class Layers {
public:
    static constexpr int count = 32;
    static constexpr int firstGameLayer = 8;

    // Names layers firstGameLayer, firstGameLayer + 1, ... in order, replacing the game's earlier
    // names. An empty entry leaves its layer unnamed; a name already taken, or beyond the last
    // layer, is logged and left out. Main thread, at start-up.
    static void NameGameLayers(std::span<const std::string_view> names);
    // The index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer (valid until the layers are renamed); empty for an unnamed or
    // out-of-range index.
    static std::string_view LayerToName(int layer);
    // A bit mask of the named layers; unknown names add nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
};
