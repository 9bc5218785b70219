/*
 * Keeps the list of open orders, leads the player through the beginner batches, tops up with
 * generated orders, and picks reward types and roles. Orders enter through `SaveOrderDataInList`,
 * which also refreshes the item boxes, and leave through `DeleteOrderInList`, which notes their
 * types for the next generation. `InitBeginOrderData` starts batch 1 and `FinishBeginOrder` moves
 * on from batch to batch. From the last batch on, `UpdateBeginOrder` fills up with normal orders
 * as well.
 */
#include "merge/state/MergeData.h"

#include "app/util/RandomHelper.h"
#include "merge/config/BuildUnlockConf.h"
#include "merge/config/ChessConf.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/items/FuncChessData.h"
#include "merge/orders/OrderFactory.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

// Goes from the item type to its building in the storage table, and from the building to its
// character in the unlock table.
int RoleOfLine(EChessType type) {
    return BuildUnlockConf::Get().GetBuildCharacterId(WarehouseStorageConf::Get().GetBuildIdByType(type));
}

}  // namespace

// An index that is negative or past the end gives null, so callers may pass a stale one but have
// to test the answer.
OrderPtr MergeData::GetOrderData(int orderIndex) const {
    return orderIndex >= 0 && orderIndex < GetCurOrderNum() ? OrderList[orderIndex] : nullptr;
}

int MergeData::CountOrders(OrderType type) const {
    return static_cast<int>(std::ranges::count(OrderList, type, &OrderData::Type));
}

int MergeData::GetCurOrderNumByBatch(int batch) const {
    return static_cast<int>(std::ranges::count(OrderList, batch, &OrderData::Batch));
}

std::vector<OrderRewardType> MergeData::GetNormalOrderRewardTypes() const {
    std::vector<OrderRewardType> types;
    for (const OrderPtr& order : OrderList) {
        if (order->Type == OrderType::Normal) {
            types.push_back(order->RewardType);
        }
    }
    return types;
}

int MergeData::GetRewardsTypeNumInNormalOrders(OrderRewardType type) const {
    return static_cast<int>(std::ranges::count(GetNormalOrderRewardTypes(), type));
}

OrderRewardType MergeData::GetRandomOrderRewardType() const {
    using enum OrderRewardType;
    constexpr int kCrowd = 3;
    // Below three gold orders a coin toss may settle on gold; otherwise it is the box, unless
    // three orders already give one. With three of each the answer is gold.
    if (GetRewardsTypeNumInNormalOrders(BuildGold) < kCrowd && RandomHelper::RandomBoolean()) {
        return BuildGold;
    }
    return GetRewardsTypeNumInNormalOrders(BuildBox) >= kCrowd ? BuildGold : BuildBox;
}

