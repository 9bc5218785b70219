#pragma once

#include "match3/view/tiles/SurfaceFamily.h"

namespace Game {

/// Lays carpet and applies a group's hits to covers, walls and scarves.
class CoverClearing final : public SurfaceFamily {
public:
    void OnGroupStarting(MatchingGroup& group) override { SpreadCarpetTiles(group.SpreadCarpetTiles); }
    void OnGroupCleared(MatchingGroup& group) override;
    void OnElementSpawned(const Ref<ElementNode>& node) override;
    void OnPortalEntered(TilePos entrance, TilePos exit) override;
    bool IsBusy() const override { return !Clearing().WaitingSpreadTiles.empty(); }

    void SpreadCarpetTiles(const std::vector<SpreadTilePos>& tiles);
    /// Frees the envelope under a cell once no petal lies on it.
    void CheckTileStashNode(TilePos cell);
    void RemoveActioningTileCover(const Ref<CoverNode>& node);

private:
    void LayCarpet(TilePos cell);

    // Each of these applies the oldest hit in its target's queue.
    void ClearTileCover(const Ref<CoverNode>& node);
    void ClearTileCoverJam(const Ref<CoverNode>& node);
    void ClearTopCover(const Ref<CoverNode>& node);
    void ClearTileWall(const Ref<TileWallNode>& node);
    void ClearScarf(const Ref<ScarfNode>& node);

    /// Marks the cover busy for its oldest hit, and answers with that hit's delay.
    std::optional<float> ClaimHit(const Ref<CoverNode>& node);
    void BreakTileCover(CoverNode& node);
    void EndTileCoverHit(const Ref<CoverNode>& node);
    void BreakTopCover(const Ref<CoverNode>& node);
    void EndWallHit(const Ref<TileWallNode>& node);
};

}  // namespace Game
