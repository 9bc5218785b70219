/*
 * Turns the JSON table of continue offers into a map keyed by ID, from which an offer, or its
 * boosters alone, is looked up. The pointers handed out lead into that map.
 */
#include "match3/popups/PlayOnConfig.h"

namespace Game {

namespace {

/// More of one booster than a continue offer's strip can lay out is a mistake in the table.
constexpr int kMostOfOneBooster = 9;

}  // namespace

void PlayOnConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        PlayOnCfgItem item{row["ID"].AsInt(), row["Coins"].AsInt(), row["Moves"].AsInt()};
        for (const auto type : {PlayOnBoosterType::Bomb, PlayOnBoosterType::RowCol, PlayOnBoosterType::Rainbow}) {
            const int count = row[EnumName(type)].AsInt();
            if (count > kMostOfOneBooster) {
                Log::ContentError("PlayOnConfig: offer {} gives {} of {}", item.ID, count, EnumName(type));
            }
            // Counts become a flat list in the loop's order: 2 Bomb and 1 Rainbow give Bomb, Bomb,
            // Rainbow. A count of 12 is cut to 9, a negative one adds nothing.
            item.Boosters.insert(item.Boosters.end(), std::clamp(count, 0, kMostOfOneBooster), type);
        }
        // The first row with an ID wins; a later one is dropped.
        _items.try_emplace(item.ID, item);
    }
    Log::Info("PlayOnConfig: {} offers", _items.size());
}

const PlayOnCfgItem* PlayOnConfig::GetItemConfig(int index) const {
    const auto found = _items.find(index);
    return found == _items.end() ? nullptr : &found->second;
}

const std::vector<PlayOnBoosterType>* PlayOnConfig::GetBoosters(int index) const {
    const PlayOnCfgItem* tier = GetItemConfig(index);
    return tier ? &tier->Boosters : nullptr;
}

}  // namespace Game
