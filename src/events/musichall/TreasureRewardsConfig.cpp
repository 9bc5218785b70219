/*
 * Reads the table of chests and tells, for a chest number, how many keys it needs, which picture
 * it has and what it holds. Chest numbers may run past the table, so higher ones are folded back
 * onto its last rows in a cycle of four. A random extra is picked by an index kept in
 * MusicTreasureData, which makes repeated questions about the same chest agree. Parse has to run
 * before the lookups.
 */
#include "events/musichall/TreasureRewardsConfig.h"

#include "engine/core/Random.h"
#include "events/musichall/MusicTreasureData.h"

namespace Game {

namespace {

constexpr int kCycleStart = 8;
constexpr int kCycle = 4;

// A field that is not an array gives an empty list, which for RandomBonus means no random extra.
std::vector<int> Ints(const JsonData& array) {
    std::vector<int> values;
    if (array.IsArray()) {
        for (const JsonData& value : array.AsArray()) {
            values.push_back(value.AsInt());
        }
    }
    return values;
}

}  // namespace

void TreasureRewardsConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        TreasureRewardsCfgItem item{.Id = row["Id"].AsInt(),
                                    .KeyNum = row["KeyNum"].AsInt(),
                                    .Rewards = Ints(row["Rewards"]),
                                    .RandomBonus = Ints(row["RandomBonus"])};
        if (item.KeyNum <= 0 || item.Rewards.size() < 2 || item.Rewards.size() % 2 != 0 ||
            item.RandomBonus.size() % 2 != 0) {
            Log::ContentError("TreasureChestConf2 row {} needs keys and whole (prop, count) pairs", item.Id);
        }
        // Copied here before the next line moves the item away. If an id appears twice, lookups by
        // id keep the first row.
        _items.push_back(item);
        _byId.try_emplace(item.Id, std::move(item));
    }
    Log::Info("TreasureRewardsConfig rows = {0}", _byId.size());
    // ContentsRow can lead to any row from 1 to Rows, so a gap among them is reported at load.
    for (int id = 1; id <= Rows; ++id) {
        if (!_byId.contains(id)) {
            Log::ContentError("TreasureChestConf2 lacks chest {}", id);
        }
    }
}

int TreasureRewardsConfig::ContentsRow(int chest) {
    if (chest <= Rows) {
        return chest;
    }
    // Past the table, remainders 1, 2 and 3 give rows 9, 10 and 11, and a multiple of four gives
    // the last row. Chest 101, for example, leaves 1 and takes row 9.
    return chest % kCycle == 0 ? Rows : kCycleStart + chest % kCycle;
}

int TreasureRewardsConfig::PictureOf(int chest) {
    if (chest <= kCycle) {
        return chest;
    }
    // The remainder 0 stands for picture 4, so chests 5 to 8 show pictures 1 to 4 again.
    return chest % kCycle == 0 ? kCycle : chest % kCycle;
}

const TreasureRewardsCfgItem* TreasureRewardsConfig::GetItemConfig(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &found->second;
}

int TreasureRewardsConfig::ReturnNeedKey(int chest) const {
    if (chest < 1) {
        return 0;
    }
    // A row with the chest's own number comes first, even past Rows; the folded row is the
    // fallback. Contents always use the folded row.
    const TreasureRewardsCfgItem* row = GetItemConfig(chest);
    if (!row) {
        row = GetItemConfig(ContentsRow(chest));
    }
    return row ? row->KeyNum : 0;
}

std::optional<std::vector<int>> TreasureRewardsConfig::ReturnCurGiftRewards(int chest) const {
    const TreasureRewardsCfgItem* row = GetItemConfig(ContentsRow(chest));
    if (!row) {
        return std::nullopt;
    }
    const int pairs = static_cast<int>(row->RandomBonus.size() / 2);
    if (pairs == 0) {
        Log::Info("No Range Rewards!!!");
        return row->Rewards;
    }
    Log::Info("Range Rewards!!!");
    // Asking for the contents can change the record: the first request draws an index and saves it
    // for the later ones.
    MusicTreasureData& treasure = MusicTreasureData::Current();
    // An index saved under an older table may lie past this row's pairs: it is drawn again.
    if (treasure.RangeRewardsIndex < 0 || treasure.RangeRewardsIndex >= pairs) {
        Log::Info("RANGEID == -1");
        const int index = Random::Rules().Index(static_cast<size_t>(pairs));
        treasure.SaveRangeRewardIndex(index);
        Log::Info("rangeId = {0}", index);
    }
    std::vector<int> contents = row->Rewards;
    // Pairs lie flat in the list, so index 2 reads elements 4 and 5.
    const auto pair = static_cast<size_t>(treasure.RangeRewardsIndex) * 2;
    contents.push_back(row->RandomBonus[pair]);
    contents.push_back(row->RandomBonus[pair + 1]);
    return contents;
}

}  // namespace Game
