#pragma once
// The base of the components that place their children (VerticalLayoutGroup,
// HorizontalLayoutGroup, GridLayoutGroup): padding inside the element's rect and where the
// children sit in the room left over. Layout is applied once a frame in LateUpdate, from the
// outermost element that controls layout down (see UiLayout), before anything draws. Placed
// children get their anchors and pivot-relative position set from the parent's top-left
// corner, and their size when the group controls it. Inactive children and children whose
// LayoutElement says ignoreLayout are left alone. A layout that has settled is only done
// again when something it reads changes (see UiLayout::RebuildFrom).
#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/widgets/UiLayout.h"

class GameObject;
class LayoutSignature;
class RectTransform;

enum class ChildAlignment {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

constexpr auto EnumNames(ChildAlignment) {
    return std::to_array<std::string_view>({"upperLeft", "upperCenter", "upperRight", "middleLeft",
                                            "middleCenter", "middleRight", "lowerLeft",
                                            "lowerCenter", "lowerRight"});
}

// Room kept free inside an element's rect, canvas units.
struct UiPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    void Reflect(FieldVisitor& v);
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    // The offset of the inner area from the top-left corner (x right, y down).
    glm::vec2 TopLeft() const { return {left, top}; }
};

class LayoutGroup : public Behaviour {
public:
    UiPadding padding;
    ChildAlignment childAlignment = ChildAlignment::upperLeft;

    // The sizes the group asks for along an axis (0 x, 1 y), padding included.
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    // Places the children in the element's current rect.
    virtual void Arrange() = 0;
    // Adds every setting that changes where the children go.
    virtual void AddSettingsTo(LayoutSignature& signature) const;

    // Where in the free room the children go along an axis: 0 at the left (or top), 0.5 centred,
    // 1 at the right (or bottom).
    float AlignmentFraction(int axis) const;

protected:
    void ReflectGroup(FieldVisitor& v);
    void LateUpdate() override;
    RectTransform* OwnRect() const;

private:
    UiLayout::PassState pass;
};

template <class T>
class LayoutGroupComponent : public LayoutGroup {
public:
    const ComponentClass& Class() const final { return ComponentClass::Of<T>(); }
};
