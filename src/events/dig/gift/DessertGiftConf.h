#pragma once

#include <vector>

#include "merge/config/RowTable.h"

namespace Game {

/// One tier of the dig's gift: the paid pack and the free pack that its purchase unlocks, as (prop id, count) pairs.
struct DessertGiftItem {
    int ID = 0;
    std::vector<int> Rewards1;
    std::vector<int> Rewards2;

    void Read(const RowReader& read) {
        read("ID", ID);
        read("Rewards1", Rewards1);
        read("Rewards2", Rewards2);
    }
};

/// The packs of the dig's gift, by the product id of the tier.
class DessertGiftConf final : public RowTable<DessertGiftConf, &DessertGiftItem::ID> {
public:
    std::string GetFilePath() const override { return "Configs/Game/DessertGiftConf.json"; }

    const DessertGiftItem* GetDessertGiftItem(int id) const { return Find(id); }
    /// Empty where there is no row.
    std::vector<int> GetRewards1(int id) const;
    std::vector<int> GetRewards2(int id) const;

protected:
    void Init() override;
};

}  // namespace Game
