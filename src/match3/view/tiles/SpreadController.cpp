/*
 * Turns a tile's offset from a plant into the number of a child object, and shows or hides that
 * child.
 */
#include "match3/view/tiles/SpreadController.h"

namespace Game {

int SpreadController::GetTileIndex(TilePos offset) const {
    const int last = _plantSize + 1;
    const auto [row, col] = offset + TilePos{1, 1};
    if (!TileRange{{0, 0}, {last, last}}.Contains({row, col})) {
        return -1;
    }
    if (row == 0 || col == last) {
        return row + col;
    }
    if (row == last || col == 0) {
        // For a plant of size 2, last is 3: the top row gives 0 to 3, the right side ends at 6,
        // the bottom runs on to 9, and the left side closes with 10 and 11.
        return 4 * last - row - col;
    }
    return _plantSize == 1 ? 4 * last : -1;
}

void SpreadController::SetTile(TilePos offset, bool isShown) {
    if (const int index = GetTileIndex(offset); index >= 0 && index < Node().ChildCount()) {
        Node().ChildAt(index)->SetActive(isShown);
    }
}

}  // namespace Game
