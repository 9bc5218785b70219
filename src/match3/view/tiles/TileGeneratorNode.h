#pragma once

#include "engine/tween/Tween.h"
#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// The hopper over an entry tile, which shows the special elements that it drops.
class TileGeneratorNode final : public ZDNode {
public:
    static Ref<TileGeneratorNode> Create(const TileGeneratorCfg& cfg);

    /// Spins the propeller once, unless it is spinning.
    void RunSpawnAction();

private:
    void AddIcons(const std::vector<SpecialElementOdds>& kinds);

    Tween _spawnSequence;
};

}  // namespace Game
