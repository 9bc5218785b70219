/*
 * Works out what items are worth from the product weights of the producers that make them. A
 * request for an item's power prices its producer on first use, which fills _basePower for each
 * chain produced and then goes down into those that produce in turn. RawPower scales the chain's
 * base power up to the item's level. The results are cached for the whole singleton, so
 * InitMergeChessBaseHp must clear them before a lower producer level can be priced again.
 */
#include "merge/state/MergeChessManager.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/core/Saturate.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

using enum EChessType;
using TypeValue = std::pair<EChessType, float>;

constexpr float kThousand = 1000;
// Index 0 stands for level 4 or level 1, depending on the producer line; see GetCoefficient.
constexpr float kLevelCoefficients[] = {1.49f, 1.49f, 1.65f, 1.725f, 1.75f, 1.615f, 1.615f};
/// The level from which the early producer lines produce.
constexpr int kFirstProducingLevel = 4;

// Chains whose worth does not follow from weights alone, because they take several taps or have to be fed.
constexpr TypeValue kFixedBasePowers[] = {{Effigy, 2.5f}, {ObsidianJewelry, 5.58f}};
// Stored when the fast food restaurant is priced, before the computed powers, which replace them
// for chains it makes directly.
constexpr TypeValue kFastFoodBasePowers[] = {
    {PizzaMealBag, 80.64f}, {BurgerMealBag, 95.2f}, {Pizza, 42.32f}, {BurgerFries, 49.6f}};
// These win over everything else in GetThouConsume.
constexpr TypeValue kFixedCosts[] = {{FlowerPot, 6000}, {IceCreamParlor, 4000}, {FruitBasket, 5000}, {Camera, 71810}};
// Added to the usual thousand, and used only for a chain that has both a wear entry and a known
// power of its own.
constexpr TypeValue kFeedingCosts[] = {{FlowerBee, 18875}, {Barbecue, 4480}, {ArchaeologicalTool, 900}};
constexpr float kGrillCost = 3694;
constexpr float kPresentBoxTaps = 6;

// Works on the arrays above and on the maps alike. An empty result keeps a missing entry apart
// from a value of 0.
template <class Pairs>
std::optional<float> ValueFor(const Pairs& pairs, EChessType type) {
    const auto found = std::ranges::find_if(pairs, [type](const auto& pair) { return pair.first == type; });
    return found == std::ranges::end(pairs) ? std::nullopt : std::optional(found->second);
}

// An id is the type times kLevelsPerType plus the level; if that were 100, id 1203 would be type
// 12, level 3.
EChessType TypeOf(int chessId) {
    return static_cast<EChessType>(chessId / ChessIds::kLevelsPerType);
}

int LevelOf(int chessId) {
    return chessId % ChessIds::kLevelsPerType;
}

/// How many level 1 items go into one of this level.
float Units(int level) {
    return std::ldexp(1.0f, level - 1);
}

// Levels outside the table, negative indexes included, are left unscaled.
float CoefficientAt(int index) {
    return index >= 0 && index < Lists::Count(kLevelCoefficients) ? kLevelCoefficients[index] : 1;
}

}  // namespace

int MergeChessManager::GetMergeChessHP(int chessId) {
    const int producer = MergeData::Current().GetProductIdByChessId(chessId);
    return producer > 0 ? GetMergeChessHP(chessId, producer) : 0;
}

// Raises 0 to 1, even for an invalid producer; the overload above filters that case out first.
int MergeChessManager::GetMergeChessHP(int chessId, int productID) {
    return std::max(RawPower(chessId, productID), 1);
}

// Sums the raw powers without the minimum of 1, so an item that has no producer adds nothing. The
// sum stops at the int limit instead of overflowing.
int MergeChessManager::GetMergeChessHP(const std::vector<int>& chessIds) {
    int sum = 0;
    for (const int chessId : chessIds) {
        sum = SaturatingAdd(sum, RawPower(chessId, MergeData::Current().GetProductIdByChessId(chessId)));
    }
    return sum;
}

