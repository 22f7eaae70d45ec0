// The floating gain label and the power-up timer panels of the run screen.
#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "state/Modules.h"
#include "ui/PanelShowUseItem.h"

namespace {

// Interface elements are placed by their RectTransform; anything else by its Transform.
void PlaceLocally(GameObject& object, glm::vec3 location) {
    // The anchored position is two-dimensional, so location.z is dropped for interface elements.
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchoredPosition = {location.x, location.y};
    } else {
        object.GetTransform().SetLocalPosition(location);
    }
}

// Finds a named part of a copied panel. A missing part is logged and returned as nullptr, and
// callers skip just that part, so an incomplete template still opens. T must provide className for
// the message.
template <class T>
T* ChildComponent(GameObject& panel, const char* child) {
    GameObject* found = Modules::GetChildGameObject(&panel, child);
    T* component = found ? found->GetComponent<T>() : nullptr;
    if (!component) {
        spdlog::error("{}: the panel template has no \"{}\" with a {}", panel.Name(), child,
                      T::className);
    }
    return component;
}

PanelShowUseItem* ShownPanelOf(TypeItems codeItem) {
    GameObject* container = Modules::containMesItems.Get();
    if (!container) return nullptr;
    for (GameObject* child : container->Children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        // A panel already marked as removed may still be among the children. Skipping it makes the
        // caller open a new panel instead of restarting one that is going away.
        if (panel && !panel->Removed() && panel->codeItemNow == codeItem) return panel;
    }
    return nullptr;
}

void Reopen(PanelShowUseItem& panel, TypeItems codeItem) {
    if (auto* animator = panel.GetGameObject().GetComponent<Animator>()) {
        // A trigger stays set until a transition consumes it. Clearing both first keeps a pending
        // TriClose from closing the panel again right after it reopens.
        animator->ResetTrigger("TriOpen");
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
    }
    // The duration is read again here, so an upgrade level gained since the panel opened counts.
    panel.ResetTime(Modules::GetTimeItemUse(codeItem));
}

void FillPanel(GameObject& copy, TypeItems codeItem, SpriteRef icon) {
    if (auto* image = ChildComponent<Image>(copy, "Icon")) image->sprite = std::move(icon);
    if (auto* bar = ChildComponent<Image>(copy, "RunTime")) bar->fillAmount = 1.0f;
    // Items other than the hoverboard get an empty string, which clears any text the template
    // carries. With totalSkis at 5 the hoverboard panel shows 4.
    if (auto* number = ChildComponent<Text>(copy, "Number")) {
        // The hoverboard panel says how many boards are left after this one.
        number->SetText(codeItem == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1)
                                                          : std::string());
    }
    if (auto* animator = copy.GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

}  // namespace

void Modules::ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, GameObject* parent,
                                      float timeDestroy) {
    GameObject* effect = panelEffectAddPoint.Get();
    if (!effect || !parent) {
        spdlog::warn("ShowPanelEffectAddPoint: no {}", effect ? "parent" : "panelEffectAddPoint");
        return;
    }
    World& world = parent->GetWorld();
    GameObject* copy = world.Instantiate(*effect, parent);
    PlaceLocally(*copy, location);
    if (auto* label = ChildComponent<Text>(*copy, "TextXPoint")) {
        label->SetText("+" + std::to_string(pointAdd));
    }
    // The removal is scheduled whether or not the label was found, so a copy without one does not
    // stay on screen.
    world.Destroy(copy, timeDestroy);
}

// Even slots are the left column and odd ones the right, two to a row. With 0, 1 and 3 taken the
// result is 2, but when boosts are owned the even slots are passed over and it is 5, which is
// highest + 2 and the reason the loop runs that far.
int Modules::FreePanelSlot(const std::vector<int>& taken, bool boostsOwned) {
    if (taken.empty()) return boostsOwned ? 1 : 0;
    int highest = *std::max_element(taken.begin(), taken.end());
    for (int slot = 0; slot <= highest + 2; ++slot) {
        if (boostsOwned && slot % 2 == 0) continue;
        if (std::find(taken.begin(), taken.end(), slot) == taken.end()) return slot;
    }
    return highest + 2;  // not reached: highest + 1 or highest + 2 is free and of either parity
}

void Modules::SetPanelShowItem(TypeItems codeItem, SpriteRef icon) {
    // A power-up has at most one live panel here. Picking it up again restarts that panel in its
    // present slot, and the icon passed in is not used.
    if (PanelShowUseItem* shown = ShownPanelOf(codeItem)) {
        Reopen(*shown, codeItem);
        return;
    }
    GameObject* container = containMesItems.Get();
    if (!container) {
        spdlog::warn("SetPanelShowItem: no containMesItems");
        return;
    }
    std::vector<int> taken;
    for (GameObject* child : container->Children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        // Removed panels are not counted, so their slot can be taken again at once.
        if (panel && !panel->Removed()) taken.push_back(panel->numberSlot);
    }
    bool boostsOwned = totalHeadStart > 0 || totalScoreBooster > 0;
    int slot = FreePanelSlot(taken, boostsOwned);
    // The parity of the slot picks both the template and the x position, so the two must follow
    // the same rule as FreePanelSlot.
    bool left = slot % 2 == 0;
    GameObject* panelTemplate = (left ? panelShowEatItemsLeft : panelShowEatItemsRight).Get();
    if (!panelTemplate) {
        spdlog::warn("SetPanelShowItem: no panelShowEatItems{}", left ? "Left" : "Right");
        return;
    }
    GameObject* copy = container->GetWorld().Instantiate(*panelTemplate, container);
    float x = left ? PanelShowUseItem::leftColumnX : PanelShowUseItem::rightColumnX;
    // Integer division gives the row: slots 4 and 5 both land in row 2.
    PlaceLocally(*copy, {x, static_cast<float>(slot / 2) * PanelShowUseItem::rowHeight, 0.0f});
    auto* panel = copy->AddComponent<PanelShowUseItem>();
    // The slot and item code stored here are what later calls scan to find this panel and to keep
    // its place from being given away.
    panel->numberSlot = slot;
    panel->codeItemNow = codeItem;
    panel->timeUseItem = GetTimeItemUse(codeItem);
    FillPanel(*copy, codeItem, std::move(icon));
}
