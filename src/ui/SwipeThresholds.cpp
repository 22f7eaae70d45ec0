/*
 * Keeps the scene's swipe thresholds as a base and derives the effective ones from it.
 */
#include "ui/SwipeThresholds.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"

void SwipeThresholds::Reflect(FieldVisitor& v) {
    v.Field("minSwipeDistX", minSwipeDistX);
    v.Field("minSwipeDistY", minSwipeDistY);
    v.Field("originSwipeDistX", originSwipeDistX);
    v.Field("originSwipeDistY", originSwipeDistY);
}

void SwipeThresholds::Awake() {
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    Modules::swipeInput = &GetGameObject();
    Modules::UpdateValueSensitivity();
}

void SwipeThresholds::Shift(int offset) {
    // Starting from the base keeps shifts from adding up: with a base of 50, offsets -10 and then
    // 5 give 40 and then 55.
    minSwipeDistX = originSwipeDistX + static_cast<float>(offset);
    minSwipeDistY = originSwipeDistY + static_cast<float>(offset);
}
