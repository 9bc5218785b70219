#pragma once

#include "match3/model/levelfile/TileCover.h"
#include "match3/model/levelfile/TileWall.h"
#include "match3/model/levelfile/features/ScarfCfg.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

/// A cell that gets carpet some seconds after its group starts.
struct SpreadTilePos {
    TilePos Cell;
    float DelayTime = 0;
};

/// Everything that one action clears. Matchers, explosions and boosters fill it, and `ClearController` carries it out.
/// Nothing is in it twice: each `Add` answers whether it added.
class MatchingGroup {
public:
    std::vector<Ref<ElementNode>> MatchedElements;
    /// Special pieces that have yet to go off.
    std::vector<Ref<ElementNode>> ExplodingElements;
    /// Each of these has one more hit in its queue.
    std::vector<std::shared_ptr<TileCover>> MatchedTileCovers;
    std::vector<std::shared_ptr<TileCover>> MatchedTopCovers;
    std::vector<std::shared_ptr<TileWall>> MatchedTileWalls;
    std::vector<std::shared_ptr<ScarfData>> MatchedScarfs;
    std::vector<SpreadTilePos> SpreadCarpetTiles;

    /// Only elements count for this.
    bool IsEmpty() const { return MatchedElements.empty() && ExplodingElements.empty(); }
    bool Contains(const Ref<ElementNode>& node) const;
    bool SpreadsCarpetTo(TilePos cell) const {
        return std::ranges::count(SpreadCarpetTiles, cell, &SpreadTilePos::Cell) > 0;
    }
    std::vector<Ref<ElementNode>> GetAllMatchingNodes() const;

    /// Adds an element whose status allows it: a special piece as exploding, anything else as matched.
    bool AddMatchingElement(const Ref<ElementNode>& node, MatchType type, bool isExchanged = false);
    /// The same whatever the status.
    bool AddMatchingElement1(const Ref<ElementNode>& node, MatchType type);
    bool AddMatchedElement(const Ref<ElementNode>& node, MatchType type) { return Add(MatchedElements, node, type); }
    bool AddMatchingTileCover(const std::shared_ptr<TileCover>& cover, MatchType type, float delay);
    bool AddMatchingTopCover(const std::shared_ptr<TileCover>& cover, MatchType type, float delay);
    bool AddMatchingTileWall(const std::shared_ptr<TileWall>& wall, MatchType type, float delay);
    bool AddMatchingScarf(const std::shared_ptr<ScarfData>& scarf, float delay);
    bool AddSpreadCarpetTile(TilePos cell, float delay);
    void AddMatchingGroup(const MatchingGroup& other);
    void ClearExplodingElements() { ExplodingElements.clear(); }

    /// Moves special pieces whose explosions have been worked out over to the matched elements.
    void DidExplodeElements(const std::vector<Ref<ElementNode>>& nodes);
    /// Orders a plain match from the bottom up, and staggers the flights of its pieces.
    void SorrMatchedElements();

private:
    bool Add(std::vector<Ref<ElementNode>>& list, const Ref<ElementNode>& node, MatchType type);
};

}  // namespace Game
