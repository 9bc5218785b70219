/*
 * Makes orders by drawing items that fit a budget of power, choosing between gold and boxes, and
 * working out the amount from the items drawn. Normal, daily and limit orders go through
 * PricedOrder, which ends in WithExtras, where listeners of OrderCreated can add to the order.
 * Expired orders call WithExtras themselves, and recycle orders skip it. Making a normal order
 * also changes MergeData, because NextRewardType records its choice there for the next turn.
 */
#include "merge/orders/OrderFactory.h"

#include <cmath>
#include <optional>

#include "app/time/TimeUtil.h"
#include "app/util/RandomHelper.h"
#include "economy/wallet/PropID.h"
#include "engine/core/Saturate.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

using namespace MergeConstant;

/// Surplus and left-over items fetch half of what a wanted one does.
constexpr float kHalf = 0.5f;
// At a level coefficient of 1 this pays 10 * 0.1 = 1, which GoldReward rounds up to 5 gold.
constexpr float kFallbackGoldValue = 10;

bool RollBelow(int percent) {
    return Random::Rules().Range(0, 100) < percent;
}

int BudgetOf(OrderDifficulty difficulty) {
    switch (difficulty) {
        case OrderDifficulty::Simple: return OrderSimplePower;
        case OrderDifficulty::Hard: return OrderHardPower;
        default: return OrderNormalPower;
    }
}

/// Nothing if one of the items is worthless.
std::optional<float> GoldValue(const std::vector<int>& items, float share) {
    float sum = 0;
    for (const int id : items) {
        const auto percent = static_cast<float>(ChessConf::GetGenerator(id));
        // Fractions are cut off for each item and not from the sum: two items of power 15 at 50
        // percent give 7 + 7 = 14, not 15.
        const float value = std::trunc(static_cast<float>(PowerOf(id)) * share * percent / 100);
        // One item that comes to less than 1 voids the whole list, however dear the others are. An
        // empty list is not voided and sums to 0.
        if (value < 1) {
            return std::nullopt;
        }
        sum += value;
    }
    return sum;
}

std::vector<int> GoldReward(float goldValue, float share = 1) {
    constexpr float kGoldPerLevel = 0.1f;
    constexpr float kStep = 5;
    const float gold = goldValue * kGoldPerLevel * static_cast<float>(OrderFactory::GetLevelCoefficient()) * share;
    // Gold is rounded up to a multiple of 5: a value of 230 at coefficient 3 is 69, which pays 70.
    return {static_cast<int>(PropID::BuildGold), Saturate<int>(kStep * std::ceil(gold / kStep))};
}

std::vector<int> BoxReward(int power) {
    constexpr int kAlwaysSmallUpTo = 110;
    constexpr int kAlwaysBigFrom = 180;
    constexpr int kMostBigBoxes = 6;
    // Rounds to the nearest whole number, so a power of less than half a box's worth comes to 0
    // boxes.
    const auto boxes = [power](float each) { return Saturate<int>(std::nearbyint(static_cast<float>(power) / each)); };
    // Up to 110 the boxes are small, from 180 they are big, and from 111 to 179 chance decides.
    // The cap of six holds for big boxes only.
    if (power >= kAlwaysBigFrom || (power > kAlwaysSmallUpTo && RandomHelper::RandomBoolean())) {
        return {ChessIds::kBigBuildBox, std::min(boxes(BigBuildBoxPower), kMostBigBoxes)};
    }
    return {ChessIds::kBuildBox, boxes(SmallBuildBoxPower)};
}

OrderRewardType DrawRewardType(int power) {
    // Boxes need both a lost roll and a power of at least OrderSimplePower; anything cheaper pays
    // gold.
    return RollBelow(50) || power < OrderSimplePower ? OrderRewardType::BuildGold : OrderRewardType::BuildBox;
}

