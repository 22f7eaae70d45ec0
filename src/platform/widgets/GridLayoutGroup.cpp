/*
 * Columns turns the constraint into a column count, and the size queries and Arrange all derive
 * their rows from it, so the size asked for and the cells placed agree. ChildCount and Arrange
 * skip the same children, those UiLayout does not include. A flexible grid reads its current width
 * to find its columns, so its preferred height holds only for that width.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/LayoutSignature.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiLayout.h"

void GridLayoutGroup::Reflect(FieldVisitor& v) {
    ReflectGroup(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

void GridLayoutGroup::AddSettingsTo(LayoutSignature& signature) const {
    LayoutGroup::AddSettingsTo(signature);
    signature.Add(cellSize);
    signature.Add(spacing);
    signature.Add(static_cast<int>(constraint));
    signature.Add(constraintCount);
}

int GridLayoutGroup::ChildCount() const {
    int count = 0;
    for (const GameObject* child : GetGameObject().Children()) count += UiLayout::Included(*child);
    return count;
}

// The result is at least 1 on every path, because PreferredSize and Arrange divide by it.
int GridLayoutGroup::Columns() const {
    int count = std::max(1, constraintCount);
    if (constraint != GridConstraint::flexible && constraintCount < 1) {
        // The flag is shared by every grid, so only the first bad count is logged.
        static bool warned = false;
        if (!warned) {
            spdlog::warn("GridLayoutGroup on {}: constraintCount {} is below 1; using 1",
                         GetGameObject().Name(), constraintCount);
            warned = true;
        }
    }
    if (constraint == GridConstraint::fixedColumnCount) return count;
    if (constraint == GridConstraint::fixedRowCount) {
        // Rounds up so the children fit in the given rows: 7 children in 3 rows need 3 columns.
        return std::max(1, (ChildCount() + count - 1) / count);
    }
    const RectTransform* own = OwnRect();
    if (!own) return 1;
    float inner = UiLayout::CurrentSize(*own).x - padding.Along(0);
    float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    // The last column has no gap after it, so one spacing is added before dividing: inner 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps an exact fit from
    // losing a column to float rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)));
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    if (cells <= 0) return padding.Along(axis);
    return padding.Along(axis) + cellSize[axis] * static_cast<float>(cells) +
           spacing[axis] * static_cast<float>(cells - 1);
}

float GridLayoutGroup::MinSize(int axis) const {
    // One cell is enough as a minimum, since a narrower flexible grid moves its children to
    // further rows.
    if (axis == 0 && constraint == GridConstraint::flexible) return Extent(0, 1);
    return PreferredSize(axis);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int children = ChildCount();
    int columns = Columns();
    if (axis == 0) {
        if (constraint == GridConstraint::flexible) {
            const RectTransform* own = OwnRect();
            // The columns follow from the width here, so the grid asks for the width it already
            // has.
            return own ? UiLayout::CurrentSize(*own).x : Extent(0, columns);
        }
        return Extent(0, std::min(columns, std::max(children, 1)));
    }
    return Extent(1, (children + columns - 1) / columns);
}

void GridLayoutGroup::Arrange() {
    RectTransform* own = OwnRect();
    if (!own) return;
    int children = ChildCount();
    if (children == 0) return;
    int columns = Columns();
    int usedColumns = std::min(columns, children);
    int rows = (children + columns - 1) / columns;
    glm::vec2 inner = UiLayout::CurrentSize(*own) - glm::vec2(padding.Along(0), padding.Along(1));
    glm::vec2 block(Extent(0, usedColumns) - padding.Along(0), Extent(1, rows) - padding.Along(1));
    // A block larger than the inner room makes the difference negative, so a centred block
    // overflows equally on both sides.
    glm::vec2 start =
        padding.TopLeft() + (inner - block) * glm::vec2(AlignmentFraction(0), AlignmentFraction(1));
    int index = 0;
    for (GameObject* child : GetGameObject().Children()) {
        if (!UiLayout::Included(*child)) continue;
        glm::vec2 cell(static_cast<float>(index % columns), static_cast<float>(index / columns));
        UiLayout::Place(*child->GetComponent<RectTransform>(), start + cell * (cellSize + spacing),
                        cellSize);
        ++index;
    }
}
