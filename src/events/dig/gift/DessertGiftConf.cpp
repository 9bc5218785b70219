/*
 * Looks up the paid and the free pack of a gift tier by product id, giving an empty list for an
 * unknown id, and reports tiers whose packs are malformed.
 */
#include "events/dig/gift/DessertGiftConf.h"

#include "events/dig/gift/DessertGiftData.h"

namespace Game {

std::vector<int> DessertGiftConf::GetRewards1(int id) const {
    const DessertGiftItem* row = Find(id);
    return row ? row->Rewards1 : std::vector<int>{};
}

std::vector<int> DessertGiftConf::GetRewards2(int id) const {
    const DessertGiftItem* row = Find(id);
    return row ? row->Rewards2 : std::vector<int>{};
}

// Each tier sells a pack and unlocks another, both of whole (prop id, count) pairs with something in them.
void DessertGiftConf::Init() {
    const auto isPack = [](const std::vector<int>& pack) {
        if (pack.empty() || pack.size() % 2 != 0) {
            return false;
        }
        // Counts sit at the odd places, so {7,2,9,0} fails at place 3. The prop ids themselves
        // aren't checked.
        for (size_t at = 1; at < pack.size(); at += 2) {
            if (pack[at] <= 0) {
                return false;
            }
        }
        return true;
    };
    // Walks the product ids rather than the rows, so a product without a row is reported too.
    for (const IAPProductID id : DessertGiftData::GetAllProductIds()) {
        const DessertGiftItem* row = Find(ToInt(id));
        if (!row || !isPack(row->Rewards1) || !isPack(row->Rewards2)) {
            Log::ContentError("DessertGiftConf: {} needs a paid and a free pack of (prop id, count > 0) pairs",
                              ToInt(id));
        }
    }
}

}  // namespace Game
