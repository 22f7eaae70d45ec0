#pragma once
// What a component offers to animation clips besides its object's transform: colours and numbers
// it lets a clip drive by name (a material's tint, an image's colour or fill amount, a text's
// alpha, a rect's width). Renderer and interface components inherit this next to their
// Component<T> base; a clip curve "color:NAME" or "float:NAME" on an object reaches the first of
// its components that accepts that name.
//
// Called from the players' animation step on the main thread, every frame a clip drives the
// property, so an implementation should only store the value (no allocation, no lookups by
// name beyond comparing the few names it knows).
#include <string_view>

#include "platform/core/Color.h"

class AnimatedProperties {
public:
    virtual ~AnimatedProperties();

    // Sets the colour property of that name; false when this component has none of that name.
    virtual bool SetAnimatedColor(std::string_view property, const Color& value);
    // Sets the number property of that name; false when this component has none of that name.
    virtual bool SetAnimatedFloat(std::string_view property, float value);
};
