/*
 * Picks the corner pictures of a shelf cell. Cells join only where the neighbour also holds a
 * shelf and the page's link configuration connects the two, so shelves side by side can stay
 * apart.
 */
#include "match3/view/obstacles/blocks/ElementShelfNode.h"

#include "match3/model/board/TilePage.h"

namespace Game {

bool ElementShelfNode::IsSameShelf(TilePos cell, const TilePage& page) const {
    const ElementPtr& other = page.GetElementAt(cell);
    return other && other->Type == ElementType::Shelf && page.GetTilePageCfg().ShelfLinkedCfg.IsConnected(Cell(), cell);
}

void ElementShelfNode::Reload(const TilePage& page) {
    constexpr CornerStyle kShelf = {{0, 0, 0, 13}, {11, 9, 12, 10}, {7, 8, 7, 8}, {5, 5, 6, 6}, {1, 2, 3, 4}};
    Join("ShelfAtlas-", kShelf, [&](TilePos cell) { return IsSameShelf(cell, page); });
}

}  // namespace Game
