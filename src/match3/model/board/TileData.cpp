/*
 * Changes a cell's cover and stash during play, keeping the flags beside them in step, and tells
 * which way gravity lets a piece leave.
 */
#include "match3/model/board/TileData.h"

namespace Game {

void TileData::ResetEnterSpeed(float speed, float gravity) {
    EnterSpeed = speed;
    EnterSpeedGravity = gravity;
}

void TileData::RemoveTileCover() {
    Cover.reset();
    CanCoverCarpet = true;
    IsCoveredGrassplot = false;
    IsCoveredPetal = false;
}

void TileData::RemoveTileStash() {
    Stash.reset();
    IsHidingStash = false;
}

void TileData::SpreadCarpet() {
    // Only a bare cell takes the carpet; with a cover of whatever kind already there, neither the
    // cover nor the flag changes.
    if (!Cover) {
        SpreadTileCover(TileCoverType::Carpet, TileCoverLevel::Lv1);
        IsCoveredCarpet = true;
    }
}

void TileData::SpreadTileCover(TileCoverType type, int level) {
    if (!Cover) {
        Cover = std::make_shared<TileCover>(type, level, Pos);
        CanCoverCarpet = false;
    } else if (Cover->CoverType == type) {
        Cover->UpdateCoverLevel(level);
    }
}

bool TileData::IsGravityMoveTo(TileDirection toDirection) const {
    // The step from the origin is the bare offset. Rows grow downward, so under Down a step of one
    // row passes and a purely sideways one, with Row 0, does not.
    const TilePos step = TilePos().Step(toDirection);
    switch (Gravity) {
        case TileGravity::Down: return step.Row > 0;
        case TileGravity::Up: return step.Row < 0;
        case TileGravity::Left: return step.Col < 0;
        case TileGravity::Right: return step.Col > 0;
        default: return false;
    }
}

}  // namespace Game
