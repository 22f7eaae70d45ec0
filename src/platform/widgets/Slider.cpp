/*
 * Turns the pointer's horizontal place on a track into a value, and the value into anchors for the
 * fill and handle. Presses and moving holds run through FollowPointer and SetNormalizedValue to
 * SetValue, which notifies only on a change. LateUpdate checks the value and refreshes the look
 * without notifying, which picks up direct writes to the field.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

void Slider::Reflect(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("value", value);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("onValueChanged", onValueChanged);
}

void Slider::DeclareMethods(MethodTable<Slider>& table) {
    table.Add("SetValue", &Slider::SetValue);
    table.Add("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::Awake() {
    // Written as a negation so that a NaN limit is caught too.
    if (!(maxValue > minValue)) {
        spdlog::warn("Slider on {}: maxValue {} is not above minValue {}; using {}..{}",
                     GetGameObject().Name(), maxValue, minValue, minValue, minValue + 1.0f);
        maxValue = minValue + 1.0f;
    }
    value = Checked(value);
    UpdateVisuals();
}

float Slider::Checked(float candidate) const {
    if (!std::isfinite(candidate)) candidate = minValue;
    // The limits can be changed after Awake, and std::clamp needs them in order.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    candidate = std::clamp(candidate, low, high);
    return wholeNumbers ? std::round(candidate) : candidate;
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Checked(newValue);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) {
    float checked = Checked(newValue);
    // Compares the checked value, so with wholeNumbers a drag from 2.2 to 2.4 stays at 2 and sends
    // nothing.
    if (checked == value) return;
    value = checked;
    UpdateVisuals();
    UiCall::InvokeAll(onValueChanged, ::Value(value));
}

float Slider::NormalizedValue() const {
    float span = maxValue - minValue;
    return span > 0.0f ? std::clamp((value - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

UiRect Slider::Track() const {
    // Anchors are fractions of the parent's rect, so measuring the pointer against that same rect
    // puts the handle under it.
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect}) {
        RectTransform* rect = part->Get();
        if (!rect) continue;
        GameObject* parent = rect->GetGameObject().Parent();
        if (auto* area = parent ? parent->GetComponent<RectTransform>() : nullptr) {
            return area->CanvasRect();
        }
    }
    auto* own = GetGameObject().GetComponent<RectTransform>();
    return own ? own->CanvasRect() : UiRect{};
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!interactable) return;
    UiRect track = Track();
    float width = track.Size().x;
    if (width <= 0.0f) return;
    // On a track from 100 to 300, a pointer at 150 gives 0.25, which is 2.5 in a range of 0..10.
    SetNormalizedValue((event.position.x - track.min.x) / width);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnPointerHold(const PointerEvent& event) {
    // A pointer held still does not reapply its position, so a value set by code during the press
    // stays.
    if (event.delta.x != 0.0f || event.delta.y != 0.0f) FollowPointer(event);
}

void Slider::LateUpdate() {
    value = Checked(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = fraction;
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Equal anchors give no span, so the handle's width comes from its sizeDelta alone.
        handle->anchorMin.x = fraction;
        handle->anchorMax.x = fraction;
    }
}
