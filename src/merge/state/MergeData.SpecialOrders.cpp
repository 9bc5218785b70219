/*
 * Creates and removes the special orders: limit, daily, expired, recycle, new-product and hairy.
 * The Judge methods test their conditions, build an order through OrderFactory and hand it to
 * SaveOrderDataInList; they do nothing until IsFinishAllBeginOrder holds. Daily and expired orders
 * also mark the items they ask for as seen, while a recycle order and the first order of a
 * new-product chain are announced with kAddOrder. The last methods clear hairy orders and items
 * from the places that hold them.
 */
#include "merge/state/MergeData.h"

#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/ChessConf.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/config/OrderNewProductConf.h"
#include "merge/orders/OrderFactory.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

// An unknown id has no row and is refused before the row is read. Beyond that the item must be
// orderable, at its top level, no free box and outside CollectChess.
bool IsRecyclable(int chessId) {
    const ChessBaseItem* row = ChessConf::Get().GetChessBaseItem(chessId);
    return row && row->IsOrder == 1 && ChessConf::Get().IsMaxLevel(chessId) && !MergeHelper::IsFreeBox(row->Type) &&
           row->Categories != ECategories::CollectChess;
}

/// The cheaper the item, the more of it has to pile up.
int RecycleCopies(int power) {
    // Both bounds are exclusive: a power equal to HighRecycleChessPower still needs two copies,
    // and one equal to LowRecycleChessPower needs three.
    if (power > MergeConstant::HighRecycleChessPower) {
        return 1;
    }
    return power > MergeConstant::LowRecycleChessPower ? 2 : 3;
}

// Walks the keys rather than the entries, because it erases from the map on the way.
void EraseHairyItems(MergeData::ItemMap& items) {
    for (const int place : items.Keys()) {
        if (MergeHelper::IsHairyChessId(items.at(place)->Id)) {
            items.erase(place);
        }
    }
}

}  // namespace

void MergeData::CheckLimitOrderOpenTimeTomorrow() {
    Log::Info("CheckLimitOrderOpenTimeTomorrow!!!");
    if (NeedToCheckLimitOrderOpenTime()) {
        LimitOrderOpenTime = TimeUtil::Tomorrow();
    }
}

void MergeData::CheckLimitOrderOpenTimeNow() {
    Log::Info("CheckLimitOrderOpenTimeNow!!!");
    if (NeedToCheckLimitOrderOpenTime()) {
        LimitOrderOpenTime = TimeUtil::Now();
    }
}

OrderPtr MergeData::GetLimitOrder() const {
    const auto order = std::ranges::find(OrderList, OrderType::Limit, &OrderData::Type);
    return order == OrderList.end() ? nullptr : *order;
}

void MergeData::CheckLimitOrderClose() {
    const OrderPtr order = GetLimitOrder();
    // An end time of 0 or less means the order does not run out. At the exact end time it is still
    // kept, as the comparison is strict.
    if (order && order->LimitEndTime > 0 && order->LimitEndTime < TimeUtil::Now()) {
        std::erase(OrderList, order);
    }
}

// The order must not be null, since its requirements are read here; JudgeDailyOrder tests for that
// first.
void MergeData::AddOrderAndRevealItems(const OrderPtr& order) {
    SaveOrderDataInList(order);
    for (const int chessId : order->Requirements) {
        SaveChessInfo(chessId, ChessStatus::Appear);
    }
}

void MergeData::JudgeDailyOrder() {
    constexpr int kDailyOrders = 2;
    // The count is taken afresh on each pass: with one daily order present, one more is made. If
    // the factory has none to give, the return below keeps the loop from running for ever.
    while (IsFinishAllBeginOrder() && CountOrders(OrderType::Daily) < kDailyOrders) {
        const OrderPtr order = OrderFactory::CreateDailyOrderData();
        if (!order) {
            return;
        }
        AddOrderAndRevealItems(order);
    }
}

void MergeData::JudgeExpiredOrder() {
    constexpr int kMostItems = 2;
    const int64_t today = UtcTimeUtil::GetTodayZeroByZone(UtcTimeUtil::LocalZone());
    // The stamp is the local midnight of the last check, so a stamp equal to today means that
    // today's chance is used up.
    if (!IsFinishAllBeginOrder() || CountOrders(OrderType::Expired) > 0 || ExpiredOrderCheckTime >= today) {
        return;
    }
    // Stamped before the coin toss and the search for items, so a day on which either fails is not
    // tried again.
    ExpiredOrderCheckTime = today;
    // Reading the flag also clears it. When it was set the toss is skipped; otherwise there is an
    // even chance of going on.
    if (!std::exchange(ForceExpiredOrderNextTime, false) && !Random::Rules().Bool()) {
        return;
    }
    if (const Ids items = Lists::Draw(ExpiredOrderCandidates(), kMostItems); !items.empty()) {
        AddOrderAndRevealItems(OrderFactory::CreateExpiredOrder(items));
    }
}

