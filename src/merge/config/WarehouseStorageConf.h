#pragma once

#include "merge/config/EChessType.h"
#include "merge/config/RowTable.h"

namespace Game {

struct WarehouseItem {
    EChessType Type = EChessType::None;
    /// The merge level from which the place is open.
    int Level = 0;
    int Building = 0;

    void Read(const RowReader& read) {
        read("Type", Type);
        read("Level", Level);
        read("Building", Building);
    }
};

/// The main producer lines, each of which has a place of its own in the storehouse.
class WarehouseStorageConf final : public RowTable<WarehouseStorageConf, &WarehouseItem::Type> {
public:
    std::string GetFilePath() const override { return "Configs/Game/WarehouseStorageConf.json"; }

    const WarehouseItem* GetOrderBaseItem(EChessType type) const { return FindOrLog(type); }
    bool IsMainProduct(EChessType type) const { return Find(type) != nullptr; }
    int GetUnlockLevel(EChessType type) const { return ValueOr(type, &WarehouseItem::Level, -1); }
    int GetBuildIdByType(EChessType type) const { return ValueOr(type, &WarehouseItem::Building, -1); }
    int GetMaxNumProductStore() const { return static_cast<int>(DicItems().size()); }
    bool IsUnlockProductStore(EChessType type) const;
    /// The line's place, counted from 1; -1 without one.
    int GetProductStoreIndex(EChessType type) const;
    int GetFirstUnlockLevel() const;
    /// Whether a place opens at exactly this merge level.
    bool IsHaveUnlockProductStore(int level) const;
};

}  // namespace Game
