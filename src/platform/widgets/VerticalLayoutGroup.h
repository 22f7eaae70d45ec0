/*
 * Narrows the shared line layout to a column by passing 1 to the base constructor, and gives the
 * class its name and registry identity.
 */
#pragma once
// Children in a column, top to bottom (see HorizontalOrVerticalLayoutGroup).
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* className = "VerticalLayoutGroup";

    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    const ComponentClass& Class() const final { return ComponentClass::Of<VerticalLayoutGroup>(); }
    void Reflect(FieldVisitor& v) override;
};
