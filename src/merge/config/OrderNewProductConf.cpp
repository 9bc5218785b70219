/*
 * Groups the orders by their ChessID at load and searches an item's list for the order of a given
 * level. Rewards are looked up by order id instead.
 */
#include "merge/config/OrderNewProductConf.h"

#include "economy/wallet/PropID.h"

namespace Game {

void OrderNewProductConf::Init() {
    for (const auto& [id, row] : DicItems()) {
        _dicChessIdItems[row->ChessID].push_back(row);
    }
    Log::Info("OrderNewProductConf Count:{0}", DicItems().size());
}

std::vector<int> OrderNewProductConf::GetRewards(int orderId) const {
    constexpr int kDefaultBuildGold = 100;
    const OrderNewProductItem* row = Find(orderId);
    // Fewer than two entries cannot hold a prop and its amount, so such a row pays 100 BuildGold.
    // An unknown order skips this default.
    if (row && row->Rewards.size() < 2) {
        return {static_cast<int>(PropID::BuildGold), kDefaultBuildGold};
    }
    return OrBlank(row).Rewards;
}

const OrderNewProductItem* OrderNewProductConf::GetFirstNewProductOrder(int chessId) const {
    const OrderNewProductItem* first = GetNewProductOrderByLevel(chessId, 1);
    // Level 1 wins wherever it stands in the list. An item that has only levels 2 and 3 gets the
    // row listed first.
    return first || !IsNewProductOrderChessId(chessId) ? first : _dicChessIdItems.at(chessId).front();
}

const OrderNewProductItem* OrderNewProductConf::GetNewProductOrderByLevel(int chessId, int level) const {
    for (const OrderNewProductItem* row : _dicChessIdItems.Get(chessId)) {
        if (row->Level == level) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace Game
