/*
 * Implements cell arithmetic: parsing, stepping, comparing neighbours, and converting between
 * cells and points on the board plane. Rows grow downward while y grows upward, so both
 * conversions flip the vertical axis. They must use the same border, tile size and page size to
 * undo each other.
 */
#include "match3/model/TilePos.h"

#include <algorithm>
#include <cmath>

#include "match3/model/levelfile/CfgText.h"

namespace Game {

using LevelConstant::TileBorderSize;
using LevelConstant::TileSize;

TilePos TilePos::Parse(std::string_view text, char separator) {
    // The first number is read without a check, so Ints has to yield at least one.
    const std::vector<int> numbers = CfgText::Ints(text, separator);
    return {numbers[0], numbers.size() > 1 ? numbers[1] : 0};
}

bool TilePos::IsNearBy(TilePos other) const {
    // A diagonal neighbour scores 2 and the cell itself 0, so neither counts.
    return std::abs(Row - other.Row) + std::abs(Col - other.Col) == 1;
}

TilePos TilePos::Step(TileDirection direction) const {
    switch (direction) {
        case TileDirection::Up: return {Row - 1, Col};
        case TileDirection::Left: return {Row, Col - 1};
        case TileDirection::Down: return {Row + 1, Col};
        case TileDirection::Right: return {Row, Col + 1};
        case TileDirection::UpLeft: return {Row - 1, Col - 1};
        case TileDirection::UpRight: return {Row - 1, Col + 1};
        case TileDirection::DownLeft: return {Row + 1, Col - 1};
        case TileDirection::DownRight: return {Row + 1, Col + 1};
        default: return *this;
    }
}

TileDirection TilePos::GetDirection(TilePos other) const {
    // Columns decide first, so a diagonal neighbour gives Left or Right. Equal cells fall through
    // to Down.
    if (other.Col != Col) {
        return other.Col > Col ? TileDirection::Left : TileDirection::Right;
    }
    return other.Row > Row ? TileDirection::Up : TileDirection::Down;
}

std::string TilePos::GetPosString(char separator) const {
    return fmt::format("{}{}{}", Row, separator, Col);
}

std::string TilePos::ToString() const {
    return fmt::format("({0}, {1})", Row, Col);
}

Vec2 TilePos::GetTilePosition(TilePos cell, int width, int height, Vec2 pageContentSize) {
    // On a page 2.52 wide, cell column 0 has its centre at 0.1 + 0.58 = 0.68 from the left, so x
    // is 0.68 - 1.26 = -0.58.
    const float fromLeft = TileBorderSize + cell.Col * TileSize + width * TileSize * 0.5f;
    const float fromTop = TileBorderSize + cell.Row * TileSize + height * TileSize * 0.5f;
    return {fromLeft - pageContentSize.x * 0.5f, pageContentSize.y * 0.5f - fromTop};
}

TilePos TilePos::GetTilePos(Vec2 tilePosition, Vec2 pageContentSize) {
    const float fromLeft = tilePosition.x - (TileBorderSize - pageContentSize.x * 0.5f);
    const float fromTop = (pageContentSize.y * 0.5f - TileBorderSize) - tilePosition.y;
    // Flooring sends a point just outside the top or left to -1, which IsValid rejects; truncation
    // would put it in cell 0.
    return {static_cast<int>(std::floor(fromTop / TileSize)), static_cast<int>(std::floor(fromLeft / TileSize))};
}

TileRange TileRange::Bounding(const std::vector<TilePos>& cells) {
    // Starting from a real cell keeps the range tight when the cells lie far from (0, 0).
    TileRange range{cells.front(), cells.front()};
    for (const TilePos cell : cells) {
        range.First = {std::min(range.First.Row, cell.Row), std::min(range.First.Col, cell.Col)};
        range.Last = {std::max(range.Last.Row, cell.Row), std::max(range.Last.Col, cell.Col)};
    }
    return range;
}

std::vector<TilePos> TileRange::ByColumn() const {
    std::vector<TilePos> cells;
    for (int col = First.Col; col <= Last.Col; ++col) {
        for (int row = First.Row; row <= Last.Row; ++row) {
            cells.push_back({row, col});
        }
    }
    return cells;
}

}  // namespace Game
