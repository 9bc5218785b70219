/*
 * Turns the rows of a JSON file into records found by their Id, and answers cost lookups that
 * tolerate a missing row.
 */
#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct StoreLockCostItem {
    int Id = 0;
    int Cost = 0;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("Cost", Cost);
    }
};

/// The coins that each slot of the storehouse costs to open.
class StoreLockCostConf final : public RowTable<StoreLockCostConf, &StoreLockCostItem::Id> {
public:
    std::string GetFilePath() const override { return "Configs/Game/StoreLockCostConf.json"; }

    const StoreLockCostItem* GetOrderBaseItem(int id) const { return FindOrLog(id); }

    // An id without a row gives 0, the same as a row that costs nothing, so use GetOrderBaseItem
    // and test for null where the two must differ.
    int GetStoreCost(int id) const {
        const StoreLockCostItem* row = GetOrderBaseItem(id);
        return row ? row->Cost : 0;
    }
};

}  // namespace Game
