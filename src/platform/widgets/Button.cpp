/*
 * Turns pointer events into clicks and keeps a graphic's colour and a rect's scale in step with
 * the button's state. The pointer handlers only record `pressed` and `over`; LateUpdate() derives
 * the look from them and from `interactable`, and ShowLook() applies it. Taps and direct calls
 * both go through Click(), so the same checks cover both.
 */
#include "platform/widgets/Button.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace {

Color Tinted(const Color& base, const Color& tint) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace

void Button::Reflect(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("onClick", onClick);
    v.Field("targetGraphic", targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("pressedScale", pressedScale);
}

void Button::DeclareMethods(MethodTable<Button>& table) {
    table.Add("Click", &Button::Click);
    table.Add("SetInteractable", &Button::SetInteractable);
}

Graphic* Button::Target() {
    GameObject* object = targetGraphic ? targetGraphic.Get() : &GetGameObject();
    // The cached graphic is used only while it sits on the wanted object, so changing
    // `targetGraphic` leads to a new lookup.
    Graphic* graphic = lastTarget.Get();
    if (graphic && &graphic->GetGameObject() == object) return graphic;
    graphic = object->GetComponent<Graphic>();
    lastTarget = graphic;
    return graphic;
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    ++clicks;
    UiCall::InvokeAll(onClick);
}

void Button::OnPointerDown(const PointerEvent& event) {
    pressed = true;
    over = event.overPressed;
}

void Button::OnPointerHold(const PointerEvent& event) {
    over = event.overPressed;
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::Start() {
    // Takes the untinted colour before the first ShowLook() writes a tinted one over it.
    if (Graphic* graphic = Target()) baseColor = graphic->color;
    LateUpdate();
}

void Button::OnDisable() {
    pressed = false;
    // LateUpdate() may not run again, so the pressed look is undone here; a button that has
    // changed nothing leaves its graphic alone.
    if (hasWritten || scaled) ShowLook(interactable ? Look::normal : Look::disabled);
}

void Button::LateUpdate() {
    Look look = !interactable ? Look::disabled : IsPressed() ? Look::pressed : Look::normal;
    ShowLook(look);
}

void Button::ShowLook(Look look) {
    if (Graphic* graphic = Target()) {
        // Someone else set the colour since: that is the new untinted colour.
        if (hasWritten && !(graphic->color == written)) baseColor = graphic->color;
        const Color& tint = look == Look::pressed    ? pressedColor
                            : look == Look::disabled ? disabledColor
                                                     : normalColor;
        // Tints from `baseColor`, not the graphic's current colour, or the tint would compound:
        // 0.78 in one frame, about 0.61 in the next.
        written = Tinted(baseColor, tint);
        graphic->color = written;
        hasWritten = true;
    }
    bool wantScaled = look == Look::pressed && pressedScale != 1.0f;
    // Acts only on a change, so `restScale` is taken once, before scaling: with `pressedScale`
    // 0.9, a scale of 2 becomes 1.8 and returns to 2 on release.
    if (wantScaled != scaled) {
        if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
            if (wantScaled) {
                restScale = rect->localScale;
                rect->localScale = restScale * pressedScale;
            } else {
                rect->localScale = restScale;
            }
        }
        scaled = wantScaled;
    }
    shown = look;
}
