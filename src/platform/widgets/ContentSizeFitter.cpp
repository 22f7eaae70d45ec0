/*
 * Once a frame LateUpdate hands the fitter to UiLayout::RebuildFrom; Fit, called from the layout
 * pass, then writes a sizeDelta on each axis that is not unconstrained.
 */
#include "platform/widgets/ContentSizeFitter.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiLayout.h"

void ContentSizeFitter::Reflect(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::Fit() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    glm::vec2 parent = UiLayout::ParentSize(*rect);
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::unconstrained) continue;
        float size = mode == FitMode::minSize
                         ? UiLayout::MinSize(GetGameObject(), axis)
                         : UiLayout::PreferredSize(GetGameObject(), axis, false);
        // The stretch between the anchors already supplies part of the size, so it is taken off: a
        // size of 300 in a parent 400 wide, anchored 0 to 1, gives -100.
        rect->sizeDelta[axis] =
            size - parent[axis] * (rect->anchorMax[axis] - rect->anchorMin[axis]);
    }
}

void ContentSizeFitter::LateUpdate() {
    UiLayout::RebuildFrom(*this, pass);
}