/// Normal orders take turns paying gold and boxes, without letting either crowd the bar.
OrderRewardType NextRewardType(MergeData& merge, int power) {
    using enum OrderRewardType;
    const OrderRewardType last = merge.LastOrderRewardType;
    const int gold = merge.GetRewardsTypeNumInNormalOrders(BuildGold);
    const int boxes = merge.GetRewardsTypeNumInNormalOrders(BuildBox);
    bool paysBoxes = last == BuildGold;
    // With two gold orders and one box order on the bar, a 25 percent roll for boxes replaces the
    // turn-taking.
    if (gold == 2 && boxes == 1) {
        paysBoxes = RollBelow(25);
    }
    // A third gold order forces boxes, but two box orders or too little power overrule that. With
    // three gold and two box orders the result is still gold.
    paysBoxes = (paysBoxes || gold > 2) && boxes < 2 && power >= OrderSimplePower;
    return merge.LastOrderRewardType = paysBoxes ? BuildBox : BuildGold;
}

std::vector<int> PickItems(MergeData& merge, OrderDifficulty difficulty) {
    std::vector<int> items;
    std::vector<EChessType> types;
    int budget = BudgetOf(difficulty);
    // Each band draws from the budget that the earlier ones left, and is told the types already
    // taken. The first band without a match ends the pick, so the list may be shorter than the
    // bands, or empty.
    for (const OrderChessType band : MergeData::GetOrderChessTypeList(difficulty)) {
        const int id = merge.GetOrderChessIdByDifficulty(band, types, budget);
        if (id < 1) {
            break;
        }
        items.push_back(id);
        types.push_back(ChessConf::Get().GetChessType(id));
        budget -= PowerOf(id);
    }
    return items;
}

OrderPtr WithExtras(OrderPtr order, int power) {
    // Listeners get the order itself, already priced, so anything they are to see must be set
    // before this call.
    MergeHooks::Instance().OrderCreated.Run(order.get(), power);
    return order;
}

OrderPtr PricedOrder(OrderType type, const std::vector<int>& items, OrderDifficulty difficulty, OrderRewardType pays) {
    const bool paysBoxes = pays == OrderRewardType::BuildBox;
    const auto order = std::make_shared<OrderData>(
        type, items, paysBoxes ? BoxReward(PowerOf(items)) : GoldReward(OrderFactory::GetRequireGoldValue(items)));
    order->Difficulty = difficulty;
    order->RewardType = pays;
    return WithExtras(order, PowerOf(items));
}

/// Every orderable item of the recent producers that is too dear for a simple order.
OrderFactory::Rows LimitCandidates() {
    const ChessConf& table = ChessConf::Get();
    OrderFactory::Rows rows;
    for (const int producer : MergeData::Current().LastProductList) {
        for (const int id : table.GetChessAllChildChess(producer)) {
            // Rows are not checked for repeats: an item listed under two producers is in twice.
            if (PowerOf(id) >= NormalChessPower.Min) {
                rows.push_back(table.GetChessBaseItem(id));
            }
        }
    }
    return rows;
}

/// The rows whose power is above the band's lower bound and not above its upper one.
OrderFactory::Rows Within(const OrderFactory::Rows& rows, PowerBand band) {
    return Lists::Where(rows, [band](const ChessBaseItem* row) {
        // Leaving out the lower bound lets neighbouring bands share a limit without sharing an
        // item: 775 belongs to 675-775 and not to 775-800.
        return band.Min < PowerOf(row->ChessId) && PowerOf(row->ChessId) <= band.Max;
    });
}

}  // namespace

OrderPtr OrderFactory::CreateNormalOrderData() {
    MergeData& merge = MergeData::Current();
    OrderDifficulty drawn = merge.CreateOrderDifficulty();
    if (!merge.IsMayProductDIfficulty(drawn)) {
        drawn = OrderDifficulty::Normal;
    }
    // Rather an easier order than one that asks for nothing.
    for (const OrderDifficulty difficulty : {drawn, OrderDifficulty::Normal, OrderDifficulty::Simple}) {
        if (const std::vector<int> items = PickItems(merge, difficulty); !items.empty()) {
            // The reward type is drawn only once there are items, so a failed attempt does not use
            // up a turn.
            return PricedOrder(OrderType::Normal, items, difficulty, NextRewardType(merge, PowerOf(items)));
        }
    }
    return nullptr;
}

