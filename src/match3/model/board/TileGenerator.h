#pragma once

#include <map>

#include "match3/model/board/Goal.h"
#include "match3/model/levelfile/TileGeneratorCfg.h"

namespace Game {

using SpecialCounts = std::map<SpecialElementType, int>;

/// Decides what falls in next through the entry cells of one generator.
class TileGenerator {
public:
    TileGeneratorCfg Cfg;

    explicit TileGenerator(TileGeneratorCfg cfg) : Cfg(std::move(cfg)) {}

    /// The next initial element, a special kind that is due, or else a plain piece, whose colour may be `Random`.
    ElementCfg CreateNewElementCfg(const SpecialCounts& onPage, const Goal& goal);
    ElementColor RandomColor() const {
        return (Cfg.ProtectElementOdds ? *Cfg.ProtectElementOdds : Cfg.NormalOdds).Draw();
    }

    /// All the flowers share one count.
    static int GetSpecialElementCount(SpecialElementType kind, const SpecialCounts& counts);
    static GoalType GetGoalType(SpecialElementType kind);

private:
    const SpecialElementOdds* DrawSpecial(const SpecialCounts& onPage, const Goal& goal);

    SpecialCounts _specialElementSpawnCounts;
    size_t _initialIndex = 0;
};

}  // namespace Game
