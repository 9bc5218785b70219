#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/config/ConfigBase.h"

namespace Game {

/// One chest: the keys it needs, what it always holds, and the alternatives for one more thing in it.
struct TreasureRewardsCfgItem {
    int Id = 0;
    int KeyNum = 0;
    /// (prop id, count) pairs.
    std::vector<int> Rewards;
    std::vector<int> RandomBonus;
};

/// The chests of the music-hall treasure, from 1 to 12; later chests take rows 9 to 12 in turn.
class TreasureRewardsConfig final : public ConfigBase {
public:
    static constexpr int Rows = 12;

    std::string GetFilePath() const override { return "Configs/Game/TreasureChestConf2.json"; }
    void Parse(const JsonData& json) override;

    /// The row whose contents chest `chest` has.
    static int ContentsRow(int chest);
    /// The picture (1 to 4) that chest `chest` shows.
    static int PictureOf(int chest);

    int ReturnNeedKey(int chest) const;
    /// What chest `chest` holds, as (prop id, count) pairs, with its bonus drawn and kept until it is opened; none
    /// without a row.
    std::optional<std::vector<int>> ReturnCurGiftRewards(int chest) const;

    const TreasureRewardsCfgItem* GetItemConfig(int id) const;
    int GetTurnTableCfgNum() const { return static_cast<int>(_items.size()); }
    const std::map<int, TreasureRewardsCfgItem>& DicItems() const { return _byId; }

private:
    std::vector<TreasureRewardsCfgItem> _items;
    std::map<int, TreasureRewardsCfgItem> _byId;
};

}  // namespace Game