OrderPtr OrderFactory::CreateDailyOrderData() {
    const MergeData& merge = MergeData::Current();
    const bool isSimple = RollBelow(70);
    const OrderDifficulty difficulty = isSimple ? OrderDifficulty::Simple : OrderDifficulty::Normal;
    const int id = merge.GetDailyOrderChessByDifficulty(
        isSimple ? OrderChessType::Simple : OrderChessType::Normal, BudgetOf(difficulty),
        merge.RequirementsOf([](OrderType type) { return type == OrderType::Normal; }));
    // DrawRewardType leaves LastOrderRewardType alone, so daily orders do not disturb the turns of
    // the normal ones.
    return id < 1 ? nullptr : PricedOrder(OrderType::Daily, {id}, difficulty, DrawRewardType(PowerOf(id)));
}

OrderPtr OrderFactory::CreateLimitOrderData() {
    const std::vector<int> items = PickLimitItems();
    if (items.empty()) {
        Log::Info("Limit Order Create Failed!!!!");
        return nullptr;
    }
    const OrderPtr order = PricedOrder(OrderType::Limit, items, OrderDifficulty::Limit, OrderRewardType::BuildGold);
    // PricedOrder has already run the OrderCreated listeners, so they saw LimitRewards empty and
    // LimitEndTime at 0.
    order->LimitRewards = GetLimitRewards(PowerOf(items));
    order->LimitEndTime = TimeUtil::Now() + OrderData::LimitOpenSeconds;
    return order;
}

std::vector<int> OrderFactory::PickLimitItems() {
    // The dearest item is drawn from a narrower range, so that the whole order comes to over 800.
    constexpr PowerBand kOneOfTwoHard{400, 500};
    constexpr PowerBand kAlone{800, 1000};
    constexpr PowerBand kWithNormal{775, 800};
    constexpr PowerBand kWithHard{675, 775};
    using enum OrderChessType;

    Bands bands = MergeData::GetOrderChessTypeList(OrderDifficulty::Limit);
    const Rows all = LimitCandidates();
    const Rows superHard = Within(all, SuperHardChessPower);
    const Rows hard = Within(all, HardChessPower);
    // Whatever is in neither of the other two lists counts as normal, including rows that lie
    // outside both bands at either end.
    const Rows normal = Lists::Where(
        all, [&](const ChessBaseItem* row) { return !Lists::Has(superHard, row) && !Lists::Has(hard, row); });
    if (superHard.empty()) {
        Log::Info("无超难棋子");
        // Without super-hard rows a band that asks for one could not be filled, so the drawn list
        // gives way to two hard items.
        bands = {Hard, Hard};
    }

    if (IsAllHardChess(bands)) {
        Log::Info("全是困难棋子");
        if (const Rows dear = Within(all, kOneOfTwoHard); dear.size() >= bands.size()) {
            // The dear rows stand in for the hard ones. Two items above 400 each come to over 800,
            // for example 401 + 401 = 802.
            return GetLimitRequire(bands, superHard, dear, normal);
        }
    } else {
        // The order of the tests matters: a list with both a normal and a hard band takes
        // kWithNormal. An item above 775 needs only 25 more to pass 800, and one above 675 needs
        // 125 more.
        const PowerBand range = IsOneSuperHardChess(bands) ? kAlone
                                : IsHaveNormalChess(bands) ? kWithNormal
                                : IsHaveHardChess(bands)   ? kWithHard
                                                           : SuperHardChessPower;
        if (const Rows dearest = Within(all, range); !dearest.empty()) {
            return GetLimitRequire(bands, dearest, hard, normal);
        }
    }
    // Reached when the narrower range had too few rows. If there are no super-hard rows either,
    // this returns an empty list and no limit order is made.
    return GetLimitRequire({SuperHard, SuperHard}, superHard, hard, normal);
}

// Fills the bands in order from one shared budget, so earlier bands have first call on it. A band
// with no fitting row is skipped, unlike in PickItems, and leaves the budget and the previous type
// as they were. Only the last type taken is barred, so neighbours differ, but with three bands the
// first type may come back in the third.
std::vector<int> OrderFactory::GetLimitRequire(const Bands& orderChessTypes, const Rows& superHardChessIds,
                                               const Rows& hardChessIds, const Rows& normalChessIds) {
    const OrderedMap<OrderChessType, Rows> rowsByBand{{OrderChessType::Normal, normalChessIds},
                                                      {OrderChessType::Hard, hardChessIds},
                                                      {OrderChessType::SuperHard, superHardChessIds}};
    std::vector<int> items;
    int budget = OrderLimitPower;
    EChessType previous = EChessType::None;
    for (const OrderChessType band : orderChessTypes) {
        if (const ChessBaseItem* row = GetRandomChessId(rowsByBand.Get(band), previous, budget)) {
            items.push_back(row->ChessId);
            previous = row->Type;
            budget -= PowerOf(row->ChessId);
        }
    }
    return items;
}

