#pragma once

#include "app/config/ConfigBase.h"
#include "match3/model/Vocabulary.h"

namespace Game {

namespace WinStreakHelper {
inline constexpr int kLongestStreak = 5;
bool IsOpenWinStreak();
}  // namespace WinStreakHelper

/// The boosters that each length of win streak brings into the next level.
class MagicBoxConfig final : public ConfigBase {
public:
    std::string GetFilePath() const override { return "Configs/Game/MagicBoxConfig.json"; }
    void Parse(const JsonData& json) override;

    /// Empty for a streak without a row.
    std::span<const WinStreakBoosterType> GetBoosters(int streak) const;

private:
    std::map<int, std::vector<WinStreakBoosterType>> _boosters;
};

}  // namespace Game
