#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct OrderNewProductItem {
    int OrderId = 0;
    /// The item whose arrival starts the run.
    int ChessID = 0;
    std::vector<int> Rewards;
    std::vector<int> Require;
    /// The order's place in its run, from 1.
    int Level = 0;

    void Read(const RowReader& read) {
        read("OrderId", OrderId);
        read("ChessID", ChessID);
        read("Rewards", Rewards);
        read("Require", Require);
        read("Level", Level);
    }
};

/// The short runs of orders that greet a producer when it first reaches the board.
class OrderNewProductConf final : public RowTable<OrderNewProductConf, &OrderNewProductItem::OrderId> {
public:
    std::string GetFilePath() const override { return "Configs/Game/OrderNewProductConf.json"; }

    /// A row without a whole reward pair pays some build gold.
    std::vector<int> GetRewards(int orderId) const;
    const std::vector<int>& GetRequires(int orderId) const { return RowOrBlank(orderId).Require; }
    int GetChessIdByOrderId(int orderId) const { return ValueOr(orderId, &OrderNewProductItem::ChessID, -1); }
    bool IsNewProductOrderChessId(int chessId) const { return _dicChessIdItems.contains(chessId); }
    const OrderNewProductItem* GetFirstNewProductOrder(int chessId) const;
    const OrderNewProductItem* GetNewProductOrderByLevel(int chessId, int level) const;

private:
    void Init() override;

    OrderedMap<int, std::vector<const OrderNewProductItem*>> _dicChessIdItems;
};

}  // namespace Game
