/*
 * Decides what a generated order asks for: a difficulty, then the bands of its items, then an item
 * type by weight, and last an item id. The producers in `LastProductList` limit the choice, since
 * the types come from their product lists and the bands from their levels. Types already on order
 * or in the order just finished are avoided as long as others will do. A successful
 * `DrawOrderItem` changes the type weights, so each draw influences the next one.
 */
#include "merge/state/MergeData.h"

#include <functional>

#include "app/util/RandomHelper.h"
#include "engine/core/Saturate.h"
#include "merge/config/ChessConf.h"
#include "merge/config/Lists.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

using Band = OrderChessType;

/// The bands of an order's one or two items, for a percentile roll below `RollBelow`.
struct OrderShape {
    OrderDifficulty Difficulty{};
    int RollBelow = 0;
    Band First{};
    // `None` stands for an order of one item; `GetOrderChessTypeList` filters it out.
    Band Second = Band::None;
};

// `RollBelow` is cumulative within a difficulty, and its rows must stay in rising order because
// the first row above the roll wins. A roll of 42 for `Normal` passes the row ending at 10 and
// stops at the one ending at 70, which gives two normal items. That row's share is the difference,
// 60 points.
constexpr OrderShape kOrderShapes[] = {
    {OrderDifficulty::Simple, 30, Band::Simple},
    {OrderDifficulty::Simple, 100, Band::Simple, Band::Simple},
    {OrderDifficulty::Normal, 10, Band::Normal},
    {OrderDifficulty::Normal, 70, Band::Normal, Band::Normal},
    {OrderDifficulty::Normal, 100, Band::Normal, Band::Simple},
    {OrderDifficulty::Hard, 35, Band::Hard},
    {OrderDifficulty::Hard, 45, Band::Hard, Band::Hard},
    {OrderDifficulty::Hard, 65, Band::Hard, Band::Normal},
    {OrderDifficulty::Hard, 100, Band::Hard, Band::Simple},
    {OrderDifficulty::Limit, 35, Band::SuperHard, Band::SuperHard},
    {OrderDifficulty::Limit, 60, Band::SuperHard, Band::Hard},
    {OrderDifficulty::Limit, 78, Band::SuperHard, Band::Normal},
    {OrderDifficulty::Limit, 93, Band::SuperHard},
    {OrderDifficulty::Limit, 100, Band::Hard, Band::Hard},
};

// `Limit` has no case of its own and is judged by the normal band.
Band MainBandOf(OrderDifficulty difficulty) {
    switch (difficulty) {
        case OrderDifficulty::Simple: return Band::Simple;
        case OrderDifficulty::Hard: return Band::Hard;
        default: return Band::Normal;
    }
}

template <class T>
std::vector<T> Without(const std::vector<T>& list, const std::vector<T>& unwanted) {
    return Lists::Where(list, [&](const T& entry) { return !Lists::Has(unwanted, entry); });
}

}  // namespace

OrderDifficulty MergeData::CreateOrderDifficulty() const {
    // The bar holds at most one simple and one hard order.
    std::vector open{OrderDifficulty::Simple, OrderDifficulty::Normal, OrderDifficulty::Hard};
    // Normal orders close nothing, so `open` keeps at least `Normal` and the pick has something to
    // choose from.
    for (const OrderPtr& order : OrderList) {
        if (order->Difficulty != OrderDifficulty::Normal) {
            std::erase(open, order->Difficulty);
        }
    }
    return Random::Rules().Pick(open);
}

// Only the main band of the difficulty is tested. Whether a second item of another band can be
// found shows later, when it is drawn.
bool MergeData::IsMayProductDIfficulty(OrderDifficulty orderDifficulty) const {
    return std::ranges::any_of(GetAllowOrderChessType(), [&](EChessType type) {
        return Lists::Has(MayProductDifficulty(GetProductIdByType(type)), MainBandOf(orderDifficulty));
    });
}

std::vector<OrderChessType> MergeData::MayProductDifficulty(int chessId) {
    // Each third of a producer's chain opens another band.
    const ChessConf& table = ChessConf::Get();
    // Whole-number division: a chain of 10 gives a third of 3, so levels 1 to 3 open the simple
    // band, 4 to 6 add the normal one and 7 upwards the hard one. In a chain shorter than three
    // the third is 0, and level 1 opens all of them.
    const int third = table.GetChessTypeNum(table.GetChessType(chessId)) / 3;
    std::vector<Band> bands;
    for (const Band band : {Band::Simple, Band::Normal, Band::Hard}) {
        if (table.GetChessLevel(chessId) > third * Lists::Count(bands)) {
            bands.push_back(band);
        }
    }
    return bands;
}

std::vector<OrderChessType> MergeData::GetOrderChessTypeList(OrderDifficulty difficulty) {
    // A difficulty without shapes answers nothing and leaves the generator alone.
    if (std::ranges::none_of(kOrderShapes, [&](const OrderShape& shape) { return shape.Difficulty == difficulty; })) {
        return {};
    }
    const int roll = Random::Rules().Range(0, 100);
    for (const OrderShape& shape : kOrderShapes) {
        if (shape.Difficulty == difficulty && roll < shape.RollBelow) {
            return Without<Band>({shape.First, shape.Second}, {Band::None});
        }
    }
    return {};
}

