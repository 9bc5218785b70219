/*
 * Groups the item rows into chains and answers where an item stands in its chain, what makes it
 * and what it can lead to. Init has to run before the chain lookups, since it fills _chains by
 * type and _typesBySource by the chain that makes them. Walks towards the source follow each row's
 * Source, and walks towards the products follow _typesBySource; both are bounded, so a cycle in
 * the table cannot hang them. Lookups of an id in a chain give -1 when there is no match.
 */
#include "merge/config/ChessConf.h"

#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

// A band leaves out its Min and takes in its Max, so bands that share a border don't both claim
// it: with one from 10 to 20, 10 is outside and 20 inside. Simple alone also takes its own Min.
// Where bands overlap, the harder one wins.
OrderChessType BandOf(int power) {
    using namespace MergeConstant;
    const auto isAbove = [power](PowerBand band) { return band.Min < power && power <= band.Max; };
    if (isAbove(SuperHardChessPower)) {
        return OrderChessType::SuperHard;
    }
    if (isAbove(HardChessPower)) {
        return OrderChessType::Hard;
    }
    if (isAbove(NormalChessPower)) {
        return OrderChessType::Normal;
    }
    return power == SimpleChessPower.Min || isAbove(SimpleChessPower) ? OrderChessType::Simple : OrderChessType::None;
}

/// Such a producer would wait for ever for a charge that nothing refills.
bool NeverRecharges(const ChessBaseItem& row) {
    using enum ECategories;
    // An automatic producer counts only when it has no Result.
    const bool waits = Lists::IsAnyOf(row.Categories, {ProduceChess, TaskProduceChess}) ||
                       (row.Categories == AutoProduceChess && row.Result.empty());
    // A limit of 10 with no cooldown, or with a first cooldown of 0, is reported. A MaxProduce of
    // 0 is not.
    return waits && row.MaxProduce > 0 && (row.Cd.empty() || row.Cd.front() <= 0);
}

}  // namespace

void ChessBaseItem::Read(const RowReader& read) {
    read("ChessId", ChessId);
    read("Type", Type);
    read("Source", Source);
    read("Categories", Categories);
    read("Level", Level);
    read("SellPrice", SellPrice);
    read("ShopPrices", ShopPrices);
    read("Requirements", Requirements);
    read("Product", Product);
    read("Weights", Weights);
    read("MaxProduce", MaxProduce);
    read("Result", Result);
    read("Cd", Cd);
    read("ImgName", ImgName);
    read("IsOrder", IsOrder);
    // Raises any value below None to None, so the other methods need to test for None only.
    Source = std::max(Source, EChessType::None);
}

// A chain keeps the order in which the table hands out its rows. The methods that take the front
// or back of a chain as its first or highest item rely on that order rising by level.
void ChessConf::Init() {
    for (const auto& [id, row] : DicItems()) {
        _chains[row->Type].push_back(row);
        if (row->Source != EChessType::None) {
            // Rows of one chain can repeat the same source, and the chain should be listed under
            // it once.
            Lists::AddOnce(_typesBySource[row->Source], row->Type);
        }
    }
    Log::Info("ChessConf:{0}", DicItems().size());
    // Comes last because the checks read both maps filled above.
    ReportFaultyRows();
}

// Only reports; the faulty rows stay in use.
void ChessConf::ReportFaultyRows() const {
    for (const auto& [id, row] : DicItems()) {
        if (NeverRecharges(*row)) {
            Log::ContentError("ChessConf: {0} has a use limit but no cooldown", id);
        }
        if (!row->Product.empty() && row->Product.size() != row->Weights.size()) {
            Log::ContentError("ChessConf: {0} needs one weight for each product", id);
        }
        // The chain has at least this row, which Init put there, so front() has something to
        // return.
        if (row->Categories != GetChessBaseItemList(row->Type).front()->Categories) {
            Log::ContentError("ChessConf: {0} differs in category from the rest of its chain", id);
        }
    }
    for (const auto& [type, made] : _typesBySource) {
        // If A makes B and B makes A, the walk from A gathers B and then A itself, which gives the
        // cycle away.
        if (Lists::Has(GetProductAllTypes(type), type)) {
            Log::ContentError("ChessConf: chain {0} is its own source", static_cast<int>(type));
        }
    }
}

