// Scene helpers and small conversions shared across the game.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "runner/ItemAddHero.h"
#include "state/Modules.h"

// Looks up objects by name in a scene subtree and uses that lookup to attach, hide or destroy
// models carried on a character, alongside helpers that change layers or renderers over a tree.
// The name given to a copy when it is attached is the handle by which it is later hidden or
// removed, so both calls must pass the same string. The scene helpers do nothing on a null root.
// The conversions at the end touch no scene object.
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
    // The name is resolved once, before any object changes, so an unknown one leaves the whole
    // tree as it was.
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

GameObject* Modules::SetModelUseItem(GameObject* tran, const std::string& codeBody,
                                     GameObject* itemAdd, const std::string& nameItem,
                                     bool autoScale) {
    if (!tran || !itemAdd) return nullptr;
    auto* carried = itemAdd->GetComponent<ItemAddHero>();
    // The setup for this body names the bone and the local offsets. Every lookup that can fail
    // comes before Instantiate, so a failed call leaves no stray copy in the scene.
    const SetupItemBody* setup = carried ? carried->SetupFor(codeBody) : nullptr;
    if (!setup) return nullptr;
    GameObject* bone = GetChildGameObject(tran, setup->nameBoneAdd);
    if (!bone) return nullptr;
    GameObject* copy = tran->GetWorld().Instantiate(*itemAdd, bone);
    copy->SetName(nameItem);
    // Made at the bone with the model's own world size, then parented keeping that size.
    Transform& placed = copy->GetTransform();
    glm::vec3 boneScale = bone->GetTransform().LossyScale();
    glm::vec3 scale = placed.LocalScale();
    // Dividing by the bone's world scale cancels what the copy inherits from it: a model of scale
    // 1 under a bone of scale 2 gets 0.5. An axis of zero scale is left alone, as it cannot be
    // divided by.
    for (int axis = 0; axis < 3; ++axis) {
        if (boneScale[axis] != 0.0f) scale[axis] /= boneScale[axis];
    }
    if (autoScale) scale *= setup->localScale;
    placed.SetLocalScale(scale);
    placed.SetLocalPosition(setup->localPoint);
    placed.SetLocalEulerAngles(setup->localAngle);
    return copy;
}

void Modules::RemoveModelUseItem(GameObject* tran, const std::string& nameItem) {
    if (GameObject* item = GetChildGameObject(tran, nameItem)) item->GetWorld().Destroy(item);
}

GameObject* Modules::HideModelUseItem(GameObject* tran, const std::string& nameItem) {
    GameObject* item = GetChildGameObject(tran, nameItem);
    if (item) item->SetActive(false);
    return item;
}

void Modules::SetAllRenderer(GameObject* tran, const std::vector<std::string>& nameStop,
                             bool status) {
    if (!tran) return;
    if (auto* renderer = tran->GetComponent<MeshRenderer>()) renderer->SetEnabled(status);
    for (GameObject* child : tran->Children()) {
        // Only children are tested against nameStop. The root's own renderer is switched even if
        // its name is listed.
        bool stopped = std::find(nameStop.begin(), nameStop.end(), child->Name()) != nameStop.end();
        if (!stopped) SetAllRenderer(child, nameStop, status);
    }
}

int Modules::SensitivityOffset() {
    // A sensitivity of 60 gives -2, 50 gives 0, and 42 gives 1.6, rounded to 2.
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
    // For "-5", '-' lies three below '0', so the result is -3, then -3 * 10 + 5 = -25. Negative
    // values are held in wrapped form until the final cast.
    for (char c : value) result = result * 10u + static_cast<uint32_t>(c - '0');
    return static_cast<int>(result);
}
