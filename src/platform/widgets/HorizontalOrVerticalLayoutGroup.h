#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), in child order,
// left to right or top to bottom, `spacing` apart. Along the row each child gets its preferred
// size (shrinking towards its min size when the room is short); room to spare goes to the
// flexible children, every child counting as flexible 1 when childForceExpand is on for that
// axis, and otherwise lies beside them as childAlignment says. Across the row a child fills the
// inner room when flexible, else takes its preferred size. Sizes are only set on the axes with
// controlChild on; otherwise a child keeps its size and sits inside its share by alignment.
#include "platform/widgets/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void Arrange() override;
    void AddSettingsTo(LayoutSignature& signature) const override;

    int MainAxis() const { return mainAxis; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : mainAxis(axis) {}
    void ReflectLine(FieldVisitor& v);

private:
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }
    float Flexible(const GameObject& child, int axis) const;
    float Total(int axis, bool preferred) const;

    int mainAxis;
};