int ChessConf::GetChessPrice(int chessId) const {
    return std::max(RowOrBlank(chessId).SellPrice, 0);
}

int ChessConf::GetShopPrice(int chessId) const {
    const ChessBaseItem* row = Find(chessId);
    if (row && row->ShopPrices <= 0) {
        Log::Warning("GetShopPrice < 0");
    }
    return row ? row->ShopPrices : 0;
}

int ChessConf::GetChessMaxStore(int) {
    constexpr int kMaxStore = 5;
    return kMaxStore;
}

int ChessConf::GetGenerator(int chessId) {
    constexpr int kFirstLateProduct = 301201;
    return chessId < kFirstLateProduct ? 100 : 120;
}

const ChessConf::Chain& ChessConf::GetChessBaseItemList(EChessType type) const {
    // Lets an unknown type return a reference to an empty chain that outlives the call.
    static const Chain kNone;
    const Chain* chain = _chains.Find(type);
    return chain ? *chain : kNone;
}

int ChessConf::GetChessTypeNum(EChessType type) const {
    return Lists::Count(GetChessBaseItemList(type));
}

int ChessConf::GetChessIdByTypeAndLevel(EChessType type, int level) const {
    const Chain& chain = GetChessBaseItemList(type);
    // Matches the Level field and not the place in the chain.
    const auto row = std::ranges::find(chain, level, &ChessBaseItem::Level);
    return row == chain.end() ? -1 : (*row)->ChessId;
}

int ChessConf::GetChessId1ByType(EChessType type) const {
    const Chain& chain = GetChessBaseItemList(type);
    return chain.empty() ? -1 : chain.front()->ChessId;
}

int ChessConf::GetMaxLevelChessIdByType(EChessType type) const {
    const Chain& chain = GetChessBaseItemList(type);
    return chain.empty() ? -1 : chain.back()->ChessId;
}

int ChessConf::GetFirstProductChessIdByType(EChessType type) const {
    for (const ChessBaseItem* row : GetChessBaseItemList(type)) {
        if (!row->Product.empty()) {
            return row->ChessId;
        }
    }
    return -1;
}

// Compares the level with the number of rows, so a chain's levels must run from 1 without gaps: in
// a chain of 8, level 8 is the highest.
bool ChessConf::IsMaxLevel(int chessId) const {
    return GetChessLevel(chessId) >= GetChessTypeNum(GetChessType(chessId));
}

// Includes the item itself, and keeps the chain's order, on which FirstLevelAbove depends.
std::vector<int> ChessConf::GetLessThanLevelChess(int chessId) const {
    std::vector<int> ids;
    for (const ChessBaseItem* row : GetChessBaseItemList(GetChessType(chessId))) {
        if (row->Level <= GetChessLevel(chessId)) {
            ids.push_back(row->ChessId);
        }
    }
    return ids;
}

bool ChessConf::IsMainProductChess(int chessId) const {
    const EChessType source = GetChessSource(chessId);
    // Depends on the order of the values in EChessType: sources placed before TravelObj count as
    // main.
    return source != EChessType::None && source < EChessType::TravelObj;
}

// Walks from the nearest source outwards and turns the list round at the end. For an item made by
// B, which A makes, it returns A, B. A type already in the list ends the walk.
std::vector<EChessType> ChessConf::GetChessSourceList(int chessId) const {
    std::vector<EChessType> sources;
    for (EChessType type = GetChessSource(chessId); type != EChessType::None && !Lists::Has(sources, type);
         type = GetChessSource(type)) {
        sources.push_back(type);
    }
    std::ranges::reverse(sources);
    return sources;
}

