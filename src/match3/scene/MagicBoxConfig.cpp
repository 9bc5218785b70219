#include "match3/scene/MagicBoxConfig.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"

namespace Game {

bool WinStreakHelper::IsOpenWinStreak() {
    constexpr std::string_view kUnlockLevelKey = "28";
    return DataManager::CurrentUser().CurrentLevelID() >= ConfigManager::GetGlobalConfigInt(kUnlockLevelKey);
}

void MagicBoxConfig::Parse(const JsonData& json) {
    using enum WinStreakBoosterType;
    for (const JsonData& row : json.AsArray()) {
        std::vector<WinStreakBoosterType> boosters;
        for (const auto& [column, type] :
             {std::pair("Top", Single), {"RowCol", RowCol}, {"Bomb", Bomb}, {"Rainbow", Rainbow}}) {
            boosters.insert(boosters.end(), std::max(0, row[column].AsInt()), type);
        }
        _boosters.try_emplace(row["ID"].AsInt(), std::move(boosters));
    }
}

std::span<const WinStreakBoosterType> MagicBoxConfig::GetBoosters(int streak) const {
    const auto found = _boosters.find(streak);
    return found == _boosters.end() ? std::span<const WinStreakBoosterType>() : found->second;
}

}  // namespace Game
