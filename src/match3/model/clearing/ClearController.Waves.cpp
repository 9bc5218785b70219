// The blasts that run outward as a wave: two bombs, two rainbows, and the dynamite box.

#include "match3/model/clearing/ClearController.h"
#include "match3/model/specials/BombDiffusion.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

// Width and height, in cells, of the block whose centre the bomb and dynamite waves start from.
// The rainbow wave starts from its own cell instead.
constexpr int kBlockSize = 2;

/// Answers for each cell whether the blast lays carpet there. It has to be made before anything is hit.
template <class Diffusion>
auto CarpetOf(const TilePageLayer& board, const ExplodeData& explosion) {
    const ClearController& clearing = board.Clearing();
    Diffusion diffusion(board.Page().Window(), [&](TilePos cell) { return clearing.IsTakeCarpet(cell); });
    // The diffusion is worked out just when it can matter: an explosion that brings carpet covers
    // every cell asked about anyway, and without an open carpet goal there is nothing to spread
    // for.
    if (!explosion.SpreadCarpet && clearing.HasCollectGoal(GoalType::Carpet)) {
        diffusion.Diffusion(explosion.Cell);
    }
    // The diffusion is copied into the answer, so it keeps the reach found before the hits were
    // added.
    return [diffusion, everywhere = explosion.SpreadCarpet](TilePos cell) {
        return everywhere || diffusion.InDiffusion(cell);
    };
}

}  // namespace

// Turns distance into time at 25 units a second: a cell 5 units from the centre is reached after
// 0.2 seconds.
float ClearController::WaveDelay(Vec2 centre, TilePos cell) const {
    constexpr float kUnitsPerSecond = 25;
    return glm::distance(centre, _board.GetTilePosition(cell)) / kUnitsPerSecond;
}

void ClearController::CheckExplodeSuperBombElements(MatchingGroup& group, const ExplodeData& explosion) {
    const Vec2 centre = _board.GetTilePosition(explosion.Cell, kBlockSize, kBlockSize);
    const TileRange square = TileRange::Around(explosion.Cell, ElementConstant::SuperBombSize);
    const auto laysCarpet = CarpetOf<BombDiffusion>(_board, explosion);
    for (const TilePos cell : square) {
        if (!_page.IsTileActive(cell)) {
            continue;
        }
        // The wave starts after the explosion's own delay and the bomb's animation time, so both
        // are added to the travel time.
        const float delay = WaveDelay(centre, cell) + explosion.DelayTime + AnimationConstant::TimeExplodeBomb;
        CheckExplodeCell(cell, delay, group, explosion, laysCarpet(cell));
        ExplodeWallsInside(square, cell, delay, group);
    }
}

// Covers the whole window with travel time alone; the explosion's DelayTime is not added here.
void ClearController::CheckExplodeAllElements(MatchingGroup& group, const ExplodeData& explosion) {
    const Vec2 centre = _board.GetTilePosition(explosion.Cell, kBlockSize, kBlockSize);
    const auto laysCarpet = CarpetOf<DynamiteBoxDiffusion>(_board, explosion);
    for (const TilePos cell : _page.Window()) {
        CheckExplodeCell(cell, WaveDelay(centre, cell), group, explosion, laysCarpet(cell));
    }
}

void ClearController::CheckExplode2AllElements(MatchingGroup& group, const ExplodeData& explosion) {
    const Vec2 centre = _board.GetTilePosition(explosion.Cell, kBlockSize, kBlockSize);
    const auto laysCarpet = CarpetOf<DynamiteBoxDiffusion>(_board, explosion);
    for (const TilePos cell : _page.Window()) {
        const float delay = WaveDelay(centre, cell);
        // Carpet is refused here and laid by CheckSpreadCarpet2 below, which is not held back by
        // what the earlier wave is still clearing.
        CheckExplodeCell(cell, delay, group, explosion, false);
        if (laysCarpet(cell)) {
            CheckSpreadCarpet2(cell, delay, group);
        }
    }
}

// Goes through the element, carpet, walls, covers and scarf by itself instead of calling
// CheckExplodeCell, because the top cover is hit as SuperRainbow while walls and tile cover are
// hit as SuperEffect.
void ClearController::CheckExplodeRainbowWave(MatchingGroup& group, const ExplodeData& explosion) {
    const TilePos origin = explosion.Cell;
    const auto laysCarpet = CarpetOf<BombDiffusion>(_board, explosion);
    for (const TilePos cell : _page.Window()) {
        const float delay = WaveDelay(_board.GetTilePosition(origin), cell) + explosion.DelayTime;
        CheckExplodeElement(cell, delay, group, explosion);
        if (laysCarpet(cell)) {
            CheckSpreadCarpet(cell, delay, group);
        }
        // Picks the sides that face away from the origin; a cell in the origin's row or column has
        // both sides of that axis. With the origin at column 4, row 4, the cell at column 6, row 4
        // gets right, up and down. The edge between two neighbouring cells is thereby struck from
        // one of them, not from both.
        const std::pair<TileDirection, bool> outerSides[] = {{TileDirection::Left, cell.Col <= origin.Col},
                                                             {TileDirection::Right, cell.Col >= origin.Col},
                                                             {TileDirection::Up, cell.Row <= origin.Row},
                                                             {TileDirection::Down, cell.Row >= origin.Row}};
        for (const auto& [side, facesOutward] : outerSides) {
            if (facesOutward) {
                CheckExplodeTileWall(cell, side, delay, MatchType::SuperEffect, group);
            }
        }
        CheckExplodeTileCover(cell, delay, MatchType::SuperEffect, group);
        CheckExplodeTopCover(cell, delay, MatchType::SuperRainbow, group);
        CheckExplodeScarf(cell, delay, group);
    }
}

}  // namespace Game