EChessType ChessConf::GetChessRealSource(int chessId) const {
    EChessType root = GetChessSource(chessId);
    // No line of sources is longer than the number of chains, unless a faulty table makes it a cycle.
    for (size_t step = 0; step < _chains.size(); ++step) {
        // A chain's source is read from its first item. For an item made by B, which A makes, root
        // moves from B to A and stops there.
        const EChessType next = GetChessSource(GetChessId1ByType(root));
        if (next == EChessType::None) {
            break;
        }
        root = next;
    }
    return root;
}

// Direct products only; several products of one chain give its type once.
std::vector<EChessType> ChessConf::GetRealProduceType(int chessId) const {
    std::vector<EChessType> types;
    for (const int product : GetChessProduct(chessId)) {
        Lists::AddOnce(types, GetChessType(product));
    }
    return types;
}

// The type itself is in the result only if its products lead back to it, which ReportFaultyRows
// uses as its test.
std::vector<EChessType> ChessConf::GetProductAllTypes(EChessType type) const {
    std::vector<EChessType> types;
    std::vector<EChessType> visited;
    AddTypesMadeBy(type, types, visited);
    return types;
}

// Starts from this item's own product list, which can differ between levels, and adds what those
// chains lead to. Sharing visited between the rounds means that chains which meet are walked once.
std::vector<EChessType> ChessConf::GetProductCouldAllTypes(int chessId) const {
    std::vector<EChessType> types = GetRealProduceType(chessId);
    std::vector<EChessType> visited;
    for (const EChessType direct : GetRealProduceType(chessId)) {
        AddTypesMadeBy(direct, types, visited);
    }
    return types;
}

void ChessConf::AddTypesMadeBy(EChessType type, std::vector<EChessType>& types,
                               std::vector<EChessType>& visited) const {
    // A separate list is needed because types already holds the direct products before their walk
    // begins. Testing types instead would skip everything that they make.
    if (Lists::Has(visited, type)) {
        return;
    }
    visited.push_back(type);
    for (const EChessType made : GetChessTypeBySource(type)) {
        Lists::AddOnce(types, made);
        AddTypesMadeBy(made, types, visited);
    }
}

std::vector<int> ChessConf::GetChessAllChildChess(int chessId) const {
    std::vector<int> ids;
    for (const EChessType type : GetProductCouldAllTypes(chessId)) {
        for (const ChessBaseItem* row : GetChessBaseItemList(type)) {
            // Every level of a reachable chain is looked at, but only the rows marked for orders
            // are kept.
            if (row->IsOrder == 1) {
                ids.push_back(row->ChessId);
            }
        }
    }
    return ids;
}

std::vector<int> ChessConf::GetFininalOrderChessId(int chessId, EChessType type, OrderChessType orderChessType,
                                                   int power) const {
    return Lists::Where(GetChessAllChildChess(chessId), [&](int id) {
        // The item's power must be strictly below the limit as well as inside the asked band.
        return GetChessType(id) == type && PowerOf(id) < power && BandOf(PowerOf(id)) == orderChessType;
    });
}

int ChessConf::GetChessLuxury(int chessId) const {
    constexpr int kMainProductLuxury = 100;
    constexpr int kSideProductLuxury = 50;
    return FirstLevelAbove(IsMainProductChess(chessId) ? kMainProductLuxury : kSideProductLuxury, chessId);
}

int ChessConf::GetChessLuxury_ThreeChoiceBox(int chessId) const {
    return FirstLevelAbove(MergeHelper::ThreeChoiceBoxLuxuryPower, chessId);
}

// Picks the lowest item of the chain, up to the given one, whose power passes the threshold. With
// powers 30, 60, 120 and 240 and a threshold of 100, the item of 240 gives the one of 120. The
// item of 60 has nothing above 100 up to its level and gives itself.
int ChessConf::FirstLevelAbove(int threshold, int chessId) const {
    for (const int id : GetLessThanLevelChess(chessId)) {
        if (PowerOf(id) > threshold) {
            return id;
        }
    }
    return chessId;
}

}  // namespace Game
