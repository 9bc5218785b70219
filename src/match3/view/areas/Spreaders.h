#pragma once

#include "match3/view/tiles/SurfaceFamily.h"

namespace Game {

/// Bushes and hydrangeas, whose last hit sows grass or petals on the tiles around them.
/// The goals count on a full block from each, so they are lowered by the tiles that could not be sown.
class Spreaders final : public SurfaceFamily {
public:
    void Init() override;
    bool IsBusy() const override { return _growing > 0; }

private:
    void ClearBush(const Ref<ElementNode>& node);
    void ClearHydrangea(const Ref<ElementNode>& node);
    void ExplodeBush(TilePos pivot);
    void ExplodeHydrangea(TilePos centre, float delay);

    bool Accepts(TilePos cell, TileCoverType type) const;
    /// Lays a new cover, unless the tile has one, and answers whether it did.
    bool Sow(TilePos cell, TileCoverType type, int level, float delay);
    void Regrow(const Ref<CoverNode>& grass);
    /// Keeps a cover from being hit until it is drawn.
    void Grow(const std::shared_ptr<TileCover>& cover, float delay);

    int _growing = 0;
};

}  // namespace Game