MergeData::Ids MergeData::ExpiredOrderCandidates() const {
    const Ids wanted = GetAllOderChess();
    Ids candidates;
    for (const ItemMap* items : {&ChessMap, &StoreChessDic}) {
        for (const ChessPtr& item : items->Values()) {
            // An item on the board must be in its normal state, while a stored one is taken as it
            // is. Items that an order already asks for are passed over.
            if ((item->IsNormal() || items == &StoreChessDic) && ChessConf::Get().GetChessIsOrder(item->Id) &&
                !IsInLastProductList(item->Id) && !Lists::Has(wanted, item->Id)) {
                // Two copies of an item make one candidate, so an expired order cannot ask for the
                // same id twice.
                Lists::AddOnce(candidates, item->Id);
            }
        }
    }
    return candidates;
}

// Both lines are needed: a stamp of 0 gets past the once-a-day test, and the flag gets past the
// coin toss.
void MergeData::GMResetExpiredOrderSplashTime() {
    ExpiredOrderCheckTime = 0;
    ForceExpiredOrderNextTime = true;
}

bool MergeData::IsHaveRecycleOrderByChessId(int chessId) const {
    return Lists::Has(RequirementsOf([](OrderType type) { return type == OrderType::Recycle; }), chessId);
}

// An item that some order already asks for is refused, which keeps a second recycle order for it
// from being made.
void MergeData::JudgeRecycleOrder(int chessId) {
    if (!IsFinishAllBeginOrder() || !IsRecyclable(chessId) || IsHaveChessInOrder(chessId)) {
        return;
    }
    // An item whose producer the player has yet to meet has no power, and so no price.
    const int power = PowerOf(chessId);
    if (power > 0 && CheckChessNumInMap(chessId, RecycleCopies(power))) {
        const OrderPtr order = OrderFactory::CreateRecycleOrder(chessId, RecycleCopies(power));
        SaveOrderDataInList(order);
        ZDEventCenter::Instance().PostEvent(MergeEvents::kAddOrder, order, 0);
    }
}

// Copies of one item are each judged. Once the first has brought an order about,
// IsHaveChessInOrder turns the others away.
void MergeData::JudgeCheckRecycleOrderInMaps() {
    for (const ChessPtr& item : ChessMap.Values()) {
        JudgeRecycleOrder(item->Id);
    }
}

OrderPtr MergeData::AddNewProductOrder(const OrderNewProductItem& row) {
    const auto order = std::make_shared<OrderData>(OrderType::NewProduct, row.Require,
                                                   OrderNewProductConf::Get().GetRewards(row.OrderId),
                                                   GetBuildRoleByProductId(row.ChessID));
    // FinishNewProductOrder finds the next step of the chain from these two values, so they are
    // set before the order is saved.
    order->OrderId = row.OrderId;
    order->Level = row.Level;
    SaveOrderDataInList(order);
    return order;
}

// CurNewProductOrder remembers the ids whose chain has begun, so meeting the item again does not
// start it anew. An id without a first order is not recorded.
void MergeData::AddChessIdCurNewProductOrder(int chessId) {
    const OrderNewProductItem* first = OrderNewProductConf::Get().GetFirstNewProductOrder(chessId);
    if (first && !Lists::Has(CurNewProductOrder, chessId)) {
        CurNewProductOrder.push_back(chessId);
        ZDEventCenter::Instance().PostEvent(MergeEvents::kAddOrder, AddNewProductOrder(*first), 0);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the order leaves `OrderList`, where the caller's may be.
MergeData::Orders MergeData::FinishNewProductOrder(OrderPtr order) {
    const OrderNewProductConf& table = OrderNewProductConf::Get();
    DeleteOrderInList(order);
    // The finished order's id leads back to the item, and the item with the next level to the next
    // order: after level 2 comes level 3. At the end of the chain the result is empty.
    const OrderNewProductItem* next =
        table.GetNewProductOrderByLevel(table.GetChessIdByOrderId(order->OrderId), order->Level + 1);
    return next ? Orders{AddNewProductOrder(*next)} : Orders{};
}

void MergeData::DeleteHairyOrder() {
    std::erase_if(OrderList, [](const OrderPtr& order) { return order->Type == OrderType::Hairy; });
}

// Covers the board and the ordinary store. Rewards still waiting are cleared by
// DeleteHairyChessInTopRewards, which is called separately.
void MergeData::DeleteHairyChess() {
    DeleteHairyChessInMap();
    DeleteHairyChessInStore();
}

void MergeData::DeleteHairyChessInMap() {
    EraseHairyItems(ChessMap);
}

void MergeData::DeleteHairyChessInStore() {
    EraseHairyItems(StoreChessDic);
}

void MergeData::DeleteHairyChessInTopRewards() {
    std::erase_if(TopRewardsListSpecialChess, MergeHelper::IsHairyChessId);
}

}  // namespace Game
