/*
 * Passes content on to its controller's CallStart. Barriers and pickups call ShowReplacement when
 * their own roll fails, so one replacement can lead to another.
 */
#include "track/ContentStart.h"

#include "platform/core/GameObject.h"
#include "track/BarrierController.h"
#include "track/ItemInformation.h"

namespace ContentStart {

void Start(GameObject& content) {
    if (auto* barrier = content.GetComponent<BarrierController>()) {
        barrier->CallStart();
    } else if (auto* item = content.GetComponent<ItemInformation>()) {
        item->CallStart();
    }
}

void ShowReplacement(GameObject& replacement) {
    // Switched on before it is started, because CallStart may switch it off again and the reverse
    // order would undo that.
    replacement.SetActive(true);
    if (replacement.GetComponent<BarrierController>() ||
        replacement.GetComponent<ItemInformation>()) {
        Start(replacement);
        return;
    }
    for (GameObject* child : replacement.Children()) {
        child->SetActive(true);
        if (auto* item = child->GetComponent<ItemInformation>()) item->CallStart();
    }
}

}  // namespace ContentStart
