/*
 * Plays the orders of a simulated round: the beginner orders batch by batch, and after the last
 * batch the random ones. A finished order adds the power of its items to _orderCostEnergy and pays
 * its rewards, if it has any, into the stock. The items of a random order come from what the
 * producers in _lastProductList can make, so rewards change what later orders ask for. The choice
 * of the next order also follows _needRewardType, which the build task check sets to the kind of
 * reward it lacks.
 */
#include <cmath>

#include "app/util/RandomHelper.h"
#include "events/activity/SailingMergeHelper.h"
#include "merge/config/ChessConf.h"
#include "merge/config/MergeConstant.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "tools/simulator/MergeSimulator.h"

namespace Game::Tests {
namespace {

// Both box ids are repeated in IsBuildBox, which decides whether a reward is opened as a box. An
// id changed only here would be handled as some other item.
constexpr int kSmallBuildBox = 100701;
constexpr int kBigBuildBox = 100802;
constexpr int kMostBigBoxes = 6;
/// Where a box order pays small boxes, pays either, and pays big boxes.
constexpr float kSmallBoxesUpTo = 110;
constexpr float kBigBoxesFrom = 180;
constexpr int kLastPowerBand = 12;
/// The upper bounds of the power bands 1 to 12.
constexpr std::array<int, kLastPowerBand> kPowerBandTops{50, 100, 150, 200, 250, 300, 400, 500, 600, 700, 800, 1500};
/// Card packs by an order's total power: up to `top`, the grade of the first threshold that the roll does not pass.
struct CardBand {
    int top;
    std::vector<std::pair<int, int>> gradeUpToRoll;
};
// The bands ascend, because the first one whose top is not exceeded applies. Thresholds ascend
// too: in the band up to 200, rolls 0 to 64 give grade 1, 65 to 94 grade 2 and 95 to 99 grade 3. A
// roll above the last threshold gives no pack, as from 30 on in the band up to 150.
const std::vector<CardBand> kCardBands{
    {100, {}},
    {150, {{1, 29}}},
    {200, {{1, 64}, {2, 94}, {3, 99}}},
    {250, {{1, 44}, {2, 89}, {3, 99}}},
    {300, {{1, 19}, {2, 64}, {3, 99}}},
    {400, {{2, 34}, {3, 79}, {4, 99}}},
    {500, {{3, 49}, {4, 99}}},
    {700, {{4, 99}}},
    {800, {{4, 74}, {5, 99}}},
};
constexpr int kCardRolls = 100;
constexpr float kGoldShare = 0.1f;
constexpr float kGoldLevelDivisor = 5;
constexpr int kGoldStep = 5;
constexpr float kCostPowerFallback = 100;
constexpr float kGoldValueFallback = 10;
constexpr int kFallbackProducer = 200104;

int BudgetOf(OrderDifficulty difficulty) {
    switch (difficulty) {
        case OrderDifficulty::Simple: return MergeConstant::OrderSimplePower;
        case OrderDifficulty::Hard: return MergeConstant::OrderHardPower;
        default: return MergeConstant::OrderNormalPower;
    }
}

bool Contains(const auto& items, const auto& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// Finishes the first open beginner order. Once the list is empty the batch number moves on in the
// same call; after the last batch it stands one above _confMaxBeginOrderBatch, which closes this
// method and opens FinishRandomOrder. A batch configured without orders takes one call that just
// logs and moves on.
void MergeSimulator::FinishOneBeginOrder() {
    if (_curBeginOrderBatch > _confMaxBeginOrderBatch) {
        return;
    }
    if (_curBeginOrderList.empty()) {
        Log::Info("无可完成新手订单");
    } else {
        FinishBeginOrder(_curBeginOrderList.front());
        _curBeginOrderList.erase(_curBeginOrderList.begin());
    }
    if (_curBeginOrderList.empty()) {
        ++_curBeginOrderBatch;
        if (_curBeginOrderBatch <= _confMaxBeginOrderBatch) {
            _curBeginOrderList = OrderBeginnerConf::Get().GetBeginOrderList(_curBeginOrderBatch);
        }
    }
}

void MergeSimulator::FinishBeginOrder(int orderId) {
    for (const int item : OrderBeginnerConf::Get().GetRequires(orderId)) {
        _orderCostEnergy += PowerOf(item, GetProductIdByChessId(item));
    }
    const std::vector<int>& rewards = OrderBeginnerConf::Get().GetRewards(orderId);
    // Rewards come as id and amount in turn. The bound i + 1 leaves out an unpaired last entry and
    // also holds for an empty list, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < rewards.size(); i += 2) {
        AddOrderReward(rewards[i], rewards[i + 1]);
    }
}

// FinishRandomOrder replaces each order it takes, so the list stays at these four and is filled
// here only when it is empty.
void MergeSimulator::InitTestOrderList() {
    _testOrderList = {{OrderDifficulty::Normal, OrderRewardType::BuildGold},
                      {OrderDifficulty::Normal, OrderRewardType::BuildBox},
                      {OrderDifficulty::Simple, OrderRewardType::BuildGold},
                      {OrderDifficulty::Hard, OrderRewardType::BuildBox}};
}

void MergeSimulator::AddTestOrder() {
    TestOrder order;
    order.difficulty = CreateOrderDifficulty();
    order.rewardType = CreateOrderRewardType();
    _testOrderList.push_back(order);
}

bool MergeSimulator::HaveSimpleOrder() const {
    return std::ranges::any_of(_testOrderList,
                               [](const TestOrder& o) { return o.difficulty == OrderDifficulty::Simple; });
}

bool MergeSimulator::HaveHardOrder() const {
    return std::ranges::any_of(_testOrderList,
                               [](const TestOrder& o) { return o.difficulty == OrderDifficulty::Hard; });
}

int MergeSimulator::GetRewardsTypeNumInTestOrders(OrderRewardType type) const {
    return static_cast<int>(
        std::ranges::count_if(_testOrderList, [type](const TestOrder& o) { return o.rewardType == type; }));
}

// Keeps at most one simple and one hard order open. Finishing the hard one of the initial four
// leaves the simple one, so a coin toss gives normal or hard; finishing a normal one leaves both,
// so the new order is normal.
OrderDifficulty MergeSimulator::CreateOrderDifficulty() {
    const bool simple = HaveSimpleOrder();
    const bool hard = HaveHardOrder();
    if (simple && hard) {
        return OrderDifficulty::Normal;
    }
    if (simple) {
        return RandomHelper::RandomBoolean() ? OrderDifficulty::Normal : OrderDifficulty::Hard;
    }
    if (hard) {
        return RandomHelper::RandomBoolean() ? OrderDifficulty::Normal : OrderDifficulty::Simple;
    }
    return static_cast<OrderDifficulty>(Random::Rules().Range(1, 4));
}

// Alternates the reward kinds, judged by the last order's kind and by the orders still open. After
// gold comes a box, unless two boxes are open already. After a box comes gold, unless more than
// two gold orders are open: with three gold orders and no box left, the new one is a box, so the
// list does not become all gold. Any other last kind gives None.
OrderRewardType MergeSimulator::CreateOrderRewardType() const {
    constexpr int kMostOfAKind = 2;
    const int gold = GetRewardsTypeNumInTestOrders(OrderRewardType::BuildGold);
    const int boxes = GetRewardsTypeNumInTestOrders(OrderRewardType::BuildBox);
    if (_lastOrderRewardType == OrderRewardType::BuildGold ||
        (_lastOrderRewardType == OrderRewardType::BuildBox && gold > kMostOfAKind)) {
        return boxes < kMostOfAKind ? OrderRewardType::BuildBox : OrderRewardType::BuildGold;
    }
    if (_lastOrderRewardType == OrderRewardType::BuildBox) {
        return OrderRewardType::BuildGold;
    }
    return OrderRewardType::None;
}

void MergeSimulator::FinishRandomOrder() {
    if (_curBeginOrderBatch <= _confMaxBeginOrderBatch) {
        return;
    }
    if (_testOrderList.empty()) {
        InitTestOrderList();
    }
    // Prefers an order that pays what the build task was last found to lack; without one, the
    // first in the list is taken.
    auto chosen =
        std::ranges::find_if(_testOrderList, [this](const TestOrder& o) { return o.rewardType == _needRewardType; });
    if (chosen == _testOrderList.end()) {
        chosen = _testOrderList.begin();
    }
    // Copied before the erase, which invalidates the iterator.
    const TestOrder order = *chosen;
    _testOrderList.erase(chosen);
    // The replacement is chosen while _lastOrderRewardType still describes the previous order.
    // Moving this call below the payment would change the sequence of reward kinds.
    AddTestOrder();
    AddOrderDifficulty(order.difficulty);

    // The items, picked within the difficulty's budget from what the producers make.
    int budget = BudgetOf(order.difficulty);
    std::vector<int> requirement;
    std::vector<EChessType> usedTypes;
    int totalPower = 0;
    // The budget shrinks with each item: from 200, an item of power 120 leaves 80 for the next
    // slot. The first slot that finds nothing ends the order, which may then have fewer items than
    // slots, or none.
    for (const OrderChessType slot : MergeData::GetOrderChessTypeList(order.difficulty)) {
        const int item = GetOrderChessIdByDifficulty(slot, usedTypes, budget);
        if (item < 1) {
            break;
        }
        usedTypes.push_back(ChessConf::Get().GetChessType(item));
        requirement.push_back(item);
        const int power = PowerOf(item, GetProductIdByChessId(item));
        totalPower += power;
        budget -= power;
    }
    if (const int band = PowerBandOf(totalPower)) {
        AddOrderPower(band);
        if (band == kLastPowerBand) {
            Log::Warning("OrderPower:12");
        }
    }

    const float costPower = GetRequireCostPower(requirement);
    OrderRewardType paid = order.rewardType;
    // An order worth less than the simple budget is paid in gold whatever its own kind, and is
    // remembered as gold for the next choice. _testLowPower adds up over all rounds of a run,
    // while TestInit2 clears _lowPriceOrderCount.
    if (costPower < static_cast<float>(MergeConstant::OrderSimplePower)) {
        ++_testLowPower;
        ++_lowPriceOrderCount;
        _lastOrderRewardType = OrderRewardType::BuildGold;
        paid = OrderRewardType::BuildGold;
    } else {
        _lastOrderRewardType = order.rewardType;
    }
    if (paid == OrderRewardType::BuildGold) {
        AddOrderReward(static_cast<int>(PropID::BuildGold), BuildGoldFor(GetRequireGoldValue(requirement), _townLevel));
    } else if (paid == OrderRewardType::BuildBox) {
        PayBuildBoxes(costPower);
    }
    if (const auto items = SailingMergeHelper::GetSailingOrderReward(totalPower)) {
        AddSalingMergeReward(items->first, items->second);
    }
    if (const auto pack = GetCardPackReward(totalPower)) {
        AddCardPackReward(pack->first, pack->second);
    }
    _orderCostEnergy += totalPower;
}

// The count is the cost power divided by the power of one box, rounded to the nearest whole
// number. In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
// 4. The limit of 6 applies to big boxes from a cost power of 180 on, and a count of 0 pays
// nothing.
void MergeSimulator::PayBuildBoxes(float costPower) {
    const auto rounded = [costPower](float boxPower) {
        return static_cast<int>(std::nearbyint(static_cast<double>(costPower / boxPower)));
    };
    const int small = rounded(MergeConstant::SmallBuildBoxPower);
    const int big = rounded(MergeConstant::BigBuildBoxPower);
    std::pair<int, int> reward;
    if (costPower <= kSmallBoxesUpTo) {
        reward = {kSmallBuildBox, small};
    } else if (costPower >= kBigBoxesFrom) {
        reward = {kBigBuildBox, std::min(big, kMostBigBoxes)};
    } else {
        reward = RandomHelper::RandomBoolean() ? std::pair{kBigBuildBox, big} : std::pair{kSmallBuildBox, small};
    }
    if (reward.second > 0) {
        AddOrderReward(reward.first, reward.second);
    }
}

// Gold comes in steps of 5, rounded up. A gold value of 37 at town level 5 gives 37 * 0.1 * 5 / 5
// = 3.7, hence 4 steps and 20 gold; at level 10 it gives 7.4, hence 40 gold.
int MergeSimulator::BuildGoldFor(float goldValue, int townLevel) {
    const float steps = std::ceil(goldValue * kGoldShare * static_cast<float>(townLevel) / kGoldLevelDivisor);
    return static_cast<int>(steps) * kGoldStep;
}

// The tops are inclusive: 50 is band 1, 51 is band 2 and 1500 is band 12. From 1501 on the result
// is 0, and the caller counts no band.
int MergeSimulator::PowerBandOf(int power) {
    for (int band = 0; band < kLastPowerBand; ++band) {
        if (power <= kPowerBandTops[band]) {
            return band + 1;
        }
    }
    return 0;
}

OrderChessType MergeSimulator::ItemClassOf(int power) {
    constexpr int kSimpleFrom = 5;
    constexpr int kNormalFrom = 41;
    constexpr int kHardFrom = 201;
    constexpr int kHardTo = 1099;
    if (power >= kHardFrom && power <= kHardTo) {
        return OrderChessType::Hard;
    }
    if (power >= kNormalFrom && power < kHardFrom) {
        return OrderChessType::Normal;
    }
    return power >= kSimpleFrom && power < kNormalFrom ? OrderChessType::Simple : OrderChessType::None;
}

// Goes through the producible types in random order, skipping those the order already uses and
// those whose producer's level does not reach the wanted class. The first type with fitting items
// decides. If none fits, a random producer supplies any item within the budget, regardless of
// class and of types already used. Returns 0 when there is no producer or that one has nothing
// affordable.
int MergeSimulator::GetOrderChessIdByDifficulty(OrderChessType productType, const std::vector<EChessType>& chessTypes,
                                                int power) {
    for (const EChessType type : Shuffle(GetLastProductListChessType())) {
        if (Contains(chessTypes, type)) {
            continue;
        }
        const int producer = GetProductIdByType(type);
        if (!Contains(MayProductDifficulty(producer), productType)) {
            continue;
        }
        const std::vector<int> candidates = GetFininalOrderChessId(producer, type, productType, power);
        if (!candidates.empty()) {
            return Random::Rules().Pick(candidates);
        }
    }
    if (_lastProductList.empty()) {
        return 0;
    }
    std::vector<int> affordable;
    for (const int item : ChessConf::Get().GetChessAllChildChess(Random::Rules().Pick(_lastProductList))) {
        if (PowerOf(item, GetProductIdByChessId(item)) <= power) {
            affordable.push_back(item);
        }
    }
    return affordable.empty() ? 0 : Random::Rules().Pick(affordable);
}

std::vector<int> MergeSimulator::GetFininalOrderChessId(int chessId, EChessType type, OrderChessType orderChessType,
                                                        int power) const {
    std::vector<int> items;
    for (const int item : ChessConf::Get().GetChessAllChildChess(chessId)) {
        if (ChessConf::Get().GetChessType(item) != type) {
            continue;
        }
        const int itemPower = PowerOf(item, GetProductIdByChessId(item));
        // The budget is a strict bound here: with 80 left, a power of 79 qualifies and 80 does
        // not. The fallback in GetOrderChessIdByDifficulty accepts 80 as well.
        if (itemPower < power && ItemClassOf(itemPower) == orderChessType) {
            items.push_back(item);
        }
    }
    return items;
}

// Harder classes open up as the level passes one third and two thirds of the type's number, with
// the third rounded down. For a number of 10 the third is 3: levels 1 to 3 give Simple, 4 to 6 add
// Normal, and 7 and up add Hard.
std::vector<OrderChessType> MergeSimulator::MayProductDifficulty(int chessId) const {
    const int level = ChessConf::Get().GetChessLevel(chessId);
    const int third = ChessConf::Get().GetChessTypeNum(ChessConf::Get().GetChessType(chessId)) / 3;
    std::vector<OrderChessType> classes;
    if (level > 0) {
        classes.push_back(OrderChessType::Simple);
    }
    if (third < level) {
        classes.push_back(OrderChessType::Normal);
    }
    if (2 * third < level) {
        classes.push_back(OrderChessType::Hard);
    }
    return classes;
}

std::vector<EChessType> MergeSimulator::GetLastProductListChessType() const {
    std::vector<EChessType> types;
    for (const int producer : _lastProductList) {
        for (const EChessType type : ChessConf::Get().GetProductTypeList(producer)) {
            if (!Contains(types, type)) {
                types.push_back(type);
            }
        }
    }
    return types;
}

std::vector<EChessType> MergeSimulator::Shuffle(std::vector<EChessType> list) {
    Random::Rules().Shuffle(list);
    return list;
}

// Finds the first producer that makes the type, or -1. GetProductIdByChessId instead compares the
// producer's own type with the source of the item, and reports a miss as 0.
int MergeSimulator::GetProductIdByType(EChessType type) const {
    for (const int producer : _lastProductList) {
        if (Contains(ChessConf::Get().GetProductTypeList(producer), type)) {
            return producer;
        }
    }
    return -1;
}

int MergeSimulator::GetProductIdByChessId(int chessId) const {
    const EChessType from = ChessConf::Get().GetChessTypeRealFromByChessId(chessId);
    for (const int producer : _lastProductList) {
        if (ChessConf::Get().GetChessType(producer) == from) {
            return producer;
        }
    }
    return 0;
}

int MergeSimulator::PowerOf(int chessId, int producer) const {
    return MergeChessManager::Instance().GetMergeChessHP(chessId, producer);
}

// One item without a producer or without power discards the sum, and the whole order counts as
// 100. An empty list is no error and gives 0.
float MergeSimulator::GetRequireCostPower(const std::vector<int>& require) const {
    float sum = 0;
    for (const int item : require) {
        const int producer = GetProductIdByType(ChessConf::Get().GetChessType(item));
        const int power = producer == -1 ? 0 : PowerOf(item, producer);
        if (power <= 0) {
            Log::Error("GetRequireCostPower Error!!!");
            return kCostPowerFallback;
        }
        sum += static_cast<float>(power);
    }
    return sum;
}

// Takes a percentage of each item's power, cut to a whole number per item: a power of 90 at 35
// percent is 31.5 and counts as 31. One item without a producer, a share or a value makes the
// whole order worth 10.
float MergeSimulator::GetRequireGoldValue(const std::vector<int>& require) const {
    constexpr float kPercent = 100;
    float sum = 0;
    for (const int item : require) {
        const int producer = GetProductIdByType(ChessConf::Get().GetChessType(item));
        const int share = ChessConf::GetGenerator(item);
        const int value =
            producer == -1 ? 0 : static_cast<int>(static_cast<float>(PowerOf(item, producer) * share) / kPercent);
        if (producer == -1 || share < 1 || value <= 0) {
            Log::Error("GetRequireGoldValue Error!!!");
            return kGoldValueFallback;
        }
        sum += static_cast<float>(value);
    }
    return sum;
}

std::optional<std::pair<int, int>> MergeSimulator::GetCardPackReward(int powerCost) {
    for (const CardBand& band : kCardBands) {
        if (powerCost > band.top) {
            continue;
        }
        if (band.gradeUpToRoll.empty()) {
            return std::nullopt;
        }
        const int roll = Random::Rules().Range(0, kCardRolls);
        for (const auto& [grade, upTo] : band.gradeUpToRoll) {
            if (roll <= upTo) {
                return std::pair{grade, 1};
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Gold is booked as one amount. Other rewards are handed over one by one, because each box is
// opened with its own draws and each producer is compared with those already held.
void MergeSimulator::AddOrderReward(int id, int num) {
    if (id == static_cast<int>(PropID::BuildGold)) {
        AddProp(PropID::BuildGold, num);
        return;
    }
    for (int i = 0; i < num; ++i) {
        GetChessReward(id);
    }
}

int MergeSimulator::RandomOrderProduct() {
    if (_lastProductList.empty()) {
        Log::Warning("RandomOrderProduct count:{}", _lastProductList.size());
        return kFallbackProducer;
    }
    return Random::Rules().Pick(_lastProductList);
}

}  // namespace Game::Tests
