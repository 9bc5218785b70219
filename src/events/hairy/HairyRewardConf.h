#pragma once

#include <optional>

#include "merge/config/RowTable.h"

namespace Game {

/// What one level of the hairy orders pays: rewards as "prop id, count, ..." text, and card packs the same way.
struct HairyRewardConfBase {
    int Level = 0;
    std::string Rewards;
    std::string CardReward;

    void Read(const RowReader& read) {
        read("Level", Level);
        read("Rewards", Rewards);
        read("CardReward", CardReward);
    }
};

/// The special order's rewards for levels 1 to 4.
class HairyRewardConf final : public RowTable<HairyRewardConf, &HairyRewardConfBase::Level> {
public:
    static constexpr int Levels = 4;

    std::string GetFilePath() const override { return "Configs/Game/HairyRewardConf.json"; }
    /// None for a level without a row, or whose text is not a list of whole pairs of numbers.
    std::optional<std::vector<int>> GetRewards(int level) const;
    std::optional<std::vector<int>> GetCardReward(int level) const;

protected:
    void Init() override;

private:
    static std::optional<std::vector<int>> ReadList(int level, const std::string& text, const char* column);
    mutable std::map<int, std::vector<int>> _cacheArrays;
};

}  // namespace Game
