#pragma once
// The swipe thresholds of the main screen's touch area, in pixels of the 480x800 reference
// screen: the scene's values are the base, and the player's sensitivity shifts both by the same
// amount (Modules::UpdateValueSensitivity), so that a higher sensitivity takes shorter swipes.
// The touch handlers read minSwipeDistX and minSwipeDistY.
#include "platform/core/Behaviour.h"

class SwipeThresholds : public Component<SwipeThresholds> {
public:
    static constexpr const char* className = "SwipeThresholds";

    float minSwipeDistX = 50.0f;  // effective thresholds
    float minSwipeDistY = 50.0f;
    float originSwipeDistX = 50.0f;  // the base, before the sensitivity shift
    float originSwipeDistY = 50.0f;

    void Reflect(FieldVisitor& v) override;

    // Both thresholds = their base + offset (reference pixels).
    void Shift(int offset);

protected:
    // Takes the scene's thresholds as the base, publishes itself to Modules and applies the
    // saved sensitivity.
    void Awake() override;
};
