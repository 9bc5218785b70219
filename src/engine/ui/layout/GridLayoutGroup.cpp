/*
 * Lays the items out in cells of one size, deriving everything from the column count. The same
 * count gives the size of the block and the cell of each item. The horizontal pass must come
 * first, because without fixed columns or rows the count, and with it the height, depends on the
 * width.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

namespace Engine {
namespace {

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

// Fixed columns win over fixed rows. The result is at least 1, even for an empty grid, so callers
// can divide by it.
int GridLayoutGroup::ColumnCount() {
    constexpr float kRounding = 0.01f;
    const int count = static_cast<int>(Items().size());
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The rounding allowance keeps an exact fit
    // from dropping to 2.
    const float fitting = (Room(kHorizontal) + Spacing.x + kRounding) / std::max(CellSize.x + Spacing.x, 1.0f);
    const int columns = Columns > 0 ? Columns : Rows > 0 ? DivideUp(count, Rows) : static_cast<int>(fitting);
    return std::max(std::min(columns, count), 1);
}

float GridLayoutGroup::Extent(Axis axis) {
    const int count = static_cast<int>(Items().size());
    const int cells = axis == kHorizontal ? std::min(ColumnCount(), count) : DivideUp(count, ColumnCount());
    // Three cells of 100 with spacing 10 take 3 * 110 - 10 = 320. An empty grid takes 0, not minus
    // one spacing.
    return cells > 0 ? static_cast<float>(cells) * (CellSize + Spacing)[axis] - Spacing[axis] : 0;
}

void GridLayoutGroup::ListInputs(Inputs& inputs) {
    LayoutGroup::ListInputs(inputs);
    inputs.insert(inputs.end(), {CellSize.x, CellSize.y, Spacing.x, Spacing.y, float(Columns), float(Rows)});
}

void GridLayoutGroup::ArrangeChildren(Axis axis) {
    const int columns = ColumnCount();
    const float start = AlignedStart(axis, Extent(axis));
    int index = 0;
    for (RectTransform* item : std::vector(Items())) {
        // With 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
        const int cell = axis == kHorizontal ? index % columns : index / columns;
        Place(*item, axis, start + static_cast<float>(cell) * (CellSize + Spacing)[axis], CellSize[axis]);
        ++index;
    }
}

void GridLayoutGroup::Expose(Fields& fields) {
    LayoutGroup::Expose(fields);
    fields("cell", CellSize);
    fields("spacing", Spacing);
    fields("columns", Columns);
    fields("rows", Rows);
}

}  // namespace Engine
