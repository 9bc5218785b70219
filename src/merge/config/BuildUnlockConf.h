#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct BuildUnlockItem {
    int Building = 0;
    int Level = 0;
    /// The building's own character comes first.
    std::vector<int> Character;

    void Read(const RowReader& read) {
        read("Building", Building);
        read("Level", Level);
        read("Character", Character);
    }
};

/// The merge level at which each building of the town opens, and the customers who come with it.
class BuildUnlockConf final : public RowTable<BuildUnlockConf, &BuildUnlockItem::Building> {
public:
    std::string GetFilePath() const override { return "Configs/Game/BuildUnlockConf.json"; }

    const BuildUnlockItem* GetBuildUnlockItem(int building) const { return FindOrLog(building); }
    int GetBuildUnlockLv(int buildingId) const;
    /// The building that opened last at or below a merge level; 0 before the first.
    int GetUnlokBuildId(int level) const;
    const std::vector<int>& GetCharacterId(int buildingId) const { return OrBlank(FindOrLog(buildingId)).Character; }
    int GetBuildCharacterId(int buildingId) const;
};

}  // namespace Game
