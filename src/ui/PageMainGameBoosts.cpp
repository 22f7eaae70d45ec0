// The main screen's boost buttons: at the end of the start scene one button per kind of boost
// the player owns (head start, score booster), stacked in Modules::containButtonBuy, copies of
// the template panelShowBuyItems.
#include <string>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "state/Modules.h"
#include "ui/ButtonItemBuy.h"
#include "ui/PageMainGame.h"

namespace {

constexpr float buttonRowHeight = 120.0f;  // the score booster sits above a head-start button

}  // namespace

void PageMainGame::CreateButtonItemBuys() {
    const float headStartY = 0.0f;
    const float scoreBoosterY = Modules::totalHeadStart > 0 ? buttonRowHeight : 0.0f;
    if (Modules::totalHeadStart >= 1) {
        CallButtonItemBuy(0.0f, headStartY, Modules::iconHeadStart, Modules::totalHeadStart,
                          "headStart");
    }
    if (Modules::totalScoreBooster >= 1) {
        CallButtonItemBuy(0.0f, scoreBoosterY, Modules::iconScoreBooster,
                          Modules::totalScoreBooster, "scoreBooster");
    }
    // Locked until the runner's ceiling check finds the sky open (within half a second).
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::ReCreateButtonItemBuys() {
    if (GameObject* container = Modules::containButtonBuy.Get()) {
        for (GameObject* child : container->Children()) {
            child->SetActive(false);  // no longer a button from now, gone at the frame's end
            GetWorld().Destroy(child);
        }
    }
    CreateButtonItemBuys();
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, SpriteRef iconButton,
                                     int totalTime, std::string codeItem) {
    GameObject* container = Modules::containButtonBuy.Get();
    GameObject* buttonTemplate = panelShowBuyItems.Get();
    if (!container || !buttonTemplate) {
        spdlog::warn("boost buttons: no {}", container ? "panelShowBuyItems" : "containButtonBuy");
        return;
    }
    GameObject* copy = GetWorld().Instantiate(*buttonTemplate, container);
    copy->SetName(codeItem == "headStart" ? "ButtonHeadStart" : "ButtonScoreBooster");
    copy->SetActive(true);
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        rect->anchoredPosition = {pointX, pointY};
    } else {
        copy->GetTransform().SetLocalPosition({pointX, pointY, 0.0f});
    }
    copy->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    auto* button = copy->GetComponent<ButtonItemBuy>();
    if (!button) button = copy->AddComponent<ButtonItemBuy>();
    button->codeItem = std::move(codeItem);
    if (GameObject* icon = Modules::GetChildGameObject(copy, "Icon")) {
        if (auto* image = icon->GetComponent<Image>()) image->sprite = std::move(iconButton);
    }
    if (GameObject* number = Modules::GetChildGameObject(copy, "Number")) {
        if (auto* text = number->GetComponent<Text>()) text->SetText(std::to_string(totalTime));
    }
    // A new head-start button shows the lock as it stands.
    if (button->codeItem == "headStart") {
        ButtonItemBuy::ShowHeadStartLocks(!Modules::allowUseHoverbike);
    }
    if (auto* animator = copy->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}
