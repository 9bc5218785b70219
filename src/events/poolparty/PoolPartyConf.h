#pragma once

#include "merge/config/RowTable.h"

namespace Game {

/// One rung of the pool party's ladder: what a video pays there, as (prop id, count) pairs.
struct PoolPartyConfBase {
    int Id = 0;
    std::vector<int> Rewards;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("Rewards", Rewards);
    }
};

/// Rungs 1 to 20 of the ladder, and row 30, the last rung's reward for a player who has not yet finished the merge
/// game's first orders (row 20 is that of one who has).
class PoolPartyConf final : public RowTable<PoolPartyConf, &PoolPartyConfBase::Id> {
public:
    /// The row that replaces rung 20 for a player still on the merge game's first orders.
    static constexpr int BeginnerFinalRow = 30;

    std::string GetFilePath() const override { return "Configs/Game/PoolPartyConf.json"; }

    const OrderedMap<int, const PoolPartyConfBase*>& PropItems() const { return DicItems(); }
    /// A copy of the row's rewards; nullopt without a row.
    std::optional<std::vector<int>> GetRewards(int id) const;

private:
    /// Every rung and row 30 must pay something, in whole pairs of a positive count: anything else is a content error.
    void Init() override;
};

}  // namespace Game
