#pragma once

#include <set>

#include "match3/view/elements/ElementNode.h"

namespace Game {

class TileData;
class TilePage;
class TilePageLayer;

/// Gravity, refill and reshuffle. A move is written into the page the moment it is decided, and the view catches up.
class RepairController : public Trackable {
public:
    Event<> OnShuffleElementsSuccess;
    Event<> OnShuffleElementsFail;

    explicit RepairController(TilePageLayer& board);

    void RepairAllElements();
    /// Lets the element on a cell fall if it can, and fills the cell if it is empty then.
    void RepairElementAt(TilePos cell);
    /// Whether a refill of the cell would bring in a new piece right there.
    bool IsEnterRepairAt(TilePos cell);
    /// Starts an element falling, and answers whether it does.
    bool CheckElementMove(const Ref<ElementNode>& node);
    void MoveElementToTile(const Ref<ElementNode>& node, TilePos to);

    /// The pieces that a shuffle would move; with the booster, special pieces too.
    std::vector<Ref<ElementNode>> GetShuffleElementNodes(bool useBooster) const;
    bool HasFreeRainbow() const;
    /// Rearranges the free pieces until there is a move. One of the two events tells how it went.
    void ShuffleElements(bool useBooster);

private:
    using RepairIgnoreTiles = std::set<TilePos>;

    bool IsOpen(TilePos cell) const;
    bool IsFree(TilePos cell) const;
    bool CanEnter(TilePos cell, TileDirection from) const;
    bool CheckElementMoveStraight(const Ref<ElementNode>& node, bool isPortal);
    bool CheckElementMoveDiagonal(const Ref<ElementNode>& node, TileDirection toDirection);
    /// Where a large element would land.
    std::optional<TilePos> FindMultiElementLanding(const ElementData& element) const;
    bool CanFall(const ElementData& element) const;

    void RepairElementTileData(TilePos cell);
    std::optional<TilePos> FindSource(const TileData& tile) const;
    bool IsEmptyTileCanBeRepaired(TilePos cell, TileDirection from) const;
    bool IsTileCanBeRepaired(TilePos cell, RepairIgnoreTiles& ignoreTiles) const;
    bool IsFedFrom(TilePos cell, TileDirection from, TilePos source) const;
    void CreateElementAt(TileData& tile);

    /// A piece whose colour may have changed shows it anew.
    void FlyToNewCell(const Ref<ElementNode>& node, bool isRecolored);

    TilePageLayer& _board;
    TilePage& _page;
    /// The cells that the refill under way has passed, so that a loop of gravity or portals ends it.
    std::vector<TilePos> _repairing;
};

}  // namespace Game
