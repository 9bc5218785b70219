#pragma once

#include "match3/model/levelfile/TileCfg.h"

namespace Game {

/// A cell of the board being played.
class TileData : public TileCfg {
public:
    /// The speed of the next piece to enter here, so that it keeps up with the one before it.
    float EnterSpeed = MoveConstant::MoveSpeedStart;
    float EnterSpeedGravity = MoveConstant::GravityStart;
    bool IsCoveredCarpet = false;
    bool CanCoverCarpet = true;
    /// Mind the names: this one marks petals...
    bool IsCoveredGrassplot = false;
    /// ...and this one grass.
    bool IsCoveredPetal = false;
    bool IsHidingStash = false;

    explicit TileData(const TileCfg& cfg) : TileCfg(cfg.Clone()) {}

    void ResetEnterSpeed(float speed = MoveConstant::MoveSpeedStart, float gravity = MoveConstant::GravityStart);
    void RemoveTileWall(TileDirection side) { SetTileWall(side, nullptr); }
    void RemoveTileCover();
    void RemoveTileStash();
    void RemoveTopCover() { TopCover.reset(); }
    void SpreadCarpet();
    /// Lays a cover, or sets the level of one of the same kind; another kind stays as it is.
    void SpreadTileCover(TileCoverType type, int level);

    /// Whether gravity lets a piece leave toward that side.
    bool IsGravityMoveTo(TileDirection toDirection) const;
    /// Whether a piece may arrive from that side, which it may unless it would fall straight back.
    bool IsGravityMoveFrom(TileDirection fromDirection) const { return !IsGravityMoveTo(fromDirection); }
};

}  // namespace Game
