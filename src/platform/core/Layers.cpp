#include "platform/core/Layers.h"

// Fixed for the whole game: scenes and prefabs name layers, never their numbers.
const std::array<std::string_view, Layers::count> Layers::names = {
    "Default",
    "TransparentFX",
    "Ignore Raycast",
    "",
    "Water",
    "UI",
    "",
    "",
    "RQX-Hero",
    "RQX-Barrier",
    "RQX-Terrain",
    "RQX-Night",
    "RQX-Item",
    "RQX-Enemy",
    "RQX-Effect",
};

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < count; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    return layer >= 0 && layer < count ? names[layer] : std::string_view{};
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}
