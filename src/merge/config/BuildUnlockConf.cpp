/*
 * Looks up when buildings open and who comes with them. A building without a row gets level 999,
 * out of ordinary reach.
 */
#include "merge/config/BuildUnlockConf.h"

namespace Game {

int BuildUnlockConf::GetBuildUnlockLv(int buildingId) const {
    constexpr int kNever = 999;
    const BuildUnlockItem* row = GetBuildUnlockItem(buildingId);
    return row ? row->Level : kNever;
}

int BuildUnlockConf::GetUnlokBuildId(int level) const {
    const BuildUnlockItem* latest = nullptr;
    for (const auto& [id, row] : DicItems()) {
        // Rows may come in any order. With levels 1, 5 and 9, a merge level of 7 picks 5.
        if (row->Level <= level && (!latest || row->Level > latest->Level)) {
            latest = row;
        }
    }
    return OrBlank(latest).Building;
}

int BuildUnlockConf::GetBuildCharacterId(int buildingId) const {
    const std::vector<int>& characters = GetCharacterId(buildingId);
    return characters.empty() ? 0 : characters.front();
}

}  // namespace Game
