/*
 * Holds what the concrete groups share: padding, alignment and the LateUpdate that hands the group
 * to UiLayout::RebuildFrom. Derived groups extend ReflectGroup and AddSettingsTo by calling them
 * first.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/LayoutSignature.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiLayout.h"

void UiPadding::Reflect(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::ReflectGroup(FieldVisitor& v) {
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

// Relies on ChildAlignment listing three rows of three: middleRight is 5, so x gives 5 % 3 = 2 and
// 1.0, y gives 5 / 3 = 1 and 0.5.
float LayoutGroup::AlignmentFraction(int axis) const {
    int index = static_cast<int>(childAlignment);
    int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::AddSettingsTo(LayoutSignature& signature) const {
    signature.Add(padding.left);
    signature.Add(padding.right);
    signature.Add(padding.top);
    signature.Add(padding.bottom);
    signature.Add(static_cast<int>(childAlignment));
}

void LayoutGroup::LateUpdate() {
    UiLayout::RebuildFrom(*this, pass);
}

RectTransform* LayoutGroup::OwnRect() const {
    return GetGameObject().GetComponent<RectTransform>();
}
