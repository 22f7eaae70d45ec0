#pragma once
// What a child tells the layout group above it about its size, per axis (negative: not set).
// The group gives each child at least its min size, its preferred size when there is room, and
// shares what room is left by the flexible weights. An element with ignoreLayout is left where
// it is and takes no room.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

class LayoutElement : public Component<LayoutElement> {
public:
    static constexpr const char* className = "LayoutElement";

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    void Reflect(FieldVisitor& v) override;

    float Min(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float Preferred(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float Flexible(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }
};
