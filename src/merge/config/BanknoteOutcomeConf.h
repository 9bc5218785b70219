#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct BanknoteOutcomeItem {
    int ID = 0;
    int Power = 0;
    /// Chance per mille.
    int Weight = 0;
    int Outcome = 0;

    void Read(const RowReader& read) {
        read("ID", ID);
        read("Power", Power);
        read("Weight", Weight);
        read("Outcome", Outcome);
    }
};

/// By an item's power: how often merging it drops build gold beside it.
class BanknoteOutcomeConf final : public RowTable<BanknoteOutcomeConf, &BanknoteOutcomeItem::ID> {
public:
    std::string GetFilePath() const override { return "Configs/Game/BanknoteOutcome.json"; }

    const BanknoteOutcomeItem* GetBanknoteOutcomeItem(int power) const { return BandRow(ListItems(), power); }

    /// Draws the item to drop; 0 for none.
    int GetProduceBuildGoldByPower(int power) const {
        const BanknoteOutcomeItem* row = GetBanknoteOutcomeItem(power);
        return row && Random::Rules().Range(0, 1000) < row->Weight ? row->Outcome : 0;
    }
};

}  // namespace Game
