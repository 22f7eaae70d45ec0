/*
 * Folds a list row open or shut by a fixed height change per FixedUpdate. ButtonDown and ButtonUp
 * only set up a run: mesRun marks it active, typeRun gives its direction and runTime counts its
 * steps. FixedUpdate then moves the layout height until Finish settles the end state. Start must
 * come first, as it works out the step size and records the scroll settings that Finish puts back.
 */
#include "ui/ButtonDownItem.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

void ButtonDownItem::Reflect(FieldVisitor& v) {
    v.Field("listItems", listItems);
    v.Field("minHeightItem", minHeightItem);
    v.Field("maxHeightItem", maxHeightItem);
    v.Field("timeRun", timeRun);
    v.Field("statusOpen", statusOpen);
    v.Field("objParent", objParent);
    v.Field("myScrollrect", myScrollrect);
    v.Field("pointWorld", pointWorld);
    v.Field("layoutEdit", layoutEdit);
}

void ButtonDownItem::DeclareMethods(MethodTable<ButtonDownItem>& table) {
    table.Add("ButtonClick", &ButtonDownItem::ButtonClick);
    table.Add("ButtonDown", &ButtonDownItem::ButtonDown);
    table.Add("ButtonUp", &ButtonDownItem::ButtonUp);
}

void ButtonDownItem::Start() {
    if (myScrollrect) {
        originElas = myScrollrect->elasticity;
        originDeceler = myScrollrect->decelerationRate;
    }
    // With heights 80 and 160 and timeRun 10, each step is 8. A timeRun of 0 or less divides by 1
    // here, and FixedUpdate then finishes on its first pass.
    stepRun = (maxHeightItem - minHeightItem) / static_cast<float>(timeRun > 0 ? timeRun : 1);
    const GameObject* parent = GetGameObject().Parent();
    const GameObject* grandparent = parent ? parent->Parent() : nullptr;
    if (grandparent) layoutEdit = grandparent->GetComponent<LayoutElement>();
}

void ButtonDownItem::ButtonClick() {
    if (statusOpen) {
        ButtonUp();
    } else {
        ButtonDown();
    }
}

void ButtonDownItem::ButtonDown() {
    // A press during a running animation is dropped, so a run is not restarted halfway.
    if (mesRun) return;
    typeRun = 1;
    mesRun = true;
    runTime = 0;
    if (myScrollrect) {
        myScrollrect->elasticity = 0.0f;
        myScrollrect->decelerationRate = 0.0f;
    }
    const Input& input = GetWorld().Services().Get<Input>();
    float screenHeight = static_cast<float>(input.ScreenSize().y);
    // Scales the press to a screen 800 high: y 400 on a 1600 high screen gives 200. With
    // pointWorld at its default of -1, a press at 0 or above does not pull the list.
    float pressHeight = screenHeight > 0 ? input.MousePosition().y * 800.0f / screenHeight : 0.0f;
    pullUp = pressHeight < pointWorld;
    CloseOthers();
}

void ButtonDownItem::ButtonUp() {
    if (mesRun) return;
    typeRun = -1;
    mesRun = true;
    runTime = 0;
}

void ButtonDownItem::CloseOthers() {
    if (!listItems) return;
    for (GameObject* row : listItems->Children()) {
        GameObject* elements = row->FindDescendant("AllElements");
        GameObject* button = elements ? elements->FindDescendant("ButDown") : nullptr;
        auto* other = button ? button->GetComponent<ButtonDownItem>() : nullptr;
        // A row in mid-animation is passed over, and statusOpen changes only in Finish, so a row
        // still opening does not count as open.
        if (other && other != this && other->statusOpen && !other->mesRun) other->ButtonUp();
    }
}

void ButtonDownItem::FixedUpdate() {
    if (!mesRun) return;
    if (runTime < timeRun) {
        ++runTime;
        if (layoutEdit) layoutEdit->preferredHeight += static_cast<float>(typeRun) * stepRun;
        if (objParent && !statusOpen && pullUp) {
            objParent->anchoredPosition = {
                0.0f, objParent->anchoredPosition.y + static_cast<float>(typeRun) * stepRun};
        }
    }
    if (runTime >= timeRun) Finish();
}

void ButtonDownItem::Finish() {
    if (typeRun > 0) {
        // Sets the exact height, so rounding from the repeated additions does not build up over
        // many openings.
        if (layoutEdit) layoutEdit->preferredHeight = maxHeightItem;
        statusOpen = true;
        if (myScrollrect) {
            myScrollrect->elasticity = originElas;
            myScrollrect->decelerationRate = originDeceler;
        }
    } else {
        if (layoutEdit) layoutEdit->preferredHeight = minHeightItem;
        statusOpen = false;
    }
    mesRun = false;
    pullUp = false;
}
