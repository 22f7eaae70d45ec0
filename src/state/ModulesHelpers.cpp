// Scene helpers and small conversions shared across the game.
#include <cmath>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "state/Modules.h"

GameObject* Modules::GetChildGameObject(GameObject* obj, const std::string& name) {
    return obj ? obj->FindDescendant(name) : nullptr;
}

namespace {

void SetLayerOfTree(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (GameObject* child : object.Children()) SetLayerOfTree(*child, layer);
}

}  // namespace

void Modules::SetLayer(GameObject* parent, const std::string& layerName, bool includeChildren) {
    if (!parent) return;
    int layer = Layers::NameToLayer(layerName);
    if (layer < 0) {
        spdlog::error("SetLayer: there is no layer named \"{}\"; {} keeps its layer", layerName,
                      parent->Name());
        return;
    }
    if (includeChildren) {
        SetLayerOfTree(*parent, layer);
    } else {
        parent->SetLayer(layer);
    }
}

int Modules::SensitivityOffset() {
    return Mathf::RoundToInt((50.0 - valueSensitivity) / 10.0 * 2.0);
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // In double, with a hair of tolerance: 3 s are 150 steps of 0.02 s, not 151.
    double steps = seconds / static_cast<double>(GameTime::fixedDeltaTime);
    return static_cast<int>(std::ceil(steps - 1e-4));
}

int Modules::IntParseFast(const std::string& value) {
    // Unsigned arithmetic wraps at 32 bits as the format expects, without undefined behaviour.
    uint32_t result = 0;
    for (char c : value) result = result * 10u + static_cast<uint32_t>(c - '0');
    return static_cast<int>(result);
}
