#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lays its children out in equal cells, row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{};
    /// A fixed number of columns or else of rows. With neither, a row holds as many cells as fit.
    int Columns = 0;
    int Rows = 0;

    float PreferredSize(Axis axis) override { return Extent(axis) + TotalPadding(axis); }
    void Expose(Fields& fields) override;

protected:
    void ListInputs(Inputs& inputs) override;
    void ArrangeChildren(Axis axis) override;

private:
    int ColumnCount();
    /// The size of the block of cells.
    float Extent(Axis axis);
};

}  // namespace Engine
