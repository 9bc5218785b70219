#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match3/model/LevelConstant.h"

namespace Game {

/// A cell of a board page: row 0 is at the top, column 0 at the left. Also serves as an offset between cells.
struct TilePos {
    static constexpr int kKeysPerRow = 200;

    int Row = 0;
    int Col = 0;

    /// Reads "row<separator>col"; what is missing or unreadable counts as 0.
    static TilePos Parse(std::string_view text, char separator = ',');
    static constexpr TilePos FromKey(int key) { return {key / kKeysPerRow, key % kKeysPerRow}; }
    static constexpr int GetKey(int row, int col) { return row * kKeysPerRow + col; }

    /// The index of this cell in every per-cell map.
    constexpr int Key() const { return GetKey(Row, Col); }
    /// Whether a page can hold this cell at all.
    constexpr bool IsValid() const {
        return Row >= 0 && Row < LevelConstant::MaxTileRowNum && Col >= 0 && Col < LevelConstant::MaxTileColNum;
    }
    /// Whether the two cells share a side.
    bool IsNearBy(TilePos other) const;
    /// The neighbouring cell in a direction; the same cell for `None`.
    TilePos Step(TileDirection direction) const;
    /// The side of `other` that faces this cell.
    TileDirection GetDirection(TilePos other) const;

    std::string GetPosString(char separator = ',') const;
    std::string ToString() const;

    /// The centre of a cell on the board plane, whose origin is the centre of the page.
    static Vec2 GetTilePosition(TilePos cell, Vec2 pageContentSize) {
        return GetTilePosition(cell, 1, 1, pageContentSize);
    }
    /// The centre of a block of cells, given its top-left one.
    static Vec2 GetTilePosition(TilePos cell, int width, int height, Vec2 pageContentSize);
    /// The cell under a point of the board plane.
    static TilePos GetTilePos(Vec2 tilePosition, Vec2 pageContentSize);

    constexpr TilePos operator+(TilePos offset) const { return {Row + offset.Row, Col + offset.Col}; }
    constexpr auto operator<=>(const TilePos&) const = default;
};

/// A rectangle of cells, both corners included. Walking it goes row by row from the top, left to right.
struct TileRange {
    TilePos First;
    TilePos Last;

    class Iterator {
    public:
        constexpr Iterator(TilePos cell, int firstCol, int lastCol)
            : _cell(cell), _firstCol(firstCol), _lastCol(lastCol) {}

        constexpr TilePos operator*() const { return _cell; }
        constexpr bool operator==(const Iterator&) const = default;

        constexpr Iterator& operator++() {
            _cell = _cell.Col < _lastCol ? TilePos{_cell.Row, _cell.Col + 1} : TilePos{_cell.Row + 1, _firstCol};
            return *this;
        }

    private:
        TilePos _cell;
        int _firstCol;
        int _lastCol;
    };

    static constexpr TileRange Block(TilePos topLeft, int width, int height) {
        return {topLeft, topLeft + TilePos{height - 1, width - 1}};
    }
    static constexpr TileRange Around(TilePos centre, int radius) {
        return {centre + TilePos{-radius, -radius}, centre + TilePos{radius, radius}};
    }
    /// The smallest range that holds all the cells, of which there must be at least one.
    static TileRange Bounding(const std::vector<TilePos>& cells);

    constexpr int RowCount() const { return Last.Row - First.Row + 1; }
    constexpr int ColCount() const { return Last.Col - First.Col + 1; }
    constexpr bool IsEmpty() const { return RowCount() <= 0 || ColCount() <= 0; }
    constexpr bool Contains(TilePos cell) const {
        return cell.Row >= First.Row && cell.Row <= Last.Row && cell.Col >= First.Col && cell.Col <= Last.Col;
    }
    /// The cells column by column, which is the order in which large elements list theirs.
    std::vector<TilePos> ByColumn() const;

    constexpr Iterator begin() const { return IsEmpty() ? end() : Iterator(First, First.Col, Last.Col); }
    constexpr Iterator end() const { return {{Last.Row + 1, First.Col}, First.Col, Last.Col}; }
};

}  // namespace Game
