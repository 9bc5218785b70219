/*
 * Places items in storage, which has two parts. StoreChessDic holds ordinary slots numbered from 1
 * to StoreNum, and ProductStoreDic holds one reserved place per product index. AddToStore tries
 * the reserved place first and falls back on an ordinary slot. When a level opens a new reserved
 * place, CheckUnlockProductStore sorts the stored items again and closes the gaps.
 */
#include "merge/state/MergeData.h"

#include "merge/config/Lists.h"
#include "merge/config/WarehouseStorageConf.h"

namespace Game {
namespace {

bool HasProductStore(const ChessBaseData& item) {
    const WarehouseStorageConf& table = WarehouseStorageConf::Get();
    return table.IsMainProduct(item.Type) && table.IsUnlockProductStore(item.Type) && item.IsMaxLevel();
}

int CountIn(const MergeData::ItemMap& items, int chessId) {
    return static_cast<int>(std::ranges::count(items.Values(), chessId, &ChessBaseData::Id));
}

}  // namespace

bool MergeData::FitsFreeProductStore(const ChessBaseData& data) const {
    return HasProductStore(data) &&
           !ProductStoreDic.contains(WarehouseStorageConf::Get().GetProductStoreIndex(data.Type));
}

bool MergeData::IsAllowAddToStore(const ChessBaseData& data) const {
    return FitsFreeProductStore(data) || IsHaveEmptyStoreItem();
}

// Nothing is returned, so a caller that needs to know whether there is room asks IsAllowAddToStore
// first.
void MergeData::AddToStore(const ChessPtr& data) {
    if (FitsFreeProductStore(*data)) {
        AddDataToProductStoreDic(data);
    } else if (IsHaveEmptyStoreItem()) {
        AddDataToStoreDic(data);
    } else if (!HasProductStore(*data)) {
        Log::Info("Store No EmptyItem");
    }
}

void MergeData::AddDataToStoreDic(const ChessPtr& data) {
    for (int slot = 1; slot <= StoreNum; ++slot) {
        // emplace leaves a taken slot alone and reports false, so the lowest free slot wins: with
        // 1 and 3 taken, the item goes to 2.
        if (StoreChessDic.emplace(slot, data).second) {
            return;
        }
    }
}

void MergeData::AddDataToProductStoreDic(const ChessPtr& data) {
    const int index = WarehouseStorageConf::Get().GetProductStoreIndex(data->Type);
    if (index == -1) {
        Log::Info("save Store error!!");
    }
    ProductStoreDic[index] = data;
}

// storeIds holds slots, not item ids. Passing back the slots already found yields the next copy,
// until -1.
int MergeData::GetIdInStoreNoRepeat(int chessId, const Ids& storeIds) const {
    for (const auto& [slot, item] : StoreChessDic) {
        if (item->Id == chessId && !Lists::Has(storeIds, slot)) {
            return slot;
        }
    }
    return -1;
}

int MergeData::GetChessNumInStore(int chessId) const {
    return CountIn(StoreChessDic, chessId);
}

bool MergeData::IsHaveChessInProductStore(int chessId) const {
    return CountIn(ProductStoreDic, chessId) > 0;
}

void MergeData::SplashStoreData() {
    for (const int slot : StoreChessDic.Keys()) {
        if (const ChessPtr item = GetChessDataFromStore(slot); item && HasProductStore(*item)) {
            // Taken out before it is added, so that its old slot is free again if the reserved
            // place turns out to be occupied.
            TakeOutChessFromStore(slot);
            AddToStore(item);
        }
    }
}

// Renumbers without gaps: items in slots 2, 5 and 6 end up in 1, 2 and 3.
void MergeData::TidyUpStoreChess() {
    int slot = 0;
    for (const ChessPtr& item : std::exchange(StoreChessDic, {}).Values()) {
        StoreChessDic[++slot] = item;
    }
}

void MergeData::CheckUnlockProductStore(int level) {
    if (WarehouseStorageConf::Get().IsHaveUnlockProductStore(level)) {
        SplashStoreData();
        TidyUpStoreChess();
    }
}

}  // namespace Game