// The answers are positions in `OrderList` and hold only until an order is added or removed.
MergeData::Ids MergeData::ReturnNeedSplashOrderItemIndex(int chessId) const {
    Ids indexes;
    for (int index = 0; index < GetCurOrderNum(); ++index) {
        if (OrderList[index]->Requires(chessId)) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

void MergeData::SaveOrderDataInList(const OrderPtr& order) {
    if (order) {
        OrderList.push_back(order);
        // Comes after the order has joined the list, so that a box that looks through `OrderList`
        // finds it there.
        RefreshItemBoxChess(*order);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an order of `OrderList` itself would change as it is erased.
void MergeData::DeleteOrderInList(OrderPtr order) {
    SetJustFinishOrder(*order);
    std::erase(OrderList, order);
}

// The note is replaced, not extended, so `GetAllowOrderChessType` holds back the types of the last
// finished order only. A limit order leaves the earlier note as it was.
void MergeData::SetJustFinishOrder(const OrderData& order) {
    if (order.Type == OrderType::Limit) {
        return;
    }
    _justFinishType.clear();
    for (const int chessId : order.Requirements) {
        _justFinishType.push_back(ChessConf::Get().GetChessType(chessId));
    }
}

// Reaches the boxes on the board but not those in the store, which `RefreshItemBoxAndThreeChess`
// covers as well.
void MergeData::RefreshItemBoxChess(const OrderData& order) {
    if (Lists::IsAnyOf(order.Type, {OrderType::Recycle, OrderType::Limit, OrderType::Expired})) {
        return;
    }
    for (const ChessPtr& item : ChessMap.Values()) {
        if (auto* box = item->As<FuncChessData>(); box && box->IsItemBox()) {
            box->SplashItemBoxChess();
        }
    }
}

void MergeData::RefreshItemBoxAndThreeChess(const Ids& orderChessList) {
    for (const ItemMap* items : {&ChessMap, &StoreChessDic}) {
        for (const ChessPtr& item : items->Values()) {
            if (auto* box = item->As<FuncChessData>(); box && box->IsItemBox()) {
                // An item box drops the given order items, while any other `FuncChessData` is
                // treated as a three-choice box and gets its list set up again.
                box->DeleteOrderChess(orderChessList);
            } else if (box) {
                box->InitThreeChoiceChessList();
            }
        }
    }
}

// Goes by the number of finished ids, so an id must not be recorded twice.
bool MergeData::IsFinishAllBeginOrder() const {
    return Lists::Count(FinishBeginOrderList) >= OrderBeginnerConf::Get().GetBeginOrderNum();
}

// A batch without rows counts as finished, since there is nothing left to check.
bool MergeData::IsFinishAllOrderInBatch() const {
    return std::ranges::all_of(OrderBeginnerConf::Get().GetBeginOrderList(CurOrderBatch),
                               [this](int id) { return Lists::Has(FinishBeginOrderList, id); });
}

bool MergeData::IsMaxBeginOrerBatch() const {
    return CurOrderBatch >= OrderBeginnerConf::Get().GetMaxBatch();
}

bool MergeData::IsInOrderListByOrderId(int orderId) const {
    return std::ranges::count(OrderList, orderId, &OrderData::OrderId) > 0;
}

// Batch 0 means that the beginner orders have not started, so later calls do nothing. The number
// is raised first because the methods that fill a batch read `CurOrderBatch`.
void MergeData::InitBeginOrderData() {
    if (CurOrderBatch == 0) {
        CurOrderBatch = 1;
        InitBeginOrder();
        TAManager::MergeGuideOrderStart(CurOrderBatch);
    }
}

OrderPtr MergeData::AddBeginnerOrder(const OrderBeginnerItem& row) {
    const auto order = std::make_shared<OrderData>(OrderType::Beginner, row.ChessID, row.Rewards);
    // Id and batch have to be set before the order is listed: `IsInOrderListByOrderId` and
    // `GetCurOrderNumByBatch` recognise it by them.
    order->OrderId = row.OrderId;
    order->Batch = row.Batch;
    SaveOrderDataInList(order);
    return order;
}

// Opens only the first rows of the batch. With five rows and an initial number of 2, two orders
// appear now and three wait until `UpdateBeginOrder` finds room for them.
MergeData::Orders MergeData::LoadNewBatchOrder() {
    const OrderBeginnerConf& table = OrderBeginnerConf::Get();
    Orders added;
    for (const OrderBeginnerItem* row : table.GetOrderBeginnersByBatch(CurOrderBatch)) {
        if (Lists::Count(added) < table.GetInitNumber(CurOrderBatch)) {
            added.push_back(AddBeginnerOrder(*row));
        }
    }
    return added;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the order leaves `OrderList`, where the caller's may be.
MergeData::Orders MergeData::FinishBeginOrder(OrderPtr order) {
    // The id is recorded and the order removed before anything is checked: the tests below read
    // the finished ids, and the refill counts the open orders, where the old one would still take
    // up a place.
    FinishBeginOrderList.push_back(order->OrderId);
    DeleteOrderInList(order);
    if (IsFinishAllBeginOrder()) {
        // The generated orders are reported as one batch more.
        Orders added = UpdateBeginOrder();
        TAManager::MergeGuideOrderStart(CurOrderBatch + 1);
        return added;
    }
    if (!IsFinishAllOrderInBatch()) {
        return UpdateBeginOrder();
    }
    ++CurOrderBatch;
    Orders added = LoadNewBatchOrder();
    TAManager::MergeGuideOrderStart(CurOrderBatch);
    return added;
}

MergeData::Orders MergeData::UpdateBeginOrder() {
    const OrderBeginnerConf& table = OrderBeginnerConf::Get();
    const auto hasRoom = [&] { return GetCurOrderNumByBatch(CurOrderBatch) < table.GetMaxNumber(CurOrderBatch); };
    // A full batch ends the call here, so no normal orders are added in that case either.
    if (!hasRoom()) {
        return {};
    }
    Orders added;
    for (const OrderBeginnerItem* row : table.GetOrderBeginnersByBatch(CurOrderBatch)) {
        // Room is checked again for every row, because each added order takes some. With a maximum
        // of 3 and two open, one row is added and the rest are passed over.
        if (hasRoom() && !Lists::Has(FinishBeginOrderList, row->OrderId) && !IsInOrderListByOrderId(row->OrderId)) {
            added.push_back(AddBeginnerOrder(*row));
        }
    }
    if (IsMaxBeginOrerBatch()) {
        const Orders generated = AddNormalOrders(MergeConstant::MaxNormalOrderNum - GetOrderAndNomalOrderNum());
        if (!generated.empty()) {
            CheckLimitOrderOpenTimeTomorrow();
        }
        Lists::Append(added, generated);
    }
    return added;
}

MergeData::Orders MergeData::UppdateNormalOrder() {
    return AddNormalOrders(MergeConstant::MaxNormalOrderNum - GetNormalOrderNum());
}

// `count` is the number of attempts; the factory may return null, and then fewer orders come back.
// Zero or a negative count does nothing, so callers can pass a plain difference. Each order is
// listed before the next is made, so the type choice, which reads `OrderList`, takes it into
// account.
MergeData::Orders MergeData::AddNormalOrders(int count) {
    Orders added;
    for (int i = 0; i < count; ++i) {
        if (const OrderPtr order = OrderFactory::CreateNormalOrderData()) {
            SaveOrderDataInList(order);
            added.push_back(order);
        }
    }
    return added;
}

int MergeData::GetBuildRoleByProductId(int productId) {
    return RoleOfLine(ChessConf::Get().GetChessType(productId));
}

// Uses the type that the item really comes from, whereas `GetBuildRoleByProductId` uses the
// producer's own type.
int MergeData::GetBuildRoleByChessId(int chessId) {
    return RoleOfLine(ChessConf::Get().GetChessTypeRealFromByChessId(chessId));
}

// Prefers a role that no open order has, first from the newest buildings and then from all. If
// every role is taken, one from the newest buildings appears twice; with no roles at all the
// answer is 0.
int MergeData::RandomOrderRoleId() {
    if (_curBuildRolePool.empty()) {
        InitRolePool();
    }
    const auto isFree = [this](int role) { return std::ranges::count(OrderList, role, &OrderData::RoleId) == 0; };
    for (const Ids* pool : {&_curBuildRolePool, &_allRolePool}) {
        if (const Ids free = Lists::Where(*pool, isFree); !free.empty()) {
            return Random::Rules().Pick(free);
        }
    }
    return Lists::PickOr(_curBuildRolePool, 0);
}

void MergeData::InitRolePool() {
    constexpr int kNewestBuildings = 6;
    const int newest = GetUnlockMaxBuildId();
    for (int building = newest; building >= 1; --building) {
        for (const int role : BuildUnlockConf::Get().GetCharacterId(building)) {
            // With building 9 as the newest, buildings 4 to 9 feed the current pool and 1 to 9 the
            // full one. Up to six buildings, both pools hold the same roles.
            if (building > newest - kNewestBuildings) {
                Lists::AddOnce(_curBuildRolePool, role);
            }
            Lists::AddOnce(_allRolePool, role);
        }
    }
}

}  // namespace Game
