#pragma once

#include "merge/config/RowTable.h"

namespace Game {

/// One level of the piggy bank: what it multiplies, where it may be bought, how much it holds.
struct PiggyBankBase {
    int Id = 0;
    /// Applied to the coins of a won ordinary main level.
    int Multiplier = 0;
    /// The price as the table's author wrote it; the store's own price is what the views show.
    std::string Price;
    /// The percentage that the buy button shows while the bank is full.
    int Discount = 0;
    /// From this many coins on the bank can be bought.
    int PurchaseCoin = 0;
    /// At this many coins the bank is full.
    int MaxRewards = 0;
    /// Coins that one won treasure-room level adds.
    int TreasureCoins = 0;
    /// The shop row of this level's product.
    int ShopId = 0;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("Multiplier", Multiplier);
        read("Price", Price);
        read("Discount", Discount);
        read("PurchaseCoin", PurchaseCoin);
        read("MaxRewards", MaxRewards);
        read("TreasureCoins", TreasureCoins);
        read("ShopId", ShopId);
    }
};

/// The bank's levels 1 (plain) to 4 (diamond).
class PiggyBankConfig final : public RowTable<PiggyBankConfig, &PiggyBankBase::Id> {
public:
    static constexpr int MaxLevel = 4;

    std::string GetFilePath() const override { return "Configs/Game/PiggyBankConf.json"; }

    const PiggyBankBase* GetPiggyBase(int level) const { return level > 0 ? Find(level) : nullptr; }
    int GetMultiplier(int level) const { return Column(level, &PiggyBankBase::Multiplier); }
    int GetDiscount(int level) const { return Column(level, &PiggyBankBase::Discount); }
    int GetPurchaseCoin(int level) const { return Column(level, &PiggyBankBase::PurchaseCoin); }
    int GetMaxRewards(int level) const { return Column(level, &PiggyBankBase::MaxRewards); }
    int GetTreasureCoins(int level) const { return Column(level, &PiggyBankBase::TreasureCoins); }
    int GetShopId(int level) const { return Column(level, &PiggyBankBase::ShopId); }
    std::string GetPrice(int level) const;
    int GetCfgNum() const { return static_cast<int>(ListItems().size()); }

private:
    /// A bank that cannot be filled or bought is a content error: every level needs a threshold below its capacity.
    void Init() override;
    int Column(int level, int PiggyBankBase::* field) const {
        const PiggyBankBase* row = GetPiggyBase(level);
        return row ? row->*field : 0;
    }
};

}  // namespace Game
