/*
 * Maps layer names to indices and masks through one table of 32 strings, in which an empty string
 * marks an unnamed layer. The table is built on first use with the engine's names; NameGameLayers
 * then rewrites only the entries from firstGameLayer on. Lookups compare names exactly, in index
 * order.
 */
#include "platform/core/Layers.h"

#include <string>

#include <spdlog/spdlog.h>

namespace {

constexpr std::array<std::string_view, Layers::firstGameLayer> engineLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
};

// Fixed once the game has named its layers: scenes and prefabs name layers, never their
// numbers. Owned copies, so the game may pass names it built.
std::array<std::string, Layers::count>& Names() {
    static std::array<std::string, Layers::count> names = [] {
        std::array<std::string, Layers::count> all;
        for (int i = 0; i < Layers::firstGameLayer; ++i) all[i] = engineLayers[i];
        return all;
    }();
    return names;
}

}  // namespace

void Layers::NameGameLayers(std::span<const std::string_view> gameNames) {
    std::array<std::string, count>& names = Names();
    // Cleared first, so that the duplicate check below sees only engine names and those given in
    // this call.
    for (int i = firstGameLayer; i < count; ++i) names[i].clear();
    int layer = firstGameLayer;
    for (std::string_view name : gameNames) {
        if (layer >= count) {
            spdlog::error("layers: no layer left for '{}' (there are {})", name, count);
        } else if (!name.empty() && NameToLayer(name) >= 0) {
            spdlog::error("layers: '{}' is already layer {}; layer {} stays unnamed", name,
                          NameToLayer(name), layer);
        } else {
            names[layer] = name;
        }
        // A refused or empty name still uses up its index: "Road", "Water", "Coin" gives Road 8,
        // leaves 9 unnamed and puts Coin at 10.
        ++layer;
    }
}

int Layers::NameToLayer(std::string_view name) {
    // Otherwise an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const std::array<std::string, count>& names = Names();
    for (int i = 0; i < count; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    return layer >= 0 && layer < count ? std::string_view(Names()[layer]) : std::string_view{};
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        // "Default" (0) and "UI" (5) give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}
