#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct MergeExpItem {
    int Level = 0;
    int XP = 0;
    /// One item each.
    std::vector<int> Rewards;
    int Energy = 0;
    int Gold = 0;

    void Read(const RowReader& read) {
        read("Level", Level);
        read("XP", XP);
        read("Rewards", Rewards);
        read("Energy", Energy);
        read("Gold", Gold);
    }
};

/// The experience needed to leave each merge level, and what leaving it pays. Levels never run out.
class MergeExpConf final : public RowTable<MergeExpConf, &MergeExpItem::Level> {
public:
    std::string GetFilePath() const override { return "Configs/Game/MergeExpConf.json"; }

    const MergeExpItem* GetOrderBaseItem(int level) const { return FindOrLog(RowLevel(level)); }
    int GetNeedExp(int level) const { return RowOrBlank(RowLevel(level)).XP; }
    const std::vector<int>& GetRewards(int level) const { return RowOrBlank(RowLevel(level)).Rewards; }
    int GetEnergy(int level) const { return RowOrBlank(RowLevel(level)).Energy; }
    int GetGold(int level) const { return RowOrBlank(RowLevel(level)).Gold; }

private:
    void Init() override;
    int RowLevel(int level) const;
};

}  // namespace Game
