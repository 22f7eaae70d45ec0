#pragma once
// Children in a grid of equal cells, row by row from the top-left, each child sized to
// cellSize. The number of columns is fixed (fixedColumnCount), follows from a fixed number of
// rows (fixedRowCount), or is as many as fit the inner width (flexible). The block of cells
// sits in the inner room as childAlignment says.
#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/widgets/LayoutGroup.h"

enum class GridConstraint { flexible, fixedColumnCount, fixedRowCount };

constexpr auto EnumNames(GridConstraint) {
    return std::to_array<std::string_view>({"flexible", "fixedColumnCount", "fixedRowCount"});
}

class GridLayoutGroup : public LayoutGroupComponent<GridLayoutGroup> {
public:
    static constexpr const char* className = "GridLayoutGroup";

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::flexible;
    int constraintCount = 2;

    void Reflect(FieldVisitor& v) override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void Arrange() override;
    void AddSettingsTo(LayoutSignature& signature) const override;

    // The columns the grid uses for its current width.
    int Columns() const;

private:
    int ChildCount() const;
    float Extent(int axis, int cells) const;
};
