/*
 * Turns a tap on a boost button into one spent boost. ClickButton picks the handler by codeItem,
 * the handler applies the tutorial's rules, and Spend lowers the stored count, starts the runner's
 * effect and closes the button when the count reaches 0. Closing goes through AddForeDown and then
 * RemoveButton, called from the close clip or directly when there is no Animator. Counts, tutorial
 * state and the button container are shared through Modules.
 */
#include "ui/ButtonItemBuy.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SettleMotion.h"
#include "platform/widgets/Text.h"
#include "runner/HeroController.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"

namespace {

constexpr float guideSeconds = 1.0f;  // the tutorial's last hint stays this long

bool Tutorial() {
    return Modules::gameGuide == "YES";
}

}  // namespace

void ButtonItemBuy::Reflect(FieldVisitor& v) {
    v.Field("codeItem", codeItem);
}

void ButtonItemBuy::DeclareMethods(MethodTable<ButtonItemBuy>& table) {
    table.Add("ClickButton", &ButtonItemBuy::ClickButton);
    table.Add("AddForeDown", &ButtonItemBuy::AddForeDown);
    table.Add("RemoveGuide", &ButtonItemBuy::RemoveGuide);
    table.Add("RemoveButton", &ButtonItemBuy::RemoveButton);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == "headStart") {
        ClickHeadStart();
    } else if (codeItem == "scoreBooster") {
        ClickScoreBooster();
    }
}

void ButtonItemBuy::ClickHeadStart() {
    if (!Modules::allowUseHoverbike) return;
    if (Tutorial()) {
        // During the tutorial the tap counts at step 5 alone; at any other step it spends nothing.
        if (Modules::stepGuide != 5) return;
        // The boost step was the tutorial's last: it is over, its panel goes a moment later.
        Modules::stepGuide += 1;
        GameObject* panel = Modules::panelGameGuide.Get();
        if (GameObject* label = Modules::GetChildGameObject(panel, "TextGuide")) {
            if (auto* text = label->GetComponent<Text>()) {
                text->SetText(AllLanguages::playBeginMove[Modules::indexLanguage]);
            }
        }
        if (GameObject* icon = Modules::GetChildGameObject(panel, "IconItemBuy")) {
            if (auto* image = icon->GetComponent<Image>()) image->SetEnabled(false);
        }
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        // Must be scheduled before Spend: if that was the last boost, RemoveButton looks for this
        // pending call to decide whether the button may go yet.
        Invoke("RemoveGuide", guideSeconds);
    }
    Spend(Modules::totalHeadStart, &Modules::SaveHeadStart, TypeItems::hoverbike);
}

void ButtonItemBuy::ClickScoreBooster() {
    if (Tutorial()) return;
    Spend(Modules::totalScoreBooster, &Modules::SaveScoreBooster, TypeItems::scoreBooster);
}

// The total and its save function are passed together, so both kinds of boost share this code. A
// total of 3 becomes 2 and the button stays; a total of 1 becomes 0 and it closes. With a total
// below 1 nothing is saved and no effect starts.
void ButtonItemBuy::Spend(int& total, void (*save)(), TypeItems kind) {
    if (total < 1) return;
    total -= 1;
    save();
    ShowCount(total);
    GameObject* runner = Modules::mainCharacter.Get();
    if (auto* hero = runner ? runner->GetComponent<HeroController>() : nullptr) {
        hero->RunFunctionItem(kind, hero->GetTransform().Position().x, true);
    }
    // closing is not reset, so the close starts once at most for each button.
    if (total <= 0 && !closing) {
        total = 0;
        closing = true;
        if (auto* animator = GetGameObject().GetComponent<Animator>()) {
            animator->SetTrigger("TriClose");
        } else {
            // The order matters: AddForeDown measures the others against this button's position,
            // so it runs while the button is still in place.
            AddForeDown();  // no close clip: the button goes at once
            RemoveButton();
        }
    }
}

void ButtonItemBuy::ShowCount(int count) {
    if (GameObject* number = Modules::GetChildGameObject(&GetGameObject(), "Number")) {
        if (auto* text = number->GetComponent<Text>()) text->SetText(std::to_string(count));
    }
}

void ButtonItemBuy::AddForeDown() {
    GameObject* container = Modules::containButtonBuy.Get();
    if (!container) return;
    auto* mine = GetGameObject().GetComponent<RectTransform>();
    for (GameObject* child : container->Children()) {
        auto* other = child->GetComponent<ButtonItemBuy>();
        // Comparing codeItem skips this button itself as well as any other of its kind.
        if (!other || other->codeItem == codeItem) continue;
        auto* motion = child->GetComponent<SettleMotion>();
        if (!motion) continue;
        // A button above this one falls into its place; one below only shakes.
        auto* rect = child->GetComponent<RectTransform>();
        if (mine && rect && rect->anchoredPosition.y > mine->anchoredPosition.y) {
            // The resting place shifts by the height difference: with this button at y 100 and the
            // other at 220, it moves by -120 and ends at 100.
            motion->MoveRest({0.0f, mine->anchoredPosition.y - rect->anchoredPosition.y});
        }
        motion->AddForce(dropForce);
    }
}

void ButtonItemBuy::RemoveGuide() {
    if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    if (GameObject* camera = GetWorld().FindObject("MainCamera")) {
        // With requireReceiver false, a camera object that has no such method is accepted.
        camera->SendMessage("ShowMissionsChallenge", {}, /*requireReceiver=*/false);
    }
}

void ButtonItemBuy::RemoveButton() {
    // RemoveGuide belongs to this component, so destroying the button now would lose it. The
    // object itself stays active while its parts are hidden, and this method calls itself again
    // after guideSeconds. RemoveGuide was scheduled earlier with the same delay, so it is due
    // first.
    if (IsInvoking("RemoveGuide")) {
        // The tutorial's end is still to come from this button: out of sight until then.
        for (GameObject* part : GetGameObject().Children()) part->SetActive(false);
        if (auto* image = GetGameObject().GetComponent<Image>()) image->SetEnabled(false);
        Invoke("RemoveButton", guideSeconds);
        return;
    }
    // Off at once, so it no longer answers taps or counts as a button of its kind; gone at the
    // frame's end.
    GetGameObject().SetActive(false);
    GetWorld().Destroy(&GetGameObject());
}

void ButtonItemBuy::ShowHeadStartLocks(bool locked) {
    GameObject* container = Modules::containButtonBuy.Get();
    if (!container) return;
    for (GameObject* child : container->Children()) {
        auto* button = child->GetComponent<ButtonItemBuy>();
        if (!button || button->codeItem != "headStart") continue;
        GameObject* lock = Modules::GetChildGameObject(child, "IconLock");
        if (!lock) continue;
        // The lock's own image and its children are switched separately, and the IconLock object
        // keeps its active state. Buttons without that child are skipped.
        if (auto* image = lock->GetComponent<Image>()) image->SetEnabled(locked);
        for (GameObject* part : lock->Children()) part->SetActive(locked);
    }
}
