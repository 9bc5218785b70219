#pragma once

#include "app/config/ConfigBase.h"
#include "economy/wallet/Reward.h"
#include "match3/model/Vocabulary.h"

namespace Game {

namespace WinStreakHelper {
inline constexpr int kLongestStreak = 5;
bool IsOpenWinStreak();
}  // namespace WinStreakHelper

/// The box of one length of win streak: how many boosters of each kind it places on the board.
struct MagicBoxCfgItem {
    int ID = 0;
    int Top = 0;
    int RowCol = 0;
    int Bomb = 0;
    int Rainbow = 0;
    /// Read from the file; no rule uses it.
    int Double = 0;

    const std::vector<WinStreakBoosterType>& Boosters() const { return _boosters; }
    /// Lists the boosters in the order in which the level places them: singles, lines, bombs, rainbows.
    void Init();

private:
    std::vector<WinStreakBoosterType> _boosters;
};

/// The boosters that each length of win streak brings into the next level.
class MagicBoxConfig final : public ConfigBase {
public:
    std::string GetFilePath() const override { return "Configs/Game/MagicBoxConfig.json"; }
    void Parse(const JsonData& json) override;

    /// The first row of a streak, or null.
    const MagicBoxCfgItem* GetItemConfig(int id) const;
    /// Empty for a streak without a row.
    std::span<const WinStreakBoosterType> GetBoosters(int streak) const;

private:
    std::vector<MagicBoxCfgItem> _listItems;
    std::map<int, const MagicBoxCfgItem*> _dicItems;
};

/// Bonus rewards by day, each "prop:count". Kept for the designers: no rule of the game reads it.
class MonthlyBonusCfg {
public:
    std::map<int, std::vector<Reward>> Rewards;

    explicit MonthlyBonusCfg(const JsonData& json);
    /// Null for a day without rewards.
    const std::vector<Reward>* GetRewardForDay(int day) const;
    void DumpMonthlyBonusCfg() const;
};

}  // namespace Game