int MergeChessManager::RawPower(int chessId, int productID) {
    if (productID < 1) {
        return 0;
    }
    const EChessType type = ChessConf::Get().GetChessType(chessId);
    const int level = ChessConf::Get().GetChessLevel(chessId);
    const float base = GetMergeChessBaseHp(productID, type);
    const bool growsByTaps = type == SideDish || type == MeatProduct;
    // With a base of 5.58, a level 3 item of the tap chains is worth 5 + 2 = 7. Elsewhere each
    // level doubles: a base of 2.5 gives 10 at level 3.
    return Saturate<int>(growsByTaps ? std::trunc(base) + static_cast<float>(level - 1)
                                     : std::nearbyint(base * Units(level)));
}

float MergeChessManager::GetMergeChessBaseHp(int productID, EChessType chessType) {
    InitChessPower(productID);
    const auto known = _basePower.find(chessType);
    return known == _basePower.end() ? 1 : known->second;
}

// Both maps go together: with _initedProduct left filled, InitChessPower would return early and
// each chain would fall back to 1. The two cost maps can stay, as pricing overwrites their
// entries.
void MergeChessManager::InitMergeChessBaseHp() {
    _basePower.clear();
    _initedProduct.clear();
}

void MergeChessManager::InitChessPower(int id) {
    const EChessType producer = TypeOf(id);
    // Once level 6 is priced, a request for level 5 changes nothing, while level 7 prices the
    // chain anew.
    if (const auto priced = _initedProduct.find(producer);
        priced != _initedProduct.end() && priced->second >= LevelOf(id)) {
        return;
    }
    const ChessConf& table = ChessConf::Get();
    const ChessBaseItem* row = table.GetChessBaseItem(id);
    if (!row || row->Product.empty() || row->Weights.empty()) {
        return;
    }
    if (row->Product.size() != row->Weights.size()) {
        Log::Error("棋子{0}可生产的物品集和权重集长度不一致", id);
        return;
    }

    OrderedMap<EChessType, float> unitsMade;
    for (size_t i = 0; i < row->Product.size(); ++i) {
        // Weights of 800 for level 1 and 200 for level 2 make 800 + 400 = 1200 level 1 units.
        unitsMade[TypeOf(row->Product[i])] += static_cast<float>(row->Weights[i]) * Units(LevelOf(row->Product[i]));
    }
    // Has to run before the prices below, because GetThouConsume reads the cost it stores.
    if (row->Categories == ECategories::AutoProduceChess) {
        InitAutoProduct(*row);
    }
    if (producer == FastFoodRestaurant) {
        for (const auto& [type, power] : kFastFoodBasePowers) {
            _basePower[type] = power;
        }
    }
    const float coefficient = GetCoefficient(producer, LevelOf(id));
    for (const auto& [type, units] : unitsMade) {
        // At a cost of 1000 and a coefficient of 1, 1200 units give 0.833, stored as 0.84. A fixed
        // base power takes precedence over this.
        _basePower[type] = ValueFor(kFixedBasePowers, type)
                               .value_or(RoundUpToTwoDecimals(coefficient * (GetThouConsume(producer) / units)));
    }

    // Recorded before going further down, so that a cycle in the table comes to an end.
    _initedProduct[producer] = LevelOf(id);
    for (const EChessType type : unitsMade.Keys()) {
        const int top = table.GetMaxLevelChessIdByType(type);
        if (top > 0 && !table.GetChessTypeBySource(type).empty()) {
            // The wear must be known before the chain's own products are priced. Its base power,
            // also needed for that, was stored by the loop above.
            InitSecProductLevel(top);
            InitChessPower(top);
        }
    }
}

