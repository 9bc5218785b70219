/*
 * Matches orders against what the player holds on the board and in the storehouse, and picks items
 * for choice boxes and hints from what the orders ask for. `SourcesOf` finds a separate copy for
 * each requirement, and an order can be finished when its answer is as long as the list of
 * requirements. The lists of wanted items rest on `RequirementsOf`, which keeps repeats, so a
 * method that needs different items has to reduce them itself. Board, store and orders are read
 * here, not changed.
 */
#include "merge/state/MergeData.h"

#include <functional>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/items/ProduceItemData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kChoices = 3;

}  // namespace

// Each requirement looks at the preferred slot, then at unused board cells, then at unused store
// slots. Items {7, 7} with one 7 in cell 12 and another in the store give {12, kFromStorehouse}. A
// requirement that finds nothing adds no entry, so the answer is shorter than `items` when
// something is missing, and positions no longer correspond.
MergeData::Ids MergeData::SourcesOf(const Ids& items, int preferredSlot) const {
    Ids sources;
    // The preferred cell counts as used from the start; otherwise a second requirement for the
    // same id could be given that cell again. The value -1 matches no cell.
    Ids usedCells{preferredSlot};
    Ids usedStoreSlots;
    for (const int chessId : items) {
        if (preferredSlot != -1 && chessId == GetChessIdBySlotId(preferredSlot)) {
            // The exchange hands out the slot and sets the local copy to -1, so it serves one
            // requirement only.
            sources.push_back(std::exchange(preferredSlot, -1));
        } else if (const int cell = GetIdInMapNoRepeat(chessId, usedCells); cell != -1) {
            usedCells.push_back(cell);
            sources.push_back(cell);
        } else if (const int slot = GetIdInStoreNoRepeat(chessId, usedStoreSlots); slot != -1) {
            usedStoreSlots.push_back(slot);
            sources.push_back(kFromStorehouse);
        }
    }
    return sources;
}

MergeData::Ids MergeData::GetOrderRequireSlotList(const Ids& items) const {
    return SourcesOf(items, -1);
}

// An empty slot gives an empty list, even if the items could be found elsewhere. A slot whose item
// is not required is merely left unused.
MergeData::Ids MergeData::GetOrderRequireSlotList(const Ids& items, int slot) const {
    return GetChessIdBySlotId(slot) == -1 ? Ids() : SourcesOf(items, slot);
}

// Comparing sizes is enough, because `SourcesOf` adds at most one entry per requirement. An order
// without requirements counts as finished.
bool MergeData::IsAllFinishThisOrder(const OrderData& orderData) const {
    return GetOrderRequireSlotList(orderData.Requirements).size() == orderData.Requirements.size();
}

bool MergeData::IsHaveAllFinishOrderByChessId(int chessId) const {
    return std::ranges::any_of(
        OrderList, [&](const OrderPtr& order) { return order->Requires(chessId) && IsAllFinishThisOrder(*order); });
}

bool MergeData::IsHaveChessInOrder(int chessId) const {
    return std::ranges::any_of(OrderList, [chessId](const OrderPtr& order) {
        return order->Requires(chessId) && !MergeHooks::IsWaiting(*order);
    });
}

// Looks for a wanted item that the player has, of the same type and with the same or a higher id.
// The type test is needed because comparing ids says nothing across types.
bool MergeData::IsFinishThisTypeOrder(int chessId) const {
    const ChessConf& table = ChessConf::Get();
    return std::ranges::any_of(GetAllOderChess(), [&](int wanted) {
        return table.GetChessType(wanted) == table.GetChessType(chessId) && wanted >= chessId &&
               IsHaveThisChess(wanted);
    });
}

// The filter is a plain function pointer, so a lambda passed here cannot capture anything.
MergeData::Ids MergeData::RequirementsOf(bool (*isIncluded)(OrderType)) const {
    Ids items;
    for (const OrderPtr& order : OrderList) {
        if (isIncluded(order->Type)) {
            Lists::Append(items, order->Requirements);
        }
    }
    return items;
}

MergeData::Ids MergeData::GetAllOderChess() const {
    return RequirementsOf([](OrderType) { return true; });
}

MergeData::Ids MergeData::GetAllOrderChessExceptLimit() const {
    return RequirementsOf([](OrderType type) { return type != OrderType::Limit; });
}

MergeData::Ids MergeData::GetAllOrderChessInShopChess() const {
    return RequirementsOf(MergeHelper::IsShopChessOrderType);
}

// Tests ids, not copies: one item on the board satisfies two requirements for the same id here,
// whereas `SourcesOf` would want two.
MergeData::Ids MergeData::GetFinishOrderChess() const {
    return Lists::Where(GetAllOderChess(), [this](int id) { return HaveChessInMap(id); });
}

MergeData::Ids MergeData::GetUnfinishedOrderChess() const {
    return Lists::Where(GetAllOderChess(), [this](int id) { return !HaveChessInMap(id); });
}

MergeData::Ids MergeData::GetUnfinishedOrderChessInShop() const {
    return Lists::Where(GetAllOrderChessInShopChess(), [this](int id) { return !HaveChessInMap(id); });
}

