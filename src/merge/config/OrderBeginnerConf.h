#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct OrderBeginnerItem {
    int OrderId = 0;
    std::vector<int> Rewards;
    std::vector<int> ChessID;
    int Batch = 0;
    /// Like `MaxNumber`, read from a batch's first row only.
    int InitNumber = 0;
    int MaxNumber = 0;
    std::vector<int> CardRewards;

    void Read(const RowReader& read) {
        read("OrderId", OrderId);
        read("Rewards", Rewards);
        read("ChessID", ChessID);
        read("Batch", Batch);
        read("InitNumber", InitNumber);
        read("MaxNumber", MaxNumber);
        read("CardRewards", CardRewards);
    }
};

/// The scripted orders that a new player meets, in batches numbered from 1.
class OrderBeginnerConf final : public RowTable<OrderBeginnerConf, &OrderBeginnerItem::OrderId> {
public:
    std::string GetFilePath() const override { return "Configs/Game/OrderBeginnerConf.json"; }

    const OrderBeginnerItem* GetOrderBaseItem(int orderId) const { return Find(orderId); }
    const std::vector<int>& GetRewards(int orderId) const { return RowOrBlank(orderId).Rewards; }
    const std::vector<int>& GetRequires(int orderId) const { return RowOrBlank(orderId).ChessID; }
    const std::vector<int>& GetCardRewards(int orderId) const { return RowOrBlank(orderId).CardRewards; }
    int GetBeginOrderNum() const { return static_cast<int>(DicItems().size()); }

    int GetMaxBatch() const { return static_cast<int>(_batches.size()); }
    std::vector<const OrderBeginnerItem*> GetOrderBeginnersByBatch(int batch) const { return _batches.Get(batch); }
    std::vector<int> GetBeginOrderList(int batch) const;
    /// How many of the batch's orders show when it starts.
    int GetInitNumber(int batch) const { return FirstOf(batch).InitNumber; }
    /// How many of the batch's orders may show at once.
    int GetMaxNumber(int batch) const { return FirstOf(batch).MaxNumber; }

private:
    void Init() override;
    const OrderBeginnerItem& FirstOf(int batch) const;

    OrderedMap<int, std::vector<const OrderBeginnerItem*>> _batches;
};

}  // namespace Game
