/*
 * Looks up, by TypeId, the ratios and start level read from a JSON table. The three number getters
 * read a blank row for an unknown type and so give 0, while GetOrderBaseItem logs and returns
 * null, which its caller must check.
 */
#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct OrderBaseItem {
    int TypeId = 0;
    int Ratio = 0;
    int RatioReduce = 0;
    int StartLevel = 0;

    void Read(const RowReader& read) {
        read("TypeId", TypeId);
        read("Ratio", Ratio);
        read("RatioReduce", RatioReduce);
        read("StartLevel", StartLevel);
    }
};

/// What each chain is worth to an order.
class OrderValueConf final : public RowTable<OrderValueConf, &OrderBaseItem::TypeId> {
public:
    std::string GetFilePath() const override { return "Configs/Game/OrderValueConf.json"; }

    const OrderBaseItem* GetOrderBaseItem(int typeId) const { return FindOrLog(typeId); }
    int GetOrderRatio(int type) const { return RowOrBlank(type).Ratio; }
    int GetOrderRatioReduce(int type) const { return RowOrBlank(type).RatioReduce; }
    int GetOrderStartLevel(int type) const { return RowOrBlank(type).StartLevel; }
};

}  // namespace Game
