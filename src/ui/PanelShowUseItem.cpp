/*
 * Counts one power-up's time in fixed steps, shows the rest on a bar, and closes itself when the
 * count is full. FixedUpdate drives it all: below totalTime it counts, and at totalTime it calls
 * SetClosePanel, whose delayed DestroyPanel ends the power-up, lowers the panels above and
 * destroys the object. ResetTime and RemovePanel steer this by rewriting the counters, so the next
 * fixed step acts on them. The closing and removed flags keep the sequence from starting or
 * finishing twice.
 */
#include "ui/PanelShowUseItem.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SettleMotion.h"
#include "state/Modules.h"

namespace {

constexpr float closeSeconds = 0.3f;  // the closing animation's length before the panel goes

}  // namespace

void PanelShowUseItem::Reflect(FieldVisitor& v) {
    v.Field("numberSlot", numberSlot);
    v.Field("codeItemNow", codeItemNow);
    v.Field("timeUseItem", timeUseItem);
    v.Field("totalTime", totalTime);
    v.Field("runTimeCool", runTimeCool);
    v.Field("imgProgressBar", imgProgressBar);
    v.Field("handleContent", handleContent);
}

// "DestroyPanel" is also spelled out in Invoke and CancelInvoke, so a rename has to cover all
// three places.
void PanelShowUseItem::DeclareMethods(MethodTable<PanelShowUseItem>& table) {
    table.Add("ResetTime", &PanelShowUseItem::ResetTime);
    table.Add("RemovePanel", &PanelShowUseItem::RemovePanel);
    table.Add("SetClosePanel", &PanelShowUseItem::SetClosePanel);
    table.Add("DestroyPanel", &PanelShowUseItem::DestroyPanel);
}

void PanelShowUseItem::Start() {
    PushDown();
    // Ended in the frame it was made (a flight replaced at once): it closes at its first step.
    const bool removeNow = removeAtStart;
    // ResetTime clears removeAtStart and zeroes the counter, so the flag is copied before the call
    // and the counter is filled after it.
    ResetTime(timeUseItem);
    if (removeNow) runTimeCool = totalTime;
    started = true;
    GameObject* bar = Modules::GetChildGameObject(&GetGameObject(), "RunTime");
    imgProgressBar = bar ? bar->GetComponent<Image>() : nullptr;
    if (!imgProgressBar)
        spdlog::error("{}: the timer panel has no \"RunTime\" image", GetGameObject().Name());
}

void PanelShowUseItem::ResetTime(glm::vec2 newTime) {
    timeUseItem = newTime;
    // Rounds to whole seconds with halves going to the even number: a draw of 2.5 gives 2, and 3.5
    // gives 4.
    int seconds = static_cast<int>(Mathf::RoundHalfToEven(Random::Range(newTime.x, newTime.y)));
    totalTime = Modules::SecondsToTimePerFrame(seconds);
    runTimeCool = 0;
    removeAtStart = false;
    // The pending DestroyPanel would otherwise still remove the renewed panel. handleContent goes
    // back to true because the RemovePanel that began this close may have cleared it.
    if (closing) {
        CancelInvoke("DestroyPanel");
        closing = false;
        handleContent = true;
    }
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    // A full counter sends the next FixedUpdate into its time-is-up branch, so an early removal
    // and a normal expiry share one closing path.
    runTimeCool = totalTime;
    if (!started) removeAtStart = true;  // its start would draw a new time otherwise
}

void PanelShowUseItem::FixedUpdate() {
    // The object lives on until the end of the frame after Destroy, so a further step can still
    // arrive here.
    if (removed) return;
    if (Modules::statusGame == StatusGame::over) {
        // The run's reset ends the power-ups; the panel only has to go.
        removed = true;
        GetWorld().Destroy(&GetGameObject());
        return;
    }
    // A totalTime of 0 also ends here, which keeps the division below from dividing by zero.
    if (runTimeCool >= totalTime) {
        if (imgProgressBar) imgProgressBar->fillAmount = 0.0f;
        if (!closing) SetClosePanel();
        return;
    }
    if (Counts()) ++runTimeCool;
    if (imgProgressBar) {
        // With totalTime 200 and the count just raised to 50, this gives 150 / 200 = 0.75 of the
        // bar.
        float left = static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime);
        imgProgressBar->fillAmount = std::clamp(left, 0.0f, 1.0f);
    }
}

bool PanelShowUseItem::Counts() const {
    // Flights keep their own clock; the others stand still while something flies and outside
    // play.
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
    return !Modules::useRocket && !Modules::useJumper && !Modules::useCable &&
           Modules::statusGame == StatusGame::play;
}

void PanelShowUseItem::SetClosePanel() {
    // Stops FixedUpdate from triggering the close again on each step, and tells ResetTime that
    // there is a close to call off.
    closing = true;
    if (auto* animator = GetGameObject().GetComponent<Animator>()) animator->SetTrigger("TriClose");
    Invoke("DestroyPanel", closeSeconds);
}

void PanelShowUseItem::DestroyPanel() {
    if (removed) return;
    // Set before the work below, so a second call neither ends the power-up nor lowers the column
    // again.
    removed = true;
    if (handleContent) EndPowerUpOnRunner();
    DropPanelsAbove();
    GetWorld().Destroy(&GetGameObject());
}

void PanelShowUseItem::EndPowerUpOnRunner() const {
    const char* removal = nullptr;
    // Stays empty for the sneaker and xpoint messages; the magnet and hoverboard ones carry true.
    Value argument;
    switch (codeItemNow) {
        case TypeItems::sneaker:
            removal = "RemovePowerItem";
            break;
        case TypeItems::magnet:
            removal = "RemoveMagnetItem";
            argument = true;
            break;
        case TypeItems::xpoint:
            removal = "RemoveXPointItem";
            break;
        case TypeItems::hoverboard:
            removal = "RemoveSkisItem";
            argument = true;
            break;
        default:
            return;  // the other power-ups end by themselves
    }
    GameObject* runner = Modules::mainCharacter.Get();
    if (!runner) {
        spdlog::warn("{}: no runner to end the power-up on", GetGameObject().Name());
        return;
    }
    runner->SendMessage(removal, argument);
}

void PanelShowUseItem::DropPanelsAbove() const {
    GameObject* container = Modules::containMesItems.Get();
    if (!container) return;
    for (GameObject* child : container->Children()) {
        auto* panel = child->GetComponent<PanelShowUseItem>();
        if (!panel || panel == this || panel->removed) continue;
        // Slots of equal parity share a column. When slot 1 goes, 3 and 5 become 1 and 3, while 2
        // and 4 stay put.
        bool sameColumn = (panel->numberSlot - numberSlot) % 2 == 0;
        if (sameColumn && panel->numberSlot > numberSlot) panel->DropOneRow();
    }
}

void PanelShowUseItem::DropOneRow() {
    // Two columns share one numbering, so the row below is two slots down and the parity, and with
    // it the column, is kept.
    numberSlot -= 2;
    if (auto* motion = GetGameObject().GetComponent<SettleMotion>()) {
        motion->MoveRest({0.0f, -rowHeight});
        motion->AddForce(settleForce);
    }
}

void PanelShowUseItem::PushDown() {
    if (auto* motion = GetGameObject().GetComponent<SettleMotion>()) motion->AddForce(settleForce);
}