// `orderNum` limits the orders, not the items. All requirements of a drawn order are returned,
// including those the player already holds.
MergeData::Ids MergeData::GetRandomUnfinishedOrderChess(int orderNum) const {
    const Orders open = Lists::Where(OrderList, [this](const OrderPtr& order) {
        return !Lists::IsAnyOf(order->Type, {OrderType::Recycle, OrderType::Limit, OrderType::Expired}) &&
               !IsAllFinishThisOrder(*order);
    });
    Ids items;
    for (const OrderPtr& order : Lists::Draw(open, orderNum)) {
        Lists::Append(items, order->Requirements);
    }
    return items;
}

MergeData::Ids MergeData::GetTopPowerUnfinishedOrderChess(int chessNum) const {
    Ids missing;
    for (const int chessId : RequirementsOf(MergeHelper::IsItemBoxChessOrderType)) {
        if (!IsHaveThisChess(chessId)) {
            Lists::AddOnce(missing, chessId);
        }
    }
    std::ranges::stable_sort(missing, std::greater(), [](int id) { return PowerOf(id); });
    // The clamp keeps `resize` from padding the list with zeros or receiving a negative size. With
    // two items missing, a request for 5 gives 2 and a request for -1 gives none.
    missing.resize(std::clamp(chessNum, 0, Lists::Count(missing)));
    return missing;
}

/// Up to three different items, those that the player lacks before those already held.
MergeData::Ids MergeData::DrawWantedItems(const Ids& requirements) const {
    Ids missing;
    Ids held;
    for (const int chessId : requirements) {
        Lists::AddOnce(IsHaveThisChess(chessId) ? held : missing, chessId);
    }
    // Held items only fill the places left over: with one item missing and four held, the picks
    // are the missing one and two of the held.
    Ids picks = Lists::Draw(missing, kChoices);
    Lists::Append(picks, Lists::Draw(held, kChoices - Lists::Count(picks)));
    return picks;
}

MergeData::Ids MergeData::GetRandomThreeChoiceBoxChess(EChessType type) const {
    if (!MergeHelper::IsThreeChoiceBox(type)) {
        return {};
    }
    // Each better box offers one more item at the luxury level; the other offers are a level below it.
    const int luxuries = static_cast<int>(type) - static_cast<int>(EChessType::NormalThreeChoiceBox);
    Ids offers;
    for (const int wanted : DrawWantedItems(RequirementsOf(MergeHelper::IsThreeChoiceBoxChessOrderType))) {
        const int luxury = ChessConf::Get().GetChessLuxury_ThreeChoiceBox(wanted);
        const int lower = MergeHelper::GetLessOneLevelChess(luxury);
        // `offers` holds what was placed so far, so with `luxuries` at 1 the first offer is the
        // luxury item and the next two are a level lower. An item with nothing below it stays at
        // the luxury level.
        offers.push_back(Lists::Count(offers) < luxuries || lower < 1 ? luxury : lower);
    }
    offers.resize(kChoices, ChessIds::kBuildCoin2);
    return offers;
}

// Without any order the answer is empty, but with nothing except limit orders it is three coins,
// because the padding still runs.
MergeData::Ids MergeData::GetRandomThreeChoiceBoxChess(int powerMin, int powerMax) const {
    if (OrderList.empty()) {
        return {};
    }
    const auto inRange = [=](int chessId) { return GetLessThanPowerChess(chessId, powerMin, powerMax); };
    // Requirements with nothing in the power range go before the draw, so that they cannot use up
    // one of the three picks.
    const Ids usable = Lists::Where(GetAllOrderChessExceptLimit(), [&](int id) { return !inRange(id).empty(); });
    Ids offers;
    for (const int wanted : DrawWantedItems(usable)) {
        offers.push_back(Lists::PickOr(inRange(wanted), -1));
    }
    offers.resize(kChoices, ChessIds::kBuildCoin2);
    return offers;
}

// Both bounds are inclusive.
MergeData::Ids MergeData::GetLessThanPowerChess(int chessId, int powerMin, int powerMax) {
    return Lists::Where(ChessConf::Get().GetLessThanLevelChess(chessId),
                        [=](int id) { return powerMin <= PowerOf(id) && PowerOf(id) <= powerMax; });
}

int MergeData::RandomRewardProductSlotId() const {
    // The slots are keys of the map itself, so `GetChessData` finds an item for each of them and
    // no null test is needed.
    const Ids boxes = Lists::Where(ChessMap.Keys(), [this](int slot) {
        const ChessPtr item = GetChessData(slot);
        return item->IsNormal() && MergeHelper::IsFreeBox(item->Type) && item->Type != EChessType::TreasurePot;
    });
    // A hint decides nothing, so it must not disturb the generator that does.
    return boxes.empty() ? -1 : Random::Decor().Pick(boxes);
}

int MergeData::RandomOrderNeedProductSlotId() const {
    if (DataManager::CurrentUser().GetMergeEnergyData().IsEmptyReal()) {
        return -1;
    }
    Ids producers;
    for (const int chessId : GetUnfinishedOrderChess()) {
        // Names the highest active producer for each missing item, so a lower one of the same type
        // on the board is not hinted at. A type without chess info gives -1, which matches nothing
        // on the board.
        producers.push_back(GetMaxLevelChessInActive(ChessConf::Get().GetChessRealSource(chessId)));
    }
    for (const auto& [slot, item] : ChessMap) {
        const auto* producer = item->As<ProduceItemData>();
        if (producer && producer->IsNormal() && producer->IsHaveUseNum() && Lists::Has(producers, producer->Id)) {
            return slot;
        }
    }
    return -1;
}

}  // namespace Game