// Tries the special cases first and falls back to 1000, one energy per product. For a chain that
// wears out, the cost is the thousand uses plus the producers used up: a power of 2 and a wear of
// 300 units give 1000 + 600 = 1600.
float MergeChessManager::GetThouConsume(EChessType chessType) const {
    if (const auto fixed = ValueFor(kFixedCosts, chessType)) {
        return *fixed;
    }
    const std::optional<float> ownPower = ValueFor(_basePower, chessType);
    if (chessType == PresentBox && ownPower) {
        return kThousand + (*ownPower + kPresentBoxTaps) * kThousand;
    }
    if (const auto wear = ValueFor(_secProductConsume, chessType)) {
        if (!ownPower) {
            return kThousand;
        }
        const float feeding = ValueFor(kFeedingCosts, chessType).value_or(0);
        return (chessType == BarbecueGrill ? kGrillCost : feeding + kThousand) + *ownPower * *wear;
    }
    return ValueFor(_autoProductConsume, chessType).value_or(kThousand);
}

// A cycle is one long cooldown, Cd[0], and Cd[2] short ones of Cd[1] seconds, with MaxProduce
// items for each. Cooldowns of 3600, 600 and 4 make 6000 seconds, or 50 energy; at 20 items each
// that is 100 products, so a thousand cost 500. The division by seconds drops any part of an
// energy.
void MergeChessManager::InitAutoProduct(const ChessBaseItem& row) {
    constexpr int kSecondsPerEnergy = 120;
    if (row.Cd.size() != 3 || std::ranges::min(row.Cd) < 1 || row.MaxProduce < 1) {
        return;
    }
    const int shortCooldowns = row.Cd[2];
    const int cycleEnergy = (row.Cd[0] + row.Cd[1] * shortCooldowns) / kSecondsPerEnergy;
    const int cycleProducts = (shortCooldowns + 1) * row.MaxProduce;
    _autoProductConsume[row.Type] = kThousand / static_cast<float>(cycleProducts) * static_cast<float>(cycleEnergy);
}

// Stores how many level 1 units of the producer are used up per thousand products. The id must
// have a table row. A level 5 producer that makes 40 items and turns into level 3 loses 16 - 4 =
// 12 units, so its wear is 300; if it vanishes, it is 400.
void MergeChessManager::InitSecProductLevel(int maxChessId) {
    const ChessBaseItem& row = *ChessConf::Get().GetChessBaseItem(maxChessId);
    const int ending = row.Result.empty() ? 0 : row.Result.front();
    if (row.MaxProduce < 1 || row.Level < 1 ||
        (ending != ChessBaseItem::kVanishes && ending != ChessBaseItem::kTurnsInto)) {
        return;
    }
    float unitsLost = Units(row.Level);
    if (ending == ChessBaseItem::kTurnsInto && row.Result.size() > 1 && row.Result[1] >= 1) {
        unitsLost -= Units(LevelOf(row.Result[1]));
    }
    _secProductConsume[row.Type] = unitsLost * kThousand / static_cast<float>(row.MaxProduce);
}

float MergeChessManager::GetCoefficient(EChessType productType, int productLv) {
    constexpr float kGrillCoefficient = 1.2f;
    if (productType == CoffeeMaker) {
        return CoefficientAt(productLv - kFirstProducingLevel);
    }
    if (Lists::IsAnyOf(productType, {RomanColumn, ToyBox, DisplayCabinet, FishingGear})) {
        return CoefficientAt(productLv - 1);
    }
    return productType == BarbecueGrill ? kGrillCoefficient : 1;
}

float MergeChessManager::GetRarityCoefficient(int rarity, int productLv) {
    switch (rarity) {
        case 1: return CoefficientAt(productLv - kFirstProducingLevel);
        case 2: return CoefficientAt(productLv - 1);
        default: return 1;
    }
}

// Rounding up keeps a small positive power from becoming 0.
float MergeChessManager::RoundUpToTwoDecimals(float value) {
    return std::ceil(value * 100) / 100;
}

}  // namespace Game
