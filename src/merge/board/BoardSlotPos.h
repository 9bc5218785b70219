#pragma once

#include "framework/Prelude.h"
#include "merge/state/MergeHelper.h"

namespace Game {

/// The row and column under a point of a board, which may lie off it. Row 0 is the top one.
template <int Rows, int Cols>
struct GridPos {
    static constexpr int BoardSlotRow = Rows;
    static constexpr int BoardSlotCol = Cols;

    int Row = 0;
    int Col = 0;

    /// `point` is measured from the middle of the board.
    static GridPos GetBoardSlotPos(Vec2 point, Vec2 cellSize) {
        return {FloorToInt((cellSize.y * Rows / 2 - point.y) / cellSize.y),
                FloorToInt((point.x + cellSize.x * Cols / 2) / cellSize.x)};
    }

    static int GetMapIdByRowCol(int row, int col) { return GridPos{row, col}.GetIndex(); }

    bool IsValid() const { return Row >= 0 && Row < Rows && Col >= 0 && Col < Cols; }
    /// -1 off the board.
    int GetIndex() const { return IsValid() ? Row * Cols + Col : -1; }
    std::string ToString() const { return fmt::format("Row: {0}, Col: {1}", Row, Col); }

    /// Those of the eight neighbours that are on the board, in reading order.
    std::vector<GridPos> GetSurroundingPositions() const {
        std::vector<GridPos> neighbours;
        for (int row = Row - 1; row <= Row + 1; ++row) {
            for (int col = Col - 1; col <= Col + 1; ++col) {
                if (const GridPos next{row, col}; next.IsValid() && (row != Row || col != Col)) {
                    neighbours.push_back(next);
                }
            }
        }
        return neighbours;
    }
};

/// The edge of a cell of the merge board, in world units.
inline constexpr float BoardSlotSize = 1.44f;

using BoardSlotPos = GridPos<MergeHelper::BoardSlotRow, MergeHelper::BoardSlotCol>;
/// The event boards are smaller, and lie in the interface.
using UIBoardSlotPos = GridPos<8, 6>;

}  // namespace Game
