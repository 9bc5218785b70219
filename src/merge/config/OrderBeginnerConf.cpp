/*
 * Groups the scripted orders by batch at load, so that a batch's order ids and its two display
 * counts come from the same list.
 */
#include "merge/config/OrderBeginnerConf.h"

namespace Game {

void OrderBeginnerConf::Init() {
    for (const auto& [id, row] : DicItems()) {
        _batches[row->Batch].push_back(row);
    }
    Log::Info("OrderBeginnerConf Count:{0}", DicItems().size());
}

std::vector<int> OrderBeginnerConf::GetBeginOrderList(int batch) const {
    std::vector<int> ids;
    for (const OrderBeginnerItem* row : GetOrderBeginnersByBatch(batch)) {
        ids.push_back(row->OrderId);
    }
    return ids;
}

// An unknown batch yields the blank row, so both counts come out as 0.
const OrderBeginnerItem& OrderBeginnerConf::FirstOf(int batch) const {
    const auto* rows = _batches.Find(batch);
    return OrBlank(rows ? rows->front() : nullptr);
}

}  // namespace Game
