#pragma once

#include <functional>
#include <set>

#include "match3/model/TilePos.h"

namespace Game {

/// The cells to which a great blast carries the carpet that it finds: outward along lines, diagonals and wedges.
class BombDiffusion {
public:
    /// `isTakeCarpet` tells where the blast picks carpet up.
    BombDiffusion(TileRange window, std::function<bool(TilePos)> isTakeCarpet)
        : _window(window), _isTakeCarpet(std::move(isTakeCarpet)) {}
    virtual ~BombDiffusion() = default;

    virtual void Diffusion(TilePos centre);
    bool InDiffusion(TilePos cell) const { return _cells.contains(cell); }

protected:
    static constexpr TilePos kStraightSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static constexpr TilePos kDiagonalSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

    void WalkStraight(TilePos start, TilePos step);
    void WalkDiagonal(TilePos origin, TilePos step);
    /// A bundle of diagonals that start beside the straight line which runs from `origin` by `along`.
    void WalkWedge(TilePos origin, TilePos step, TilePos along);

private:
    void AddDiffusionPos(TilePos cell);

    TileRange _window;
    std::function<bool(TilePos)> _isTakeCarpet;
    std::set<TilePos> _cells;
};

/// The same around a block of two by two, given by its top-left cell.
class DynamiteBoxDiffusion final : public BombDiffusion {
public:
    using BombDiffusion::BombDiffusion;

    void Diffusion(TilePos topLeft) override;
};

}  // namespace Game
