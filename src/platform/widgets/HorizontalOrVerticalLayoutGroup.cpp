/*
 * Measures and places children along one main axis, with the other axis handled child by child.
 * Total answers the size queries, while Arrange works in three passes: it sums what the children
 * need, computes each share to learn how much of the line is used, then places them with a running
 * cursor. The second and third passes must compute shares by the same formula, or the aligned
 * start would not match the placed line. Children that UiLayout does not include are skipped in
 * every pass.
 */
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/LayoutSignature.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiLayout.h"

void HorizontalOrVerticalLayoutGroup::ReflectLine(FieldVisitor& v) {
    ReflectGroup(v);
    v.Field("spacing", spacing);
    v.Field("controlChildWidth", controlChildWidth);
    v.Field("controlChildHeight", controlChildHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
}

// The main axis is part of the signature because it decides where children go, just as the
// settings do.
void HorizontalOrVerticalLayoutGroup::AddSettingsTo(LayoutSignature& signature) const {
    LayoutGroup::AddSettingsTo(signature);
    signature.Add(mainAxis);
    signature.Add(spacing);
    signature.Add(controlChildWidth);
    signature.Add(controlChildHeight);
    signature.Add(childForceExpandWidth);
    signature.Add(childForceExpandHeight);
}

// Forced expansion raises a weight to at least 1 but keeps a larger one, so a child with weight 3
// still gets three times the spare room of a child with weight 1.
float HorizontalOrVerticalLayoutGroup::Flexible(const GameObject& child, int axis) const {
    float flexible = UiLayout::FlexibleSize(child, axis);
    return Expands(axis) ? std::max(flexible, 1.0f) : flexible;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    float total = 0.0f;
    int count = 0;
    for (const GameObject* child : GetGameObject().Children()) {
        if (!UiLayout::Included(*child)) continue;
        float size = preferred ? UiLayout::PreferredSize(*child, axis, Controls(axis))
                               : UiLayout::MinSize(*child, axis);
        // Sizes add up along the line, while across it the largest child decides: 50, 80 and 60
        // with spacing 10 and no padding ask for 210 along, and widths of 30 and 40 across ask for
        // 40.
        total = axis == mainAxis ? total + size : std::max(total, size);
        ++count;
    }
    if (axis == mainAxis && count > 1) total += spacing * static_cast<float>(count - 1);
    return total + padding.Along(axis);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
    return Total(axis, false);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    return Total(axis, true);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* own = OwnRect();
    if (!own) return;
    const int along = mainAxis, across = 1 - mainAxis;
    glm::vec2 inner = UiLayout::CurrentSize(*own) - glm::vec2(padding.Along(0), padding.Along(1));

    // Along the line: what the children need, and how the room is shared.
    float sumMin = 0.0f, sumPreferred = 0.0f, sumFlexible = 0.0f;
    int count = 0;
    for (const GameObject* child : GetGameObject().Children()) {
        if (!UiLayout::Included(*child)) continue;
        sumMin += UiLayout::MinSize(*child, along);
        sumPreferred += UiLayout::PreferredSize(*child, along, Controls(along));
        sumFlexible += Flexible(*child, along);
        ++count;
    }
    // Leaves before the gap count below would become -1.
    if (count == 0) return;
    float gaps = spacing * static_cast<float>(count - 1);
    float room = inner[along] - gaps;
    float shrink = 1.0f;  // 0: everyone at min, 1: at preferred
    float spare = 0.0f;
    if (room < sumPreferred) {
        // Places the room between the two sums: min 100, preferred 200 and room 150 give 0.5, so
        // each child gets half of its own range. Equal sums would divide by zero; they keep 1, and
        // the children overflow.
        shrink = sumPreferred > sumMin
                     ? std::clamp((room - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f)
                     : 1.0f;
    } else {
        spare = room - sumPreferred;
    }
    float used = gaps;
    for (const GameObject* child : GetGameObject().Children()) {
        if (!UiLayout::Included(*child)) continue;
        float min = UiLayout::MinSize(*child, along);
        float preferred = UiLayout::PreferredSize(*child, along, Controls(along));
        float share = min + (preferred - min) * shrink;
        // Spare room is split by weight: 90 over weights 1 and 2 adds 30 and 60.
        if (sumFlexible > 0.0f) share += spare * Flexible(*child, along) / sumFlexible;
        used += share;
    }
    // Flexible children take up all the spare room, so the line starts at the edge. Otherwise the
    // unused length is aligned: inner 300, used 200 and centred starts at 50.
    float cursor = sumFlexible > 0.0f ? 0.0f : (inner[along] - used) * AlignmentFraction(along);

    for (GameObject* child : GetGameObject().Children()) {
        if (!UiLayout::Included(*child)) continue;
        auto* rect = child->GetComponent<RectTransform>();
        glm::vec2 current = UiLayout::CurrentSize(*rect);
        float min = UiLayout::MinSize(*child, along);
        float preferred = UiLayout::PreferredSize(*child, along, Controls(along));
        float share = min + (preferred - min) * shrink;
        float flexible = Flexible(*child, along);
        if (sumFlexible > 0.0f) share += spare * flexible / sumFlexible;

        glm::vec2 size = current;
        glm::vec2 offset = padding.TopLeft();
        if (Controls(along)) size[along] = share;
        // A child whose size is not controlled is aligned inside its share: 60 long in a share of
        // 100, centred, it sits 20 in.
        offset[along] += cursor + (share - size[along]) * AlignmentFraction(along);

        if (Controls(across)) {
            float acrossMin = UiLayout::MinSize(*child, across);
            float acrossPreferred = UiLayout::PreferredSize(*child, across, true);
            bool fills = Flexible(*child, across) > 0.0f;
            // The min size wins even over the inner room, so a child may stick out across the
            // line.
            size[across] = std::max(
                acrossMin, fills ? inner[across] : std::min(inner[across], acrossPreferred));
        }
        offset[across] += (inner[across] - size[across]) * AlignmentFraction(across);

        UiLayout::Place(*rect, offset, size);
        // Advances by the share, not the child's size, so an uncontrolled child does not shift
        // those after it.
        cursor += share + spacing;
    }
}
