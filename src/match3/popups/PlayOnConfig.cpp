#include "match3/popups/PlayOnConfig.h"

namespace Game {

void PlayOnConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        PlayOnCfgItem item{row["ID"].AsInt(), row["Coins"].AsInt(), row["Moves"].AsInt()};
        for (const auto type : {PlayOnBoosterType::Bomb, PlayOnBoosterType::RowCol, PlayOnBoosterType::Rainbow}) {
            item.Boosters.insert(item.Boosters.end(), std::max(0, row[EnumName(type)].AsInt()), type);
        }
        _items.try_emplace(item.ID, item);
    }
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
