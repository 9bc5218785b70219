/*
 * Compares the storehouse table with the player's merge level and numbers the places by file
 * order.
 */
#include "merge/config/WarehouseStorageConf.h"

#include <algorithm>

#include "merge/state/MergeData.h"

namespace Game {

bool WarehouseStorageConf::IsUnlockProductStore(EChessType type) const {
    return MergeData::Current().MergeLevel >= GetUnlockLevel(type);
}

int WarehouseStorageConf::GetProductStoreIndex(EChessType type) const {
    const WarehouseItem* row = Find(type);
    // Rows lie side by side in the list, so the pointer difference is the row's index: the third
    // row gives 2 + 1 = 3.
    return row ? static_cast<int>(row - ListItems().data()) + 1 : -1;
}

int WarehouseStorageConf::GetFirstUnlockLevel() const {
    const WarehouseItem* row = GetOrderBaseItem(EChessType::TravelBox);
    return row ? row->Level : -1;
}

bool WarehouseStorageConf::IsHaveUnlockProductStore(int level) const {
    return std::ranges::count(ListItems(), level, &WarehouseItem::Level) > 0;
}

}  // namespace Game