// Types that an earlier producer has contributed are taken out before appending, so a type shared
// by two producers is not entered a second time.
MergeData::Types MergeData::GetLastProductListChessType() const {
    Types types;
    for (const int producer : LastProductList) {
        Lists::Append(types, Without(ChessConf::Get().GetProductTypeList(producer), types));
    }
    return types;
}

// Limit orders are left out, so their types stay open to the generated orders.
MergeData::Types MergeData::GetAllOrderChessType() const {
    Types types;
    for (const int chessId : GetAllOrderChessExceptLimit()) {
        Lists::AddOnce(types, ChessConf::Get().GetChessType(chessId));
    }
    return types;
}

// Can be empty, for instance when the producers make two types and both are on order.
// `GetOrderChessIdByDifficulty` then falls back on the full list.
MergeData::Types MergeData::GetAllowOrderChessType() const {
    return Without(Without(GetLastProductListChessType(), GetAllOrderChessType()), _justFinishType);
}

// The first producer in the list that makes the type answers for it, even if a later one makes it
// too.
int MergeData::GetProductIdByType(EChessType type) const {
    for (const int producer : LastProductList) {
        if (Lists::Has(ChessConf::Get().GetProductTypeList(producer), type)) {
            return producer;
        }
    }
    return -1;
}

// The sum saturates, so a type that is passed over again and again stays at the top of the range
// instead of wrapping to a negative weight.
void MergeData::IncrementTypeWeight(EChessType type) {
    const int weight = SaturatingAdd(GetTypeWeight(type), WEIGHT_INCREMENT);
    _orderTypeWeights[type] = weight;
}

// `weights` and `types` share their indexes, so an index drawn from the one is valid in the other.
// Without types nothing is drawn.
EChessType MergeData::SelectTypeByWeight(const Types& types) const {
    std::vector<int> weights;
    for (const EChessType type : types) {
        weights.push_back(GetTypeWeight(type));
    }
    return types.empty() ? EChessType::None : types[RandomHelper::RandomByArray(weights)];
}

MergeData::Types MergeData::SortTypesByWeight(Types types) const {
    std::ranges::stable_sort(types, std::greater(), [this](EChessType type) { return GetTypeWeight(type); });
    return types;
}

MergeData::Types MergeData::Shuffle(Types types) {
    Random::Rules().Shuffle(types);
    return types;
}

// Empty if the type's producer has not opened the band. `skipsAssisted` also takes out the items
// that the energy assist lists for that producer.
MergeData::Ids MergeData::OrderCandidates(EChessType type, OrderChessType band, int power, bool skipsAssisted) const {
    const int producer = GetProductIdByType(type);
    if (!Lists::Has(MayProductDifficulty(producer), band)) {
        return {};
    }
    const Ids items = ChessConf::Get().GetFininalOrderChessId(producer, type, band, power);
    return skipsAssisted ? Without(items, MergeHelper::GetEnergyAssistProduct(producer)) : items;
}

// Types without a candidate drop out before the weighing, so they are neither chosen nor made
// heavier. Given A, B and C, where C has no candidate and A is chosen, B gains one increment, A is
// reset and C keeps its weight. The reset has to follow the loop, which raises the chosen type as
// well. A failed draw returns -1 and leaves the weights alone.
int MergeData::DrawOrderItem(const Types& pool, OrderChessType band, int power, bool skipsAssisted) {
    const auto candidatesOf = [&](EChessType type) { return OrderCandidates(type, band, power, skipsAssisted); };
    const Types types = Lists::Where(pool, [&](EChessType type) { return !candidatesOf(type).empty(); });
    if (types.empty()) {
        return -1;
    }
    const EChessType chosen = SelectTypeByWeight(types);
    for (const EChessType type : types) {
        IncrementTypeWeight(type);
    }
    ResetTypeWeight(chosen);
    return Lists::PickOr(candidatesOf(chosen), -1);
}

// Tries three times, each time with looser rules: fresh types first, then all types of the recent
// producers, both without `chessTypes`. The last try lets `chessTypes` and the energy-assisted
// items back in. If that fails too, the answer is -1.
int MergeData::GetOrderChessIdByDifficulty(OrderChessType productType, const Types& chessTypes, int power) {
    const Types recent = GetLastProductListChessType();
    const Types fresh = GetAllowOrderChessType();
    Log::Info("首次抽取！！！ OrderChessType:{0}", static_cast<int>(productType));
    int chessId = DrawOrderItem(Without(fresh.empty() ? recent : fresh, chessTypes), productType, power, true);
    if (chessId == -1) {
        Log::Info("剩余类型无符合条件 从全部类型中挑选！！！OrderChessType:{0}", static_cast<int>(productType));
        chessId = DrawOrderItem(Without(recent, chessTypes), productType, power, true);
    }
    if (chessId == -1) {
        Log::Info("特殊情况，不排除订单取出来的！！！");
        chessId = DrawOrderItem(recent, productType, power, false);
    }
    return chessId;
}

// Pools the items of all types and leaves the type weights out of it, so daily orders do not shift
// the draws of normal ones. Excluded ids come back in when nothing else is left. Failure is 0
// here, not -1.
int MergeData::GetDailyOrderChessByDifficulty(OrderChessType productType, int power, const Ids& excludeChessIds) const {
    Ids items;
    for (const EChessType type : GetLastProductListChessType()) {
        Lists::Append(items, OrderCandidates(type, productType, power, true));
    }
    const Ids unasked = Without(items, excludeChessIds);
    return Lists::PickOr(unasked.empty() ? items : unasked, 0);
}

}  // namespace Game
