#pragma once

#include "match3/view/tiles/SurfaceFamily.h"

namespace Game {

/// Lets jam creep onto one more tile after every move that broke none.
class JamSpreading final : public SurfaceFamily {
public:
    bool DidBreakJam = false;

    void OnMoveStarting(const Ref<ElementNode>&, const Ref<ElementNode>&) override;
    bool OnSettling(Settling step) override;
    /// Answers whether jam has spread.
    bool CheckSpreadJam();

private:
    void SpreadIfDue();
    std::vector<TilePos> FindSources() const;
    std::vector<TilePos> GetRoundingTileData(TilePos cell) const;
    void SpreadTo(TilePos cell);

    bool _spreadJam = false;
};

}  // namespace Game
