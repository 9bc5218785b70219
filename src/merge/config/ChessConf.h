#pragma once

#include "merge/config/MergeEnums.h"
#include "merge/config/RowTable.h"

namespace Game {

/// One merge item: its chain, what it costs, and what it makes, asks for and turns into.
struct ChessBaseItem {
    /// The first entry of `Result` for a producer that wears out.
    static constexpr int kVanishes = 1;
    static constexpr int kTurnsInto = 2;

    int ChessId = 0;
    EChessType Type = EChessType::None;
    /// The producer chain that makes this item.
    EChessType Source = EChessType::None;
    ECategories Categories = ECategories::None;
    int Level = 0;
    int SellPrice = 0;
    int ShopPrices = 0;
    /// The kind of requirement, then the items that may be asked for.
    std::vector<int> Requirements;
    std::vector<int> Product;
    std::vector<int> Weights;
    /// Uses per charge; below 1 there is no limit.
    int MaxProduce = 0;
    std::vector<int> Result;
    /// Seconds: one cooldown, or the long one, the short one and how many short ones precede each long one.
    std::vector<int> Cd;
    std::string ImgName;
    int IsOrder = 0;

    void Read(const RowReader& read);
    bool operator==(const ChessBaseItem&) const = default;
};

/// The item table. An id or chain that it does not know answers 0, -1 or an empty list, and never fails.
class ChessConf final : public RowTable<ChessConf, &ChessBaseItem::ChessId> {
public:
    using Chain = std::vector<const ChessBaseItem*>;

    std::string GetFilePath() const override { return "Configs/Game/ChessConf.json"; }

    const ChessBaseItem* GetChessBaseItem(int chessId) const { return Find(chessId); }
    bool IsErrorChess(int chessId) const { return !Find(chessId); }
    EChessType GetChessType(int chessId) const { return RowOrBlank(chessId).Type; }
    int GetChessLevel(int chessId) const { return RowOrBlank(chessId).Level; }
    ECategories GetChessCategories(int chessId) const { return RowOrBlank(chessId).Categories; }
    const std::string& GetChessImage(int chessId) const { return RowOrBlank(chessId).ImgName; }
    const std::vector<int>& GetChessProduct(int chessId) const { return RowOrBlank(chessId).Product; }
    const std::vector<int>& GetChessWeights(int chessId) const { return RowOrBlank(chessId).Weights; }
    const std::vector<int>& GetChessResult(int chessId) const { return RowOrBlank(chessId).Result; }
    const std::vector<int>& GetRequireMent(int chessId) const { return RowOrBlank(chessId).Requirements; }
    const std::vector<int>& GetChessCd(int chessId) const { return RowOrBlank(chessId).Cd; }
    int GetChessMaxProduce(int chessId) const { return RowOrBlank(chessId).MaxProduce; }
    bool GetChessIsOrder(int chessId) const { return RowOrBlank(chessId).IsOrder == 1; }
    /// The bricks that selling the item pays.
    int GetChessPrice(int chessId) const;
    int GetShopPrice(int chessId) const;
    static int GetChessMaxStore(int chessId);
    /// The percentage of its power that an order pays for the item.
    static int GetGenerator(int chessId);

    // Chains.
    const OrderedMap<EChessType, Chain>& GetChessTypeIdDic() const { return _chains; }
    const Chain& GetChessBaseItemList(EChessType type) const;
    int GetChessTypeNum(EChessType type) const;
    int GetChessIdByTypeAndLevel(EChessType type, int level) const;
    int GetChessId1ByType(EChessType type) const;
    int GetMaxLevelChessIdByType(EChessType type) const;
    int GetFirstProductChessIdByType(EChessType type) const;
    bool IsMaxLevel(int chessId) const;
    int GetNextLevelChess(int chessId) const { return IsMaxLevel(chessId) ? -1 : chessId + 1; }
    /// The item's chain up to and including itself.
    std::vector<int> GetLessThanLevelChess(int chessId) const;

    // Where an item comes from.
    bool IsMainProductChess(int chessId) const;
    EChessType GetChessSource(int chessId) const { return RowOrBlank(chessId).Source; }
    EChessType GetChessSource(EChessType type) const { return GetChessSource(GetMaxLevelChessIdByType(type)); }
    /// The producer chains behind an item, from the root down to its direct source.
    std::vector<EChessType> GetChessSourceList(int chessId) const;
    /// The root producer chain; `None` for a root itself.
    EChessType GetChessRealSource(int chessId) const;
    EChessType GetChessTypeRealFrom(EChessType type) const { return GetChessRealSource(GetChessId1ByType(type)); }
    EChessType GetChessTypeRealFromByChessId(int chessId) const { return GetChessTypeRealFrom(GetChessType(chessId)); }

    // What a producer leads to.
    std::vector<EChessType> GetChessTypeBySource(EChessType sourceType) const { return _typesBySource.Get(sourceType); }
    std::vector<EChessType> GetRealProduceType(int chessId) const;
    std::vector<EChessType> GetProductAllTypes(EChessType type) const;
    /// The chains that a producer makes, directly and then further down.
    std::vector<EChessType> GetProductCouldAllTypes(int chessId) const;
    std::vector<EChessType> GetProductTypeList(int chessId) const { return GetProductCouldAllTypes(chessId); }
    /// Every item down from a producer that an order may ask for.
    std::vector<int> GetChessAllChildChess(int chessId) const;

    // Choices by power.
    /// The orderable items of one chain below a producer that lie in a band and under a budget.
    std::vector<int> GetFininalOrderChessId(int chessId, EChessType type, OrderChessType orderChessType,
                                            int power) const;
    /// The best that a box gives towards an item: the item, or the first level of its chain that counts as a luxury.
    int GetChessLuxury(int chessId) const;
    int GetChessLuxury_ThreeChoiceBox(int chessId) const;

private:
    void Init() override;
    void ReportFaultyRows() const;
    void AddTypesMadeBy(EChessType type, std::vector<EChessType>& types, std::vector<EChessType>& visited) const;
    int FirstLevelAbove(int threshold, int chessId) const;

    OrderedMap<EChessType, Chain> _chains;
    OrderedMap<EChessType, std::vector<EChessType>> _typesBySource;
};

}  // namespace Game
