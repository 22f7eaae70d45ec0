#include "platform/anim/AnimatedProperties.h"

// Out of line so the interface has one home for its vtable.
AnimatedProperties::~AnimatedProperties() = default;

bool AnimatedProperties::SetAnimatedColor(std::string_view property, const Color& value) {
    (void)property, (void)value;
    return false;
}

bool AnimatedProperties::SetAnimatedFloat(std::string_view property, float value) {
    (void)property, (void)value;
    return false;
}
