/*
 * Answers a level's price text, empty without a row, and on Init logs a content error for each
 * level whose row is missing or out of range.
 */
#include "events/piggybank/PiggyBankConf.h"

namespace Game {

std::string PiggyBankConfig::GetPrice(int level) const {
    const PiggyBankBase* row = GetPiggyBase(level);
    return row ? row->Price : std::string();
}

void PiggyBankConfig::Init() {
    Log::Info("PiggyBankConfig rows: {}", DicItems().size());
    for (int level = 1; level <= MaxLevel; ++level) {
        const PiggyBankBase* row = GetPiggyBase(level);
        if (!row) {
            // A capacity equal to the threshold fails too: 500 and 500 is reported, 500 and 501
            // passes.
            Log::ContentError("{}: no row for level {}", GetFilePath(), level);
        } else if (row->PurchaseCoin <= 0 || row->MaxRewards <= row->PurchaseCoin || row->Multiplier <= 0 ||
                   row->TreasureCoins < 0 || row->Discount < 0 || row->ShopId <= 0) {
            Log::ContentError("{}: level {} cannot be filled or bought", GetFilePath(), level);
        }
    }
}

}  // namespace Game
