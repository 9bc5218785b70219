/*
 * Walks outward from a centre or a two-by-two block and gathers cells in one set, which
 * `InDiffusion` then reads. A walk adds nothing until it meets a cell where `_isTakeCarpet` holds,
 * and from there on it carries to the edge of the window or the end of its reach. Straight lines,
 * diagonals and wedges overlap, which the set absorbs.
 */
#include "match3/model/specials/BombDiffusion.h"

namespace Game {
namespace {

constexpr TilePos Upright(TilePos step) {
    return {step.Row, 0};
}

constexpr TilePos Level(TilePos step) {
    return {0, step.Col};
}

}  // namespace

void BombDiffusion::Diffusion(TilePos centre) {
    for (const TilePos step : kStraightSteps) {
        WalkStraight(centre, step);
    }
    for (const TilePos step : kDiagonalSteps) {
        WalkDiagonal(centre, step);
        // For the step {1, 1} the upright wedge starts at {2, 1} from the centre and the level one
        // at {1, 2}, next to what the diagonal covers.
        WalkWedge(centre, step, Upright(step));
        WalkWedge(centre, step, Level(step));
    }
    Log::Info("Diffusion Count: {0} {1} {2}", centre.Row, centre.Col, _cells.size());
}

void DynamiteBoxDiffusion::Diffusion(TilePos topLeft) {
    for (const TilePos step : kStraightSteps) {
        WalkStraight(topLeft, step);
        // The block's second line: one row down for level steps, one column right for upright
        // ones.
        WalkStraight(topLeft + (step.Row == 0 ? TilePos{1, 0} : TilePos{0, 1}), step);
    }
    for (const TilePos step : kDiagonalSteps) {
        // Picks the cell of the block that faces the step: {1, -1} gives {1, 0}, the bottom-left
        // one.
        const TilePos corner = topLeft + TilePos{step.Row > 0, step.Col > 0};
        WalkDiagonal(corner, step);
        for (const TilePos along : {Upright(step), Level(step)}) {
            WalkDiagonal(corner + along, step);
            WalkWedge(corner + along, step, along);
        }
    }
}

void BombDiffusion::WalkStraight(TilePos start, TilePos step) {
    bool carries = false;
    for (TilePos cell = start; _window.Contains(cell); cell = cell + step) {
        if (carries) {
            AddDiffusionPos(cell);
        }
        // Updated after the test above, so the cell that supplies the carpet is not added itself.
        // Carpet at distance 2 marks 3 and beyond.
        carries = carries || _isTakeCarpet(cell);
    }
}

void BombDiffusion::WalkDiagonal(TilePos origin, TilePos step) {
    constexpr int kReach = 10;
    bool carries = false;
    TilePos before = origin;
    for (int i = 0; i < kReach && _window.Contains(before + step); ++i, before = before + step) {
        if (carries) {
            // Adds the next cell and the two beside it, so the diagonal leaves a band without
            // gaps. The origin itself is not asked for carpet.
            AddDiffusionPos(before + step);
            AddDiffusionPos(before + Upright(step));
            AddDiffusionPos(before + Level(step));
        }
        carries = carries || _isTakeCarpet(before + step);
    }
}

void BombDiffusion::WalkWedge(TilePos origin, TilePos step, TilePos along) {
    // The start needs a neighbour further along inside the window. The last line gets no diagonal
    // of its own and is reached through `cell + along` of the one before it.
    for (TilePos start = origin + step + along; _window.Contains(start + along); start = start + along) {
        bool carries = false;
        for (TilePos cell = start; _window.Contains(cell); cell = cell + step) {
            if (carries) {
                AddDiffusionPos(cell);
            }
            carries = carries || _isTakeCarpet(cell);
            // Asked again after the update, so the neighbour of the supplying cell is added
            // although that cell is not.
            if (carries) {
                AddDiffusionPos(cell + along);
            }
        }
    }
}

void BombDiffusion::AddDiffusionPos(TilePos cell) {
    if (_window.Contains(cell)) {
        _cells.insert(cell);
    }
}

}  // namespace Game