const ChessBaseItem* OrderFactory::GetRandomChessId(const Rows& chessIds, EChessType eChessType, int maxPower) {
    const auto fits = [=](const ChessBaseItem* row) {
        return row->Type != eChessType && PowerOf(row->ChessId) <= maxPower;
    };
    return Lists::PickOr<const ChessBaseItem*>(Lists::Where(chessIds, fits), nullptr);
}

std::vector<int> OrderFactory::GetLimitRewards(int powerCost) {
    constexpr int kHighAbove = 1000;
    constexpr int kLuxuryAbove = 1200;
    // A power of 1000 still gets the normal box, 1001 the high one and 1201 the luxury one, within
    // OrderLimitPower. GetLimitRequire draws within that same budget.
    if (powerCost <= kHighAbove || powerCost > OrderLimitPower) {
        return {ChessIds::kNormalThreeChoiceBox, 1};
    }
    return {powerCost > kLuxuryAbove ? ChessIds::kLuxuryThreeChoiceBox : ChessIds::kHighThreeChoiceBox, 1};
}

OrderPtr OrderFactory::CreateRecycleOrder(int chessId, int num) {
    // The parentheses matter: braces would make a list of the two numbers instead of num copies.
    // num must not be negative, as it is converted to an unsigned size.
    const std::vector<int> items(num, chessId);
    return std::make_shared<OrderData>(OrderType::Recycle, items, GoldReward(GetRequireGoldValue(items), kHalf),
                                       MergeData::GetBuildRoleByChessId(chessId));
}

OrderPtr OrderFactory::CreateExpiredOrder(const std::vector<int>& requireChessLists) {
    // Half the power decides the kind of reward and the number of boxes, and is what the listeners
    // get. The division drops the remainder: 221 counts as 110, which still means small boxes.
    const int power = PowerOf(requireChessLists) / 2;
    const std::vector<int> rewards = DrawRewardType(power) == OrderRewardType::BuildBox
                                         ? BoxReward(power)
                                         : GoldReward(GetExpiredRequireGoldValue(requireChessLists));
    return WithExtras(std::make_shared<OrderData>(OrderType::Expired, requireChessLists, rewards), power);
}

float OrderFactory::GetRequireGoldValue(const std::vector<int>& require) {
    // One worthless item makes the entire list count as 10, even beside valuable ones.
    const std::optional<float> value = GoldValue(require, 1);
    if (!value) {
        Log::Error("GetRequireCostPower Error!!!");
    }
    return value.value_or(kFallbackGoldValue);
}

float OrderFactory::GetExpiredRequireGoldValue(const std::vector<int>& require) {
    // Here each item is halved before its fraction is cut off, whereas recycle orders halve the
    // finished sum. An item of power 1 at 100 percent is worth 1 there, but 0 here, which sends
    // the whole list to the fallback.
    return GoldValue(require, kHalf).value_or(kFallbackGoldValue);
}

int OrderFactory::GetLevelCoefficient() {
    return std::min(MergeData::Current().MergeLevel, MaxLevelCoefficient);
}

std::vector<EChessType> OrderFactory::GetChessAllType(int chessId) {
    return ChessConf::Get().GetProductCouldAllTypes(chessId);
}

bool OrderFactory::IsAllHardChess(const Bands& bands) {
    // Also true for an empty list, where both sides are 0.
    return std::ranges::count(bands, OrderChessType::Hard) == std::ssize(bands);
}

bool OrderFactory::IsOneSuperHardChess(const Bands& bands) {
    // Matches a list of exactly one band; two super-hard bands fall through to the full super-hard
    // range in PickLimitItems.
    return bands == Bands{OrderChessType::SuperHard};
}

bool OrderFactory::IsHaveNormalChess(const Bands& bands) {
    return Lists::Has(bands, OrderChessType::Normal);
}

bool OrderFactory::IsHaveHardChess(const Bands& bands) {
    return Lists::Has(bands, OrderChessType::Hard);
}

}  // namespace Game
