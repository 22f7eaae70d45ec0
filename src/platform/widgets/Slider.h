#pragma once
// A value between minValue and maxValue picked by pressing or dragging along a track, left to
// right. The track is the rect of the handle's parent (or of the fill's parent, or the slider's
// own rect); the fill rect's anchorMax.x and the handle's anchors follow the value. Changes
// made through a press, a drag or SetValue send onValueChanged, with the value as the argument
// of calls that give none. Setting the `value` field directly (content, the console) only moves
// the look, at the next LateUpdate.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiCall.h"

class Slider : public Component<Slider>, public PointerHandler {
public:
    static constexpr const char* className = "Slider";

    bool interactable = true;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<UiCall> onValueChanged;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<Slider>& table);

    // Sets the value (clamped, rounded with wholeNumbers); sends onValueChanged if it changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float Checked(float candidate) const;
    UiRect Track() const;
    void FollowPointer(const PointerEvent& event);
    void UpdateVisuals();
};
