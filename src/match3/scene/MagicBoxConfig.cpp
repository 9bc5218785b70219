/*
 * Reads two tables from JSON and answers lookups on them: boosters by win streak, and bonus
 * rewards by day. MagicBoxConfig keeps its rows in a vector and finds them through a map of
 * pointers, and each indexed row expands its counts into a booster list. The unlock check compares
 * the user's current level with a global setting.
 */
#include "match3/scene/MagicBoxConfig.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"

namespace Game {

bool WinStreakHelper::IsOpenWinStreak() {
    constexpr std::string_view kUnlockLevelKey = "28";
    return DataManager::CurrentUser().CurrentLevelID() >= ConfigManager::GetGlobalConfigInt(kUnlockLevelKey);
}

void MagicBoxCfgItem::Init() {
    using Type = WinStreakBoosterType;
    _boosters.clear();
    const std::pair<int, Type> kinds[] = {
        {Top, Type::Single}, {RowCol, Type::RowCol}, {Bomb, Type::Bomb}, {Rainbow, Type::Rainbow}};
    for (const auto& [count, type] : kinds) {
        // Counts become repeated entries in the order of the table: Top 1, RowCol 0, Bomb 2,
        // Rainbow 0 gives Single, Bomb, Bomb. A negative count is taken as 0, since it would
        // otherwise convert to a huge size.
        _boosters.insert(_boosters.end(), std::max(0, count), type);
    }
}

void MagicBoxConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        MagicBoxCfgItem& item = _listItems.emplace_back();
        item.ID = row["ID"].AsInt();
        item.Top = row["Top"].AsInt();
        item.RowCol = row["RowCol"].AsInt();
        item.Bomb = row["Bomb"].AsInt();
        item.Rainbow = row["Rainbow"].AsInt();
        item.Double = row["Double"].AsInt();
    }
    // Indexing waits until all rows are in, because growing the vector can move its items and
    // would leave the map's pointers dangling. For a repeated ID the first row is kept, and later
    // ones are neither indexed nor expanded.
    for (MagicBoxCfgItem& item : _listItems) {
        if (_dicItems.try_emplace(item.ID, &item).second) {
            item.Init();
        }
    }
    Log::Info("MagicBoxConfig rows: {}", _dicItems.size());
}

const MagicBoxCfgItem* MagicBoxConfig::GetItemConfig(int id) const {
    const auto found = _dicItems.find(id);
    return found == _dicItems.end() ? nullptr : found->second;
}

std::span<const WinStreakBoosterType> MagicBoxConfig::GetBoosters(int streak) const {
    const MagicBoxCfgItem* item = GetItemConfig(streak);
    return item ? std::span<const WinStreakBoosterType>(item->Boosters()) : std::span<const WinStreakBoosterType>();
}

MonthlyBonusCfg::MonthlyBonusCfg(const JsonData& json) {
    constexpr int kRewardColumns = 5;
    for (const JsonData& row : json.AsArray()) {
        std::vector<Reward> rewards;
        for (int column = 1; column <= kRewardColumns; ++column) {
            if (const std::string text = row[fmt::format("Reward_{}", column)].AsString(); !text.empty()) {
                rewards.emplace_back(text);
            }
        }
        // A later row for the same day replaces the earlier one.
        Rewards[row["Day"].AsInt()] = std::move(rewards);
    }
}

const std::vector<Reward>* MonthlyBonusCfg::GetRewardForDay(int day) const {
    const auto found = Rewards.find(day);
    return found == Rewards.end() ? nullptr : &found->second;
}

void MonthlyBonusCfg::DumpMonthlyBonusCfg() const {
    std::string dump = "=========DumpMonthlyBonusCfg=========\n";
    for (const auto& [day, rewards] : Rewards) {
        std::string infos;
        for (const Reward& reward : rewards) {
            infos += (infos.empty() ? "" : "   |   ") + reward.GetRewardInfo();
        }
        dump += fmt::format("{} => {}\n", day, infos);
    }
    Log::Info("{}", dump);
}

}  // namespace Game
