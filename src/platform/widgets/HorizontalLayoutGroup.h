/*
 * Passes axis 0 to the shared line layout, which makes x the direction children follow each other
 * in; measuring and arranging are inherited unchanged.
 */
#pragma once
// Children in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* className = "HorizontalLayoutGroup";

    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    const ComponentClass& Class() const final {
        return ComponentClass::Of<HorizontalLayoutGroup>();
    }
    void Reflect(FieldVisitor& v) override;
};
